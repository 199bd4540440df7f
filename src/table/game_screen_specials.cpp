// The special cards a level deal mixes into the deck (wild, pick, money, a mini-game), the
// shuffle that keeps them off its top, and the ordinary cards store items add to the deck.
#include <string>

#include "core/debug_log.h"
#include "core/program_globals.h"
#include "core/tester_names.h"
#include "platform/image_bank.h"
#include "platform/random.h"
#include "table/game_screen.h"
#include "table/level.h"
#include "table/store_cards.h"

namespace {
// Any mode other than these two falls to the last branch of MoneyThreshold.
constexpr int kNormal = 2, kHard = 3;
// Chances for Drawn: 15 wins on draws 0 to 14, so a larger number means a more frequent card.
constexpr int kWildChance = 15, kPickChance = 5, kMiniGameChance = 45;
constexpr int kExtraWildItem = 23;
constexpr int kMiniGames = 6;
constexpr int kKing = 13;

struct MiniGameCard {
  const char* suit;
  const char* face;
};
// Row r - 1 of the mini-game draw.
constexpr MiniGameCard kMiniGameCards[kMiniGames] = {
    {"MG_FINDPUDDING", "card_minigame1"}, {"MG_MATCH3", "card_minigame2"},  {"MG_MATCHEM", "card_minigame3"},
    {"MG_PUZZLE", "card_minigame4"},      {"MG_SNOWMAN", "card_minigame5"}, {"MG_CHOC", "card_minigame6"}};

// The result is a chance for Drawn, so normal mode gives 30, hard gives 25 and the rest 35: money
// turns up least often in hard mode.
int MoneyThreshold(int gameMode) { return gameMode == kNormal ? 30 : gameMode == kHard ? 25 : 35; }

// A draw of 0 to 100 below the chance.
bool Drawn(int chance) { return RandomInt(0, 100) < chance; }

// The mirrored ScaleX goes with the face-down flag. Clearing fromWildCard matters to ManageUndo,
// which refuses cards that carry it.
void FaceDown(TCard& card) {
  card.isFaceDown = 1;
  card.ScaleX = -1;
  card.fromWildCard = 0;
}

}  // namespace

// Puts one card straight into the deck. A mini-game card also gets the deck as its oldHolder, the
// link ManageUndo follows to find a card's way home.
void TGameScreen::PutSpecialCard(const std::string& suit, const std::string& face) {
  const CardPtr card = TCard::CreateCard(suit, 0, 0, ImageBank.Find(face, 0), ImageBank.Find("backcard", 0));
  if (suit == "pick") card->showpick = 1;
  if (IsMiniGameCard(suit)) card->oldHolder = level->deck;
  level->deck->PutCard(card);
}

// AddItemsToDeck tests the deck's top card with this, so a new kind of special card must be listed
// here to be kept off the top.
bool TGameScreen::IsSpecialSuit(const std::string& suit) {
  return suit == "wild" || IsMiniGameCard(suit) || suit == "pick" || suit == "money";
}

// Special cards go in first, then the deck is laid out and turned face down, and only then is it
// shuffled. Outside mode 0 no specials are added, but the deck is still laid out and turned.
int TGameScreen::AddItemsToDeck() {
  const TSaveData& save = Player.SaveData;
  int held = 0;
  // A place in the save data counts as taken when its value is above zero.
  for (int i = 0; i < TSaveData::maxNoOfWildCards; ++i)
    if (save.wildCards[static_cast<size_t>(i)] > 0) ++held;
  const int money = MoneyThreshold(save.gameMode);
  bool added = false;
  if (miniGameMode == 0) {
    const bool tester = IsTesterName(Player.Name, TesterRole::Cheats);
    DebugLog("cntWildNum                       = " + std::to_string(held));
    DebugLog("Player.SaveData.maxNoOfWildCards = " + std::to_string(TSaveData::maxNoOfWildCards));
    // Never more new wild cards than free token places.
    if (held < TSaveData::maxNoOfWildCards) {
      DebugLog("Try to create a random wild card in the deck...");
      int wild = 0;
      // Drawn comes first in the test, so the random draw is made for testers too.
      if (Drawn(kWildChance) || tester) {
        DebugLog("creating wild card...");
        PutSpecialCard("wild", "wild1");
        wild = 1;
      }
      // The card just drawn counts against the free places: with one place left and wild at 1, the
      // store item adds nothing. The item itself is only read here, not used up.
      if (held + wild < TSaveData::maxNoOfWildCards && save.storeItem[kExtraWildItem] != 0) {
        DebugLog("creating wild card... from store item 23");
        PutSpecialCard("wild", "wild1");
        wild += 1;
      }
      added = added || wild > 0;
    }
    int pick = 0;
    if (Drawn(kPickChance) || tester) {
      DebugLog("creating pick card...");
      PutSpecialCard("pick", "wild2");
      pick = 1;
      added = true;
    }
    // A pick card rules out a money card in the same deal, except for testers, who get both.
    if ((pick == 0 || tester) && (Drawn(money) || tester)) {
      DebugLog("creating moneybad card...");
      PutSpecialCard("money", "moneycard1");
      added = true;
    }
    // Drawn independently of the cards above, so a mini-game card can share a deal with them.
    if (save.allowMinigames != 0 && (Drawn(kMiniGameChance) || tester)) {
      DebugLog("creating minigame card...");
      DebugLog("maxMiniGame = " + std::to_string(kMiniGames));
      const int r = RandomInt(1, kMiniGames);
      DebugLog("r = " + std::to_string(r));
      PutSpecialCard(kMiniGameCards[r - 1].suit, kMiniGameCards[r - 1].face);
      added = true;
    }
  }
  TDeck& deck = *level->deck;
  // The deck is given its own coordinates, so it does not move itself.
  deck.SetPosition(deck.x, deck.y);
  deck.SetFaceDown(1);
  DebugLog("GameScreen - AddItemsToDeck - Shuffling...");
  if (added) {
    // A deck of special cards alone can never show an ordinary card on top: left as it is.
    bool ordinary = false;
    // GetCard counts from 1, so Count() is the top card. The ordinary flag guarantees that the
    // loop can end, and as it is false for an empty deck, GetCard is not called there. If the top
    // is already ordinary, no shuffle takes place.
    for (const CardPtr& card : deck.cards) ordinary = ordinary || !IsSpecialSuit(card->suit);
    while (ordinary && IsSpecialSuit(deck.GetCard(deck.cards.Count())->suit)) deck.Shuffle();
    deck.SetPosition(deck.x, deck.y);
    deck.SetFaceDown(1);
  }
  DebugLog("GameScreen - AddItemsToDeck - Fin");
  return 0;
}

// Finds the first open card of the copied table pile and adds a deck card with a value that
// NeighbourValue derives from it. With no such card the deck is left unchanged, and the result is
// 0 either way.
int TGameScreen::AddFirstUsableCard() {
  DebugLog("AddFirstUsableCard...");
  const int s = StoreSuit();
  DebugLog(std::to_string(s));
  TGameCardPile& copy = *level->copyGameCardPile;
  // Overlap runs on the whole pile before the search below asks any card whether it is covered.
  for (const CardPtr& card : copy.cards) {
    card->movex = 1;
    card->Overlap(0);
  }
  CardPtr free;
  for (const CardPtr& card : copy.cards)
    if (card->canClickOn && card->specialCard == 0 && !card->Covered()) {
      free = card;
      break;
    }
  if (!free) return 0;
  const int value = NeighbourValue(free->value);
  firstCardCompareAgainst = free;
  DebugLog(SuitNames[static_cast<size_t>(s)]);
  const CardPtr card = OrdinaryCard(s, value);
  DebugLog(std::to_string(card->pos));
  FaceDown(*card);
  TDeck& deck = *level->deck;
  card->SetPos(deck.x, deck.y);
  // Start, end and home are all the deck's place, so the card has no distance to travel.
  card->ox = card->ex = card->firstPosX = deck.x;
  card->oy = card->ey = card->firstPosY = deck.y;
  card->oldHolder = level->deck;
  deck.PutCard(card);
  return 0;
}

// Each card gets its own suit from StoreSuit and a random value from 1 to 13. A count of zero or
// less adds nothing.
int TGameScreen::AddCardsToDeck(int count, int, int) {
  TDeck& deck = *level->deck;
  for (int i = 0; i < count; ++i) {
    const int s = StoreSuit();
    const CardPtr card = OrdinaryCard(s, RandomInt(1, kKing));
    FaceDown(*card);
    card->SetPos(deck.x, deck.y);
    // They fly in from off one side of the screen, spinning once.
    card->ox =
        RandRange(0, 100) < 50 ? static_cast<float>(ScreenWidth + count * 100) : static_cast<float>(count * -100);
    // The start distance depends on the size of the batch, not on the card's index: for a count of
    // 3 each card starts at ScreenWidth + 300 or at -300. Only the height and the side differ.
    card->oy = RandomFloat(0, ScreenHeight);
    // ManageMenu and the token hover both stand still while canClick is 0.
    Player.canClick = 0;
    card->moving = 1;
    card->ex = card->firstPosX = deck.x;
    card->ey = card->firstPosY = deck.y;
    card->oldr = card->Rotation;
    card->newr = 360;
    card->oldHolder = level->deck;
    deck.moveSpeed = 0.007f;
    deck.PutCard(card);
  }
  return 0;
}
