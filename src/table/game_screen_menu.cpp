// The table as the in-game menu's host: the MENU button and Esc open the menu, and the card
// sets the options choose reach every card on the table at once.
#include "platform/game.h"
#include "platform/image_bank.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {

// The special cards' own fronts by suit; every other suit is a playing card of the chosen set.
struct SpecialFront {
  const char* suit;
  const char* image;
};
const SpecialFront kSpecialFronts[] = {
    {"wild", "wild1"},
    {"money", "moneycard1"},
    {"pick", "wild2"},
    {"MG_MATCH3", "card_minigame2"},
    {"MG_MATCHEM", "card_minigame3"},
    {"MG_FINDPUDDING", "card_minigame1"},
    {"MG_PUZZLE", "card_minigame4"},
    {"MG_SNOWMAN", "card_minigame5"},
    {"MG_CHOC", "card_minigame6"},
};

const char* FrontFor(const std::string& suit) {
  for (const SpecialFront& front : kSpecialFronts)
    if (suit == front.suit) return front.image;
  return "cards1";
}

}  // namespace

void TGameScreen::OpenInGameMenu() {
  Game.FixedRateLogic.DeltaMultiplier = 1;
  InGameMenu().Show(1);
}

void TGameScreen::PointInGameMenuHere() {
  // Looked up afresh: the menu the table keeps until its kill is the one it points here.
  inGameMenu = nullptr;
  inGameMenu = &InGameMenu();
  inGameMenu->SetHost(this);
}

int TGameScreen::MenuMayToggle() const {
  if (!level || OutroAnimRunning() || TLevel::CardsMoving(*level)) return 0;
  // A pop-up, the round's result or a mini-game takes the Esc itself.
  if (isTutOrObjShowing() || LevelCompleteDialogActive() || CheckMiniGamesActive()) return 0;
  return 1;
}

int TGameScreen::SetImages(TCard& card) {
  card.cardBackImage = ImageBank.Find("backcard");
  card.SetImage(ImageBank.Find(FrontFor(card.suit)));
  return 0;
}

int TGameScreen::ResetCardImages() {
  if (!level) return 0;
  const std::shared_ptr<THolder> piles[] = {level->gameCardPile, level->deck, level->discardPile, level->movingPile};
  for (const std::shared_ptr<THolder>& pile : piles)
    if (pile)
      for (const CardPtr& card : pile->cards) SetImages(*card);
  return 0;
}
