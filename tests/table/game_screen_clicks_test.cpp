// Clicks on a dealt table, through the framework's tick on the recording back end: a legal
// play and what it sets going, an illegal one, a covered card, a held item, the deck draw and
// its charge count, two cards under the pointer at once, and the hint arrow's targets.
#include <gtest/gtest.h>

#include "game_screen_fixture.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/profile.h"
#include "table/level.h"

namespace {

class Clicks : public GameScreenTest {
 protected:
  void SetUp() override {
    Enter(1, 2, 1);
    TickUntilPlay();
    TickUntilIdle();
  }

  bool OnTable(const CardPtr& card) { return level().gameCardPile->cards.Contains(card); }
  CardPtr Top() { return screen().DiscardTop(); }
  CardPtr DeckTop() { return level().deck->cards.Last(); }
};

TEST_F(Clicks, ALegalCardGoesToTheDiscardPileAndLengthensTheRun) {
  const auto cards = Lay({{5, 200}, {9, 700}}, 6);
  TGameScreen& s = screen();
  const float share = s.barAmount;
  ClickTick(200, 250);
  const CardPtr played = cards[0];
  EXPECT_FALSE(OnTable(played));
  EXPECT_EQ(Top(), played);
  EXPECT_EQ(played->moving, 1);
  EXPECT_EQ(played->ex, level().discardPile->x);
  EXPECT_EQ(played->ey, level().discardPile->y);
  EXPECT_EQ(played->newr, 360.0f) << "left of the pile: a full turn one way";
  EXPECT_EQ(played->GlowMode, 0);
  EXPECT_EQ(s.Player.runTotal, 1);
  EXPECT_EQ(s.cardPoints, 15);
  EXPECT_EQ(s.barMovement, share);
  EXPECT_TRUE(OnTable(cards[1]));

  // Down the run from the right of the pile: the points grow by 5 and stop at 30.
  const auto run = Lay({{9, 650}, {8, 760}, {7, 870}, {6, 650}, {5, 760}, {4, 870}}, 10, 120);
  for (size_t i = 3; i < run.size(); ++i) run[i]->SetPos(run[i]->x, 320);
  const int expected[] = {20, 25, 30, 30, 30, 30};
  for (size_t i = 0; i < run.size(); ++i) {
    TickUntilIdle();
    ClickTick(run[i]->x, run[i]->y);
    SCOPED_TRACE(i);
    EXPECT_EQ(Top(), run[i]);
    EXPECT_EQ(run[i]->newr, -360.0f);
    EXPECT_EQ(s.cardPoints, expected[i]);
    EXPECT_EQ(s.Player.runTotal, static_cast<int>(i) + 2);
  }
  TickUntilIdle();
  EXPECT_EQ(run.back()->x, level().discardPile->x) << "it landed on the pile";
  EXPECT_EQ(run.back()->moving, 0);
}

TEST_F(Clicks, AnIllegalCardShakesAndStays) {
  const auto cards = Lay({{9, 200}}, 6);
  h.Ticks(1);
  EXPECT_EQ(cards[0]->shake, 0);
  ClickTick(200, 250);
  EXPECT_TRUE(OnTable(cards[0]));
  EXPECT_NE(cards[0]->shake, 0);
  EXPECT_EQ(cards[0]->GlowMode, 2) << "its glow fades";
  EXPECT_EQ(screen().Player.runTotal, 0);
}

TEST_F(Clicks, ACoveredCardIsNeverPlayedAndAHeldItemBlocksPlaysAndTheDeck) {
  const auto cards = Lay({{5, 200}, {7, 500}}, 6);
  cards[0]->blocker3 = 1;
  ClickTick(200, 250);
  EXPECT_TRUE(OnTable(cards[0]));
  EXPECT_NE(cards[0]->shake, 0) << "without an item the covered card only shakes";

  TickUntilIdle();
  cards[0]->shake = 0;
  screen().mouseItem = TGameScreen::MOUSE_UNBLOCKER3;
  ClickTick(200, 250);
  EXPECT_TRUE(OnTable(cards[0]));
  EXPECT_EQ(cards[0]->shake, 0) << "with an item the click goes to the blocker instead";
  EXPECT_EQ(cards[0]->blocker3, 0);
  EXPECT_EQ(screen().mouseItem, 0) << "the item is used up";

  // Held again, with a blocker left that it fits.
  cards[0]->blocker3 = 1;
  screen().mouseItem = TGameScreen::MOUSE_UNBLOCKER3;

  // The 7 is legal on the 6, but not while the item is held; nor is the deck drawn.
  ClickTick(500, 250);
  EXPECT_TRUE(OnTable(cards[1]));
  EXPECT_NE(cards[1]->shake, 0);
  const int deck = level().deck->cards.Count();
  ClickTick(DeckTop()->x, DeckTop()->y);
  EXPECT_EQ(level().deck->cards.Count(), deck);
}

TEST_F(Clicks, TheDeckDrawEndsTheRunAndEveryThirdDrawCounts) {
  Lay({{9, 200}}, 2);
  TGameScreen& s = screen();
  s.Player.runTotal = 4;
  s.cardPoints = 25;
  s.showCombo = 1;
  const int counts[] = {1, 2, 0, 1};
  for (int draw = 0; draw < 4; ++draw) {
    SCOPED_TRACE(draw);
    TickUntilIdle();
    const CardPtr drawn = DeckTop();
    const int before = level().deck->cards.Count();
    ClickTick(drawn->x, drawn->y);
    EXPECT_EQ(level().deck->cards.Count(), before - 1);
    EXPECT_EQ(Top(), drawn);
    EXPECT_EQ(drawn->moving, 1);
    EXPECT_EQ(drawn->flipCard, 1) << "it turns face up on the way";
    EXPECT_GE(drawn->newr, -5.0f);
    EXPECT_LE(drawn->newr, 5.0f);
    EXPECT_EQ(level().discardPile->moveSpeed, 0.011f);
    EXPECT_EQ(s.Player.canClick, 0);
    EXPECT_EQ(s.amountOfDeckClicks, counts[draw]);
    EXPECT_EQ(s.Player.runTotal, 0);
    EXPECT_EQ(s.cardPoints, s.defaultCardPoints);
    EXPECT_EQ(s.showCombo, 3);
    EXPECT_EQ(s.cardSound->pitch, 1.0f);
  }

  // While the drawn card flies the deck takes no click.
  const int before = level().deck->cards.Count();
  ClickTick(DeckTop()->x, DeckTop()->y);
  EXPECT_EQ(level().deck->cards.Count(), before);
  EXPECT_EQ(s.amountOfDeckClicks, 1);

  // A table card still on its way refuses the draw, after the draw was counted.
  TickUntilIdle();
  level().gameCardPile->cards.First()->moving = 1;
  ClickTick(DeckTop()->x, DeckTop()->y);
  EXPECT_EQ(level().deck->cards.Count(), before);
  EXPECT_EQ(s.amountOfDeckClicks, 2);
}

TEST_F(Clicks, OneClickOnTwoCardsPlaysTheSecondOnlyWhenItFitsTheFirst) {
  struct Case {
    int first, second;
    bool firstPlayed, secondPlayed;
  } cases[] = {{5, 6, true, true}, {5, 5, true, false}, {6, 5, false, true}, {3, 5, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second) + " on a 4");
    TickUntilIdle();
    // Side by side with a few pixels in common; the click lands on the seam.
    const auto cards = Lay({{c.first, 300}, {c.second, 390}}, 4);
    ClickTick(345, 250);
    EXPECT_EQ(!OnTable(cards[0]), c.firstPlayed);
    EXPECT_EQ(!OnTable(cards[1]), c.secondPlayed);
  }
}

class HintArrow : public GameScreenTest {};

TEST_F(HintArrow, PointsAtTheFirstPlayableCardElseAtTheDeck) {
  Prepare(1, 1, 1);
  screen().Player.SaveData.tutorial = 1;
  screen().Player.SaveData.levelBought.fill(0);
  screen().Player.SaveData.levelBought[0] = 1;
  Game.CurrentProfile->HintsShown.fill(1);  // every tutorial seen: only the arrow is left
  Enter();
  TickUntilPlay();
  TickUntilIdle();
  TGameCardPile& table = *level().gameCardPile;
  table.cards.Clear();
  auto lay = [&](int value, float x) {
    CardPtr card = TCard::CreateCard("clubs", value, value - 1, ImageBank.Find("cards1"), ImageBank.Find("backcard"));
    card->SetPos(x, 300);
    card->canClickOn = 1;
    table.PutCard(card);
    return card;
  };
  lay(9, 150);
  const CardPtr five = lay(5, 450);
  lay(7, 750);
  TDiscardPile& discard = *level().discardPile;
  discard.PutCard(TCard::CreateCard("spades", 6, 44, ImageBank.Find("cards1"), ImageBank.Find("backcard")));
  screen().validFound = 0;
  h.Ticks(1);
  const TSprite& arrow = *screen().hintArrow;
  EXPECT_EQ(screen().validFound, 1);
  EXPECT_EQ(arrow.ex, 450.0f);
  EXPECT_EQ(arrow.ey, 300.0f + static_cast<float>(five->h2) + 30);
  EXPECT_EQ(arrow.newRotation, 0.0f) << "pointing up at the card from below";
  h.Ticks(120);
  EXPECT_EQ(arrow.x, 450.0f);
  EXPECT_EQ(arrow.y, arrow.ey);

  table.cards.Clear();
  lay(12, 450);
  screen().validFound = 0;
  h.Ticks(1);
  const CardPtr deckTop = level().deck->cards.Last();
  EXPECT_EQ(arrow.ex, deckTop->x);
  EXPECT_EQ(arrow.ey, deckTop->y - static_cast<float>(deckTop->h2) - 30);
  EXPECT_EQ(arrow.newRotation, 180.0f) << "pointing down at the deck";
}

}  // namespace
