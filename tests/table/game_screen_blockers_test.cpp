// Pointer items, blockers, chef hats and peak coins on a dealt table, through real clicks:
// which blocker each item takes off, a miss, a card with two blockers, the item an unblocker
// card gives, an item that is never replaced or kept when nothing can use it, and the hat and
// coin flights counted once on arrival.
#include <gtest/gtest.h>

#include "game_screen_fixture.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "table/card_blocker.h"
#include "table/level.h"

namespace {

// Each test starts from an entered level that has reached play and come to rest, then replaces the
// deal with a small layout through Lay and clicks on it. Blocker flags on a card decide what
// covers it; the sprite is separate and has to be added with GiveSprite when a test looks at it.
// Ticks go through the whole game, so the screen's own upkeep, such as dropping a useless item,
// runs as well.
class Blockers : public GameScreenTest {
 protected:
  void SetUp() override {
    Enter(1, 2, 1);
    TickUntilPlay();
    TickUntilIdle();
  }
  // Sets only the sprite; the matching blocker flag has to be set by the test, or the card counts
  // as free. A sprite already on the card is replaced.
  void GiveSprite(const CardPtr& card, int kind) {
    card->blocker = TCardBlocker::CreateSpecial(ImageBank.Find("backcard"), card->x, card->y, kind, 0);
  }
  // Ticks until no particle of the coin list is left in flight.
  void TickUntilArrived() {
    // The limit keeps a particle that never lands from hanging the test; the checks afterwards
    // then fail.
    for (int i = 0; i < 1000 && screen().coinParticles.Count() > 0; ++i) h.Ticks(1);
  }
};

TEST_F(Blockers, EachItemTakesOffItsOwnBlockerAndIsUsedUp) {
  struct Case {
    int item;
    int TCard::*blocker;
    int kind;
    const char* piece;
    int pieces;
  } cases[] = {{TGameScreen::MOUSE_UNBLOCKER1, &TCard::blocker1, TCardBlocker::BLOCKER1, "blocker1", 1},
               {TGameScreen::MOUSE_UNBLOCKER2, &TCard::blocker2, TCardBlocker::BLOCKER2, "blocker2_particle", 16},
               {TGameScreen::MOUSE_UNBLOCKER3, &TCard::blocker3, TCardBlocker::BLOCKER3, "blocker3_particle", 1},
               {TGameScreen::MOUSE_UNBLOCKER4, &TCard::blocker4, TCardBlocker::BLOCKER4, "blocker4_particle", 46},
               {TGameScreen::MOUSE_UNBLOCKER5, &TCard::blocker5, TCardBlocker::BLOCKER5, "blocker5_particle", 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Lets the previous row's shakes and flights end before the table is laid out anew.
    TickUntilIdle();
    const auto cards = Lay({{5, 300}}, 6);
    (*cards[0]).*c.blocker = 1;
    GiveSprite(cards[0], c.kind);
    const BlockerPtr sprite = cards[0]->blocker;
    screen().mouseItem = c.item;
    // Leaves only what this click releases to be counted.
    particles.Clear();
    ClickTick(300, 250);
    int pieces = 0;
    // Counting by picture leaves out the ring that bursts at the same moment; 16 for BLOCKER2 is
    // the kind's own pieces alone.
    for (const ParticlePtr& p : particles) pieces += p->image == ImageBank.Find(c.piece) ? 1 : 0;
    EXPECT_EQ(pieces, c.pieces);
    EXPECT_EQ((*cards[0]).*c.blocker, 0);
    EXPECT_EQ(cards[0]->Covered(), 0);
    EXPECT_EQ(sprite->state, TCardBlocker::REMOVE);
    EXPECT_EQ(sprite->playerRemoved, 1);
    EXPECT_EQ(screen().mouseItem, 0);
    EXPECT_FALSE(Game.Mouse.Image2);
    // A shake is the answer to a wrong item, so none may start here.
    EXPECT_EQ(cards[0]->shake, 0);
  }
}

TEST_F(Blockers, AWrongItemShakesTheCardAndStaysHeld) {
  const auto cards = Lay({{5, 300}, {9, 700}}, 6);
  cards[0]->blocker1 = 1;
  // Without a card the item fits, it would be dropped as useless and the check that it stays held
  // would fail for another reason.
  cards[1]->blocker2 = 1;  // something the item fits
  screen().mouseItem = TGameScreen::MOUSE_UNBLOCKER2;
  ClickTick(300, 250);
  EXPECT_EQ(cards[0]->blocker1, 1);
  EXPECT_NE(cards[0]->shake, 0);
  EXPECT_EQ(screen().mouseItem, TGameScreen::MOUSE_UNBLOCKER2);
}

TEST_F(Blockers, ACardWithTwoBlockersNeedsTwoItemsAndSurvivesAMissingSprite) {
  const auto cards = Lay({{5, 300}}, 6);
  // Only flags are set, no sprite: taking a blocker off must work from the flags and cope with an
  // empty blocker pointer.
  cards[0]->blocker1 = cards[0]->blocker3 = 1;
  screen().mouseItem = TGameScreen::MOUSE_UNBLOCKER1;
  ClickTick(300, 250);
  EXPECT_EQ(cards[0]->blocker1, 0);
  EXPECT_EQ(cards[0]->Covered(), 1) << "still covered by blocker 3";
  TickUntilIdle();
  ASSERT_FALSE(cards[0]->blocker);
  screen().mouseItem = TGameScreen::MOUSE_UNBLOCKER3;
  ClickTick(300, 250);
  EXPECT_EQ(cards[0]->Covered(), 0);
  EXPECT_EQ(screen().mouseItem, 0);
}

// card->blocker is the sprite on top and blockersBelow holds the others. Each item must find the
// sprite of its own kind in either place, so both orders are played.
TEST_F(Blockers, EachOfTwoBlockersKeepsItsOwnSpriteUntilItIsTakenOff) {
  struct Case {
    int firstItem, secondItem;
  } cases[] = {{TGameScreen::MOUSE_UNBLOCKER1, TGameScreen::MOUSE_UNBLOCKER3},
               {TGameScreen::MOUSE_UNBLOCKER3, TGameScreen::MOUSE_UNBLOCKER1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstItem);
    TickUntilIdle();
    const auto cards = Lay({{5, 300}}, 6);
    const CardPtr& card = cards[0];
    card->blocker1 = card->blocker3 = 1;
    GiveSprite(card, TCardBlocker::BLOCKER3);
    const BlockerPtr under = card->blocker;
    GiveSprite(card, TCardBlocker::BLOCKER1);
    const BlockerPtr top = card->blocker;
    card->blockersBelow = {under};
    screen().mouseItem = c.firstItem;
    ClickTick(300, 250);
    EXPECT_EQ(card->Covered(), 1);
    if (c.firstItem == TGameScreen::MOUSE_UNBLOCKER1) {
      EXPECT_EQ(top->state, TCardBlocker::REMOVE);
      TickUntilIdle();
      // The fade needs well under 200 ticks; when the top sprite has gone, the one below moves up
      // into card->blocker.
      h.Ticks(200);
      EXPECT_EQ(card->blocker, under) << "blocker 3's own sprite shows next";
    } else {
      EXPECT_NE(top->state, TCardBlocker::REMOVE) << "blocker 1's sprite stays";
      EXPECT_TRUE(card->blockersBelow.empty()) << "blocker 3's sprite went";
    }
    screen().mouseItem = c.secondItem;
    ClickTick(300, 250);
    EXPECT_EQ(card->Covered(), 0);
    ASSERT_TRUE(card->blocker);
    // The flag is cleared at once but the sprite stays attached while it fades, so a free card can
    // still have one for a while.
    EXPECT_EQ(card->blocker->state, TCardBlocker::REMOVE);
    h.Ticks(200);
    EXPECT_FALSE(card->blocker) << "no sprite is left on a free card";
  }
}

TEST_F(Blockers, AnUnblockerCardGivesItsLastItemAndNeverReplacesAHeldOne) {
  struct Case {
    std::vector<int TCard::*> flags;
    int item;
  } cases[] = {
      {{&TCard::unblocker3}, TGameScreen::MOUSE_UNBLOCKER3},
      {{&TCard::unblocker3, &TCard::unblocker2}, TGameScreen::MOUSE_UNBLOCKER2},
      {{&TCard::unblocker5, &TCard::unblocker1}, TGameScreen::MOUSE_UNBLOCKER5},
      {{&TCard::unblocker4, &TCard::unblocker1}, TGameScreen::MOUSE_UNBLOCKER4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    TickUntilIdle();
    const auto cards = Lay({{1, 300}, {9, 700}}, 6);
    cards[0]->specialCard = 1;
    for (int TCard::*flag : c.flags) (*cards[0]).*flag = 1;
    // The second card carries all five blockers so that whichever item is given has a use and is
    // not dropped in the same tick.
    cards[1]->blocker1 = cards[1]->blocker2 = cards[1]->blocker3 = cards[1]->blocker4 = cards[1]->blocker5 = 1;
    screen().mouseItem = 0;
    ClickTick(300, 250);
    EXPECT_EQ(screen().mouseItem, c.item);
    EXPECT_TRUE(Game.Mouse.Image2);
  }

  // On a "pick" top an unblocker card can be played while an item is held; the held item stays.
  TickUntilIdle();
  const auto cards = Lay({{1, 300}, {9, 700}}, 6);
  screen().DiscardTop()->suit = "pick";
  cards[0]->specialCard = 1;
  cards[0]->unblocker5 = 1;
  // Blocker 1 keeps the held item useful, and blocker 5 gives the offered item a use too, so the
  // held one stays only because it is already held.
  cards[1]->blocker1 = cards[1]->blocker5 = 1;
  screen().mouseItem = TGameScreen::MOUSE_UNBLOCKER1;
  ClickTick(300, 250);
  EXPECT_EQ(cards[0]->fadeOut, 1) << "the card was played";
  EXPECT_EQ(screen().mouseItem, TGameScreen::MOUSE_UNBLOCKER1);
}

TEST_F(Blockers, AnItemNoCardCanUseIsDropped) {
  const auto cards = Lay({{5, 300}, {7, 700}}, 6);
  cards[0]->blocker3 = 1;
  screen().mouseItem = TGameScreen::MOUSE_UNBLOCKER5;
  // One tick without any click is enough: the only blocker is of kind 3, so item 5 fits nothing.
  h.Ticks(1);
  EXPECT_EQ(screen().mouseItem, 0);
  ClickTick(700, 250);
  EXPECT_EQ(screen().DiscardTop(), cards[1]) << "the round goes on";
}

TEST_F(Blockers, AHatAndAPeakCoinCountOnceOnArrival) {
  TGameScreen& s = screen();
  const auto cards = Lay({{5, 300}}, 6);
  cards[0]->chefHat = 1;
  // Together with the hat this sends two particles from one click, the second being the coin.
  cards[0]->lastCard = 1;
  s.noOfChefHats = 2;
  s.comboAmount = 100;
  const int before = s.Player.roundScore;
  ClickTick(300, 250);
  EXPECT_EQ(s.coinParticles.Count(), 2) << "a hat and a coin in flight";
  EXPECT_EQ(s.noOfChefHats, 2) << "not counted before it arrives";
  // The click pays 10 at once and the coin another 10 when it lands, so the total is 20 and not
  // more after both have arrived.
  EXPECT_EQ(s.Player.roundScore, before + 10);
  TickUntilArrived();
  EXPECT_EQ(s.noOfChefHats, 1);
  EXPECT_EQ(s.Player.roundScore, before + 10 + 10);
  EXPECT_EQ(cards[0]->chefHat, 1) << "the card keeps its hat for an undo";
}

}  // namespace
