// Special cards reaching the discard pile and the wild-card tokens: the wait before a special
// card leaves, what each kind does (money pays, wild becomes a token up to five and is saved,
// pick stays, a mini-game card leaves), a token spent and its card, the tray laid out from the
// save data, and the labels.
#include <gtest/gtest.h>

#include "game_screen_fixture.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "table/level.h"
#include "table/wild_card.h"

namespace {

class Tokens : public GameScreenTest {
 protected:
  void SetUp() override {
    Prepare(1, 2, 1);
    screen().Player.SaveData.wildCards = {};
    Enter();
    TickUntilPlay();
    TickUntilIdle();
  }
  // A special card on top of the deck, face down, where a click draws it.
  CardPtr OnDeck(const std::string& suit, const std::string& face) {
    TDeck& deck = *level().deck;
    CardPtr card = TCard::CreateCard(suit, 0, 0, ImageBank.Find(face), ImageBank.Find("backcard"));
    card->SetPos(deck.x, deck.y);
    card->isFaceDown = 1;
    card->ScaleX = -1;
    card->oldHolder = level().deck;
    deck.PutCard(card);
    return card;
  }
  // Draws the deck's top and ticks until it has landed on the discard pile.
  void DrawAndLand(const CardPtr& card) {
    ClickTick(card->x, card->y);
    ASSERT_EQ(screen().DiscardTop(), card);
    for (int tick = 0; tick < 500 && card->moving; ++tick) h.Ticks(1);
    ASSERT_EQ(card->moving, 0);
  }
  int Held() {
    int n = 0;
    for (int v : screen().Player.SaveData.wildCards) n += v > 0;
    return n;
  }
  WildCardPtr TokenAt(int place) {
    for (const WildCardPtr& token : TWildCard::list)
      if (token->playerSaveValue == place) return token;
    return nullptr;
  }
};

TEST_F(Tokens, EachSpecialCardLandsAndAllButPickLeaveAfterTheWait) {
  struct Case {
    const char *suit, *face;
    bool leaves;
    int score;   // paid once it has flown off
    int tokens;  // held afterwards
  } cases[] = {{"money", "moneycard1", true, 25, 0},
               {"wild", "wild1", true, 0, 1},
               {"pick", "wild2", false, 0, 0},
               {"MG_SNOWMAN", "card_minigame5", true, 0, 0}};
  // The flight off is what this follows: with mini-games on, the one the card opens would hold the
  // table until it closed (the mini-game card tests show it opening).
  screen().Player.SaveData.allowMinigames = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suit);
    TickUntilIdle();
    screen().Player.SaveData.wildCards = {};
    const int score = screen().Player.roundScore;
    const CardPtr card = OnDeck(c.suit, c.face);
    DrawAndLand(card);
    EXPECT_EQ(screen().removeDiscardCard, c.leaves ? 1 : 0);
    if (!c.leaves) {
      h.Ticks(100);
      EXPECT_EQ(screen().DiscardTop(), card) << "it stays and takes any card";
      continue;
    }
    // It waits 50 ticks on the pile, with clicks held.
    h.Ticks(49);
    EXPECT_EQ(screen().DiscardTop(), card);
    EXPECT_EQ(screen().Player.canClick, 0);
    h.Ticks(1);
    EXPECT_NE(screen().DiscardTop(), card);
    EXPECT_TRUE(level().movingPile->cards.Contains(card));
    EXPECT_EQ(screen().Player.canClick, 1);
    EXPECT_EQ(card->ex, 512);
    EXPECT_EQ(card->ey, 384);
    EXPECT_EQ(card->newr, 358);
    for (int tick = 0; tick < 1000 && level().movingPile->cards.Contains(card); ++tick) h.Ticks(1);
    EXPECT_FALSE(level().movingPile->cards.Contains(card)) << "it left the screen";
    EXPECT_EQ(screen().Player.roundScore, score + c.score);
    EXPECT_EQ(Held(), c.tokens);
  }
}

TEST_F(Tokens, AWildCardIsSavedAsATokenThatRisesIntoItsPlaceAndNeverASixth) {
  TSaveData& save = screen().Player.SaveData;
  save.wildCards = {5, 0, 9, 0, 0};
  DrawAndLand(OnDeck("wild", "wild1"));
  for (int tick = 0; tick < 1000 && save.wildCards[1] == 0; ++tick) h.Ticks(1);
  EXPECT_GE(save.wildCards[1], 1) << "the first free place";
  EXPECT_LE(save.wildCards[1], 13);
  EXPECT_EQ(save.wildCards[3], 0);
  ASSERT_EQ(TWildCard::list.Count(), 3);
  const WildCardPtr token = TokenAt(1);
  ASSERT_TRUE(token);
  EXPECT_EQ(token->moveToStart, 1);
  EXPECT_GT(token->y, 768) << "it comes up from below the screen";
  const float trayX = level().discardPile->x + 96 + 50 + 29;
  EXPECT_EQ(token->x, trayX);
  for (int tick = 0; tick < 300; ++tick) h.Ticks(1);
  EXPECT_EQ(token->y, 758);
  EXPECT_EQ(token->moveToStart, 0);
  EXPECT_EQ(TokenAt(0)->x, trayX - 29);
  EXPECT_EQ(TokenAt(2)->x, trayX + 29) << "token i keeps place i";

  // Five held: a wild card that leaves stores nothing.
  save.wildCards = {1, 2, 3, 4, 5};
  TickUntilIdle();
  DrawAndLand(OnDeck("wild", "wild1"));
  for (int tick = 0; tick < 600; ++tick) h.Ticks(1);
  EXPECT_EQ(save.wildCards, (std::array<int, 5>{1, 2, 3, 4, 5}));
}

TEST_F(Tokens, ASpecialCardAloneOnThePileStays) {
  level().discardPile->cards.Clear();
  const CardPtr card = OnDeck("money", "moneycard1");
  DrawAndLand(card);
  h.Ticks(100);
  EXPECT_EQ(screen().removeDiscardCard, 0) << "the request is dropped";
  EXPECT_EQ(screen().DiscardTop(), card);
}

TEST_F(Tokens, ASpentTokenFliesToThePileBecomesItsCardAndFreesItsPlace) {
  TSaveData& save = screen().Player.SaveData;
  save.wildCards = {0, 0, 12, 0, 0};
  save.noOfWildCardsUsed = 4;
  screen().RaiseWildCardTokens();
  h.Ticks(300);
  const WildCardPtr token = TokenAt(2);
  ASSERT_TRUE(token);
  const int discard = level().discardPile->cards.Count();

  // Clicks are held while a card flies: the token stays.
  screen().Player.canClick = 0;
  ClickTick(token->x, token->y);
  EXPECT_EQ(token->status, TWildCard::IN_TRAY);
  screen().Player.canClick = 1;

  ClickTick(token->x, token->y);
  EXPECT_EQ(token->status, TWildCard::FLYING);
  EXPECT_EQ(save.noOfWildCardsUsed, 5);
  EXPECT_EQ(screen().Player.canClick, 0);
  int ticks = 1;
  for (; ticks < 300 && token->status == TWildCard::FLYING; ++ticks) h.Ticks(1);
  EXPECT_NEAR(ticks, 125, 1) << "1 / 0.008 ticks of flight";
  h.Ticks(1);
  ASSERT_EQ(level().discardPile->cards.Count(), discard + 1);
  const CardPtr card = screen().DiscardTop();
  EXPECT_EQ(card->suit, "clubs");
  EXPECT_EQ(card->value, 12);
  EXPECT_EQ(card->pos, 11);
  EXPECT_EQ(card->fromWildCard, 1);
  EXPECT_EQ(card->isFaceDown, 0);
  EXPECT_EQ(screen().Player.canClick, 1);
  EXPECT_EQ(save.wildCards[2], 12) << "kept until its fade ends";
  h.Ticks(110);
  EXPECT_EQ(save.wildCards[2], 0);
  EXPECT_EQ(TWildCard::list.Count(), 0);
}

TEST_F(Tokens, ATokenOnItsWayIsKeptWhenAWildCardTurnsIntoAnother) {
  TSaveData& save = screen().Player.SaveData;
  save.wildCards = {6, 0, 0, 0, 0};
  screen().RaiseWildCardTokens();
  h.Ticks(300);
  const WildCardPtr token = TokenAt(0);
  token->status = TWildCard::FLYING;
  save.wildCards[1] = 3;
  screen().CreateWildCards();
  EXPECT_TRUE(TWildCard::list.Contains(token));
  EXPECT_EQ(TWildCard::list.Count(), 2) << "no twin of the flying token in the tray";
  EXPECT_EQ(TokenAt(1)->status, TWildCard::IN_TRAY);
}

TEST_F(Tokens, EachLabelNamesItsCard) {
  const std::pair<int, const char*> labels[] = {{1, "A"}, {2, "2"}, {10, "10"}, {11, "J"}, {12, "Q"}, {13, "K"}};
  for (const auto& [value, label] : labels) EXPECT_EQ(TWildCard::Label(value), label);
}

}  // namespace
