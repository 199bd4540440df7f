// The power-up bar's undo button: its uses by store item, when it can be used, a click on it
// through the bar, and what an undo takes back for a table play and for a deck draw.
#include <gtest/gtest.h>

#include "game_screen_fixture.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "table/inventory.h"
#include "table/level.h"

namespace {

// These cases drive the bar through GameScreenTest, so the button is reached as a player reaches
// it, except where a case calls ManageUndo directly.
class Undo : public GameScreenTest {
 protected:
  // Waits for the round to start and then for the table to come to rest, so that no dealt card is
  // still in flight when a case lays its own cards or clicks.
  void Play() {
    TickUntilPlay();
    TickUntilIdle();
  }
  SlotPtr Button() { return TInventory::GetSlot("UNDO"); }
};

TEST_F(Undo, TheButtonHasOneUseAndOneMorePerStoreItemAndNoneInFreePlay) {
  struct Case {
    int item1, item17, uses;
  } cases[] = {{0, 0, 1}, {1, 0, 2}, {0, 1, 2}, {1, 1, 3}};
  // The uses are 1 plus one for each of the two store items held, so items {1, 1} give 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uses);
    // Prepare and Enter are called apart here because the store items have to be in the save data
    // before Enter builds the bar. Both are written in every row, so nothing carries over from the
    // row before.
    Prepare(1, 2, 1);
    screen().Player.SaveData.storeItem[1] = c.item1;
    screen().Player.SaveData.storeItem[17] = c.item17;
    Enter();
    ASSERT_TRUE(Button());
    EXPECT_EQ(Button()->uses, c.uses);
    EXPECT_EQ(Button()->disabled, 1) << "nothing to take back before play";
    EXPECT_EQ(Button()->x, 934);
    EXPECT_EQ(Button()->y, 685 - 45);
    EXPECT_EQ(Button()->disabledImage->name, "UNDO-BUTTON_DISABLED");
    screen().Kill();
  }
  // The slot list is static, so its count would also show slots left behind by the level rounds
  // above.
  for (int variant : {1, 2, 3}) {
    Enter(1, 2, 1, variant);
    EXPECT_EQ(TSlot::list.Count(), 0) << "free play " << variant;
    screen().Kill();
  }
}

TEST_F(Undo, TheButtonIsEnabledOnlyForAPlayOrDrawThatCanBeTakenBack) {
  Enter(1, 2, 1);
  Play();
  TDiscardPile& discard = *level().discardPile;
  struct Case {
    const char* what;
    int cards;  // on the pile
    const char* topSuit;
    int fromWildCard, uses;
    int disabled;
  } cases[] = {{"one card", 1, "hearts", 0, 1, 1},
               {"a token's or power-up's card", 2, "clubs", 1, 1, 1},
               {"a pick card", 2, "pick", 0, 1, 1},
               {"no use left", 2, "hearts", 0, 0, 1},
               {"an earlier card under it", 2, "hearts", 0, 1, 0}};
  // The first four rows break one condition and keep the others; the last row meets them all and
  // is the one that enables the button.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    discard.cards.Clear();
    // The row's suit goes to the card put last, which is the top. With two cards the first is a
    // spade underneath; with one card that card is itself the top.
    for (int i = 0; i < c.cards; ++i) discard.PutCard(Resting(i + 1 == c.cards ? c.topSuit : "spades", 4, 580, 675));
    discard.cards.Last()->fromWildCard = c.fromWildCard;
    // Set in every row, since the 0 of the "no use left" row would otherwise keep the button
    // disabled in the row after it.
    Button()->uses = c.uses;
    h.Ticks(1);
    EXPECT_EQ(Button()->disabled, c.disabled);
  }
}

TEST_F(Undo, AClickOnTheButtonTakesBackATablePlayWithTheBarShareAndItsPoints) {
  Enter(1, 2, 1);
  Play();
  const auto cards = Lay({{5, 200}, {9, 700}}, 6);
  cards[0]->chefHat = 1;
  TGameScreen& s = screen();
  // Hats and score are read before the click, so the values after the undo are compared with the
  // table as it stood before the play.
  const int hats = s.noOfChefHats;
  const int score = s.Player.roundScore;
  ClickTick(200, 250);
  ASSERT_EQ(s.DiscardTop(), cards[0]);
  TickUntilIdle();
  EXPECT_EQ(s.Player.roundScore, score + 10);
  EXPECT_EQ(s.cardPoints, 15) << "the next card would score 15";
  const float bar = s.barMovement;
  // One more tick lets the button's state follow the landed card before it is clicked.
  h.Ticks(1);
  ASSERT_EQ(Button()->disabled, 0);

  ClickTick(Button()->x, Button()->y);
  EXPECT_EQ(Button()->uses, 0);
  EXPECT_EQ(s.Player.canClick, 0);
  EXPECT_TRUE(level().gameCardPile->cards.Contains(cards[0]));
  EXPECT_EQ(cards[0]->moveBackToOrigin, 1);
  EXPECT_EQ(s.barMovement, bar - s.barAmount);
  // The play added 10 and moved cardPoints on to 15. Taking back cardPoints as it stands now would
  // leave the score 5 too low.
  EXPECT_EQ(s.Player.roundScore, score) << "the 10 it scored, not the 15 the next card would";
  EXPECT_EQ(s.noOfChefHats, hats + 1) << "its hat counts again";
  EXPECT_EQ(s.cardPoints, 15) << "the run is not taken back";
  TickUntilIdle();
  EXPECT_EQ(cards[0]->x, 200);
  EXPECT_EQ(cards[0]->y, 250);
  EXPECT_EQ(cards[0]->moving, 0);
  EXPECT_EQ(cards[0]->moveBackToOrigin, 0);
  h.Ticks(1);
  EXPECT_EQ(Button()->disabled, 1) << "no use left";
}

TEST_F(Undo, ADeckDrawGoesBackFaceDownAndLeavesTheScore) {
  Enter(1, 2, 1);
  Play();
  Lay({{9, 200}}, 2);
  TGameScreen& s = screen();
  // A run and a score are set by hand so that a change to either shows: the draw ends the run,
  // while the score has to come through both the draw and the undo.
  s.Player.runTotal = 3;
  s.Player.roundScore = 40;
  TDeck& deck = *level().deck;
  const int count = deck.cards.Count();
  const CardPtr drawn = deck.cards.Last();
  const float homeX = drawn->firstPosX;
  ClickTick(drawn->x, drawn->y);
  TickUntilIdle();
  ASSERT_EQ(s.DiscardTop(), drawn);
  ASSERT_EQ(drawn->isFaceDown, 0);
  // Read after the draw has landed, so the comparison at the end covers the undo alone: unlike a
  // table play, a draw has no bar share to give back.
  const float bar = s.barMovement;
  h.Ticks(1);
  ClickTick(Button()->x, Button()->y);
  EXPECT_EQ(deck.cards.Last(), drawn);
  EXPECT_EQ(deck.cards.Count(), count);
  // The card is back in the deck at once, but its turn has only begun; isFaceDown is checked after
  // the extra ticks.
  EXPECT_EQ(drawn->flipCard, 1);
  TickUntilIdle();
  h.Ticks(40);  // its turn takes a little longer than its way
  EXPECT_EQ(drawn->isFaceDown, 1);
  EXPECT_EQ(drawn->x, homeX);
  EXPECT_EQ(s.Player.roundScore, 40);
  EXPECT_EQ(s.barMovement, bar);
  EXPECT_EQ(s.Player.runTotal, 0) << "the run the draw ended stays ended";
}

TEST_F(Undo, NothingIsTakenBackWhileACardFliesOrFromAFaceDownTop) {
  Enter(1, 2, 1);
  Play();
  const auto cards = Lay({{5, 200}}, 6);
  ClickTick(200, 250);
  TickUntilIdle();
  TGameScreen& s = screen();
  TSlot& button = *Button();
  struct Case {
    const char* what;
    void (*set)(TGameScreen&, TCard&);
  } cases[] = {{"clicks held", [](TGameScreen& g, TCard&) { g.Player.canClick = 0; }},
               {"the top moving", [](TGameScreen&, TCard& c) { c.moving = 1; }},
               {"the top face down", [](TGameScreen&, TCard& c) { c.isFaceDown = 1; }},
               {"free play", [](TGameScreen& g, TCard&) { g.miniGameMode = 1; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(s, *cards[0]);
    // Called directly, so a refusal comes from ManageUndo itself and not from a disabled button.
    // The four resets below put the table back, so a row differs from a good state in one thing
    // only.
    s.ManageUndo(button);
    EXPECT_EQ(s.DiscardTop(), cards[0]);
    EXPECT_EQ(button.uses, 1);
    s.Player.canClick = 1;
    cards[0]->moving = 0;
    cards[0]->isFaceDown = 0;
    s.miniGameMode = 0;
  }
}

}  // namespace
