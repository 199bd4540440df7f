// The find-the-pudding game: the deal and its plan, the timeline of the thirteen moves, the
// clicks each state takes, the pick's two ends and a show after a skip.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "mini_game_fixture.h"
#include "minigames/mini_find_pudding.h"
#include "platform/sound.h"
#include "platform/strings.h"

namespace {
using Pudding = TMiniFindPudding;
// Follows the pudding game from the deal to the end of the pick. Each card carries a plan, xx, of
// the slot it stands on at each step, and the moves slide all three cards from step to step,
// faster each time. The states run START, WAIT, WAIT_2, MOVE_CARDS, NO_CARDS, ONE_CARD and CHECK,
// then FINISH, with FINISH_FAIL in between after a wrong pick. The fixture records sounds, so
// tests count plays as well as states. Tick counts are exact, so a change of speed or pause shows
// up here.
constexpr std::array<float, 3> kSlotX = {309, 507, 705};

class PuddingTest : public MiniGameTest {
 protected:
  void SetUp() override {
    EnterTable();
    // Old events go before the game is shown, so the counts in Plays cover this test's game from
    // its first sound on.
    Audio.Events.clear();
    Audio.Record = true;
    game().Show(1);
  }
  // The audio recorder is shared with other tests, so it is switched off and emptied again.
  void TearDown() override {
    Audio.Record = false;
    Audio.Events.clear();
  }
  TMiniFindPudding& game() { return MiniFindPudding; }
  PuddingCardPtr Card(int i) { return game().list->cards.ValueAtIndex(i); }
  // Ticks while the state stays; the ticks it took to leave it (-1 when it never did).
  int TicksIn(int state, int limit = 1000) {
    // It ticks first and tests afterwards, so the count is the full length of a state only when
    // the call comes just as that state was entered.
    for (int tick = 1; tick <= limit; ++tick) {
      h.Ticks(1);
      if (game().state != state) return tick;
    }
    return -1;
  }
  // The limit must cover the whole way to the pick: 253 ticks of opening and 972 ticks of moves
  // make 1225.
  bool TickUntil(int state, int limit = 3000) {
    for (int tick = 0; tick < limit && game().state != state; ++tick) h.Ticks(1);
    return game().state == state;
  }
  // The cards have stopped and wait for the pick.
  void TickUntilPick() { ASSERT_TRUE(TickUntil(Pudding::NO_CARDS)); }
  // With false it returns the first of the two empty cards.
  int CardWith(bool pudding) {
    for (int i = 0; i < 3; ++i)
      if ((Card(i)->pudding != 0) == pudding) return i;
    return -1;
  }
  void Click(int i) { ClickTick(Card(i)->x, Card(i)->y); }
  // Recorded names are in upper case, so the wanted name is converted before the comparison.
  static int Plays(const std::string& sound) {
    int n = 0;
    for (const SoundEvent& e : Audio.Events) n += e.op == "play" && e.name == UpperCase(sound);
    return n;
  }
};

TEST_F(PuddingTest, ThreeCardsFaceUpOnTheThreeSlotsOneWithThePudding) {
  ASSERT_EQ(game().list->cards.Count(), 3);
  int puddings = 0;
  for (int i = 0; i < 3; ++i) {
    const PuddingCardPtr card = Card(i);
    EXPECT_EQ(card->x, kSlotX[i]) << "slot order left to right";
    EXPECT_EQ(card->y, 384);
    EXPECT_EQ(card->xx[0], kSlotX[i]);
    EXPECT_FALSE(card->isFaceDown);
    EXPECT_EQ(card->ScaleX, 0) << "grown in from nothing";
    EXPECT_EQ(card->image, ImageBank.Find(card->pudding ? "puddingfrontcard" : "puddingemptycard"));
    EXPECT_EQ(card->backImage, ImageBank.Find("puddingbackcard"));
    // The slots are 198 apart, so cards 188 wide stand side by side with a gap of 10.
    EXPECT_EQ(card->w, 188);
    puddings += card->pudding;
  }
  EXPECT_EQ(puddings, 1);
}

TEST_F(PuddingTest, ThePuddingStartsUnderEachSlotAndEveryStepOfThePlanHoldsThreeSlots) {
  std::array<int, 3> starts{};
  // An even deal puts the pudding about 100 times on each slot in 300 deals; the bounds of 70 and
  // 130 leave room for chance, and fixed seeds make the result repeatable.
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    SeedEngineRandom(seed);
    game().CreateCards();
    ++starts[CardWith(true)];
    for (int step = 0; step < 7; ++step) {
      std::set<float> slots;
      for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Card(i)->xx[step] == 309 || Card(i)->xx[step] == 507 || Card(i)->xx[step] == 705);
        slots.insert(Card(i)->xx[step]);
      }
      // Three different values among the three slots mean that no two cards share a slot at this
      // step.
      EXPECT_EQ(slots.size(), 3u) << "seed " << seed << " step " << step;
    }
  }
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_GT(starts[slot], 70) << "slot " << slot;
    EXPECT_LT(starts[slot], 130) << "slot " << slot;
  }
}

TEST_F(PuddingTest, TheCardsGrowInPauseAndTurnDownBeforeTheFirstMove) {
  struct Phase {
    int state, ticks;
  };
  // The order matters: each count starts on the very tick that ended the state before it.
  for (const Phase& phase : {Phase{Pudding::START, 101}, Phase{Pudding::WAIT, 51}, Phase{Pudding::WAIT_2, 101}})
    EXPECT_EQ(TicksIn(phase.state), phase.ticks) << "state " << phase.state;
  EXPECT_EQ(game().state, Pudding::MOVE_CARDS);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Card(i)->isFaceDown) << "turned down during the wait";
  EXPECT_EQ(Plays("card"), 1) << "one flip sound for the three";
  EXPECT_EQ(Plays("slide"), 1);
}

TEST_F(PuddingTest, ThirteenEverFasterMovesKeepTheCardsOnThreeSlotsAndEndOnStepOne) {
  ASSERT_TRUE(TickUntil(Pudding::MOVE_CARDS));
  // The plan is copied before the first move, so the positions are checked against what was dealt.
  std::array<std::array<float, 7>, 3> plan{};
  for (int i = 0; i < 3; ++i) plan[i] = Card(i)->xx;
  // 32-bit progress of 0.01 + 0.00065 a move, one tick at a time.
  const std::vector<int> expectedTicks = {101, 94, 89, 84, 80, 76, 72, 69, 66, 64, 61, 59, 57};
  std::vector<int> ticks;
  // A move has no event of its own. Its end is noticed when either counter changes or the state is
  // left, which is how the thirteenth move shows.
  int tick = 0, cycle = game().no_of_moves, move = game().moveCount;
  while (game().state == Pudding::MOVE_CARDS && tick < 2000) {
    h.Ticks(1);
    ++tick;
    if (game().state == Pudding::MOVE_CARDS && cycle == game().no_of_moves && move == game().moveCount) continue;
    ticks.push_back(tick);
    tick = 0;
    cycle = game().no_of_moves;
    move = game().moveCount;
    // Move n goes to step n mod 6: steps 1 to 5, back to 0, twice, then step 1.
    const int step = static_cast<int>(ticks.size()) % 6;
    std::set<float> slots;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Card(i)->x, plan[i][step]) << "card " << i << " after move " << ticks.size();
      slots.insert(Card(i)->x);
    }
    EXPECT_EQ(slots.size(), 3u) << "no two cards end on one slot, move " << ticks.size();
  }
  // The second move advances by 0.01065 a tick and needs 94 ticks, since 1 / 0.01065 is 93.9. The
  // thirteenth advances by 0.0178 and needs 57.
  EXPECT_EQ(ticks, expectedTicks);
  EXPECT_EQ(game().state, Pudding::NO_CARDS);
  EXPECT_EQ(Plays("slide"), 13) << "one slide sound a move";
  h.Ticks(100);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Card(i)->x, plan[i][1]) << "the cards rest on their step-one slots";
}

TEST_F(PuddingTest, OnlyOneCardIsPickedAndOnlyOnceTheCardsHaveStopped) {
  struct Early {
    int state;
    const char* when;
  };
  for (const Early& early : {Early{Pudding::START, "growing"}, Early{Pudding::WAIT, "face up"},
                             Early{Pudding::WAIT_2, "turning down"}, Early{Pudding::MOVE_CARDS, "moving"}}) {
    ASSERT_TRUE(TickUntil(early.state)) << early.when;
    // 20 ticks and three clicks of one tick each stay within the shortest of these states, 51
    // ticks, so a changed state can only come from a click.
    h.Ticks(20);
    for (int i = 0; i < 3; ++i) Click(i);
    EXPECT_EQ(game().state, early.state) << "a click while " << early.when;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Card(i)->showFace, 0) << early.when;
  }
  TickUntilPick();
  Click(0);
  EXPECT_EQ(game().state, Pudding::ONE_CARD);
  EXPECT_EQ(Card(0)->showFace, 1);
  Click(1);
  Click(2);
  // Neither of the other cards may start to turn, so the sum must be zero.
  EXPECT_EQ(Card(1)->showFace + Card(2)->showFace, 0) << "a second pick while the first turns";
  h.Ticks(100);
  int faceUp = 0;
  for (int i = 0; i < 3; ++i) faceUp += !Card(i)->isFaceDown;
  EXPECT_EQ(faceUp, 1);
}

TEST_F(PuddingTest, ThePuddingWinsFiftyAndAnEmptyCardShowsThePuddingAndEndsWithNone) {
  struct Pick {
    bool pudding;
    int points;
    const char* sound;
    int failTicks;  // in FINISH_FAIL before the loss
  };
  for (const Pick& pick : {Pick{true, 50, "tada", 0}, Pick{false, 0, "wrongmatch", 101}}) {
    SCOPED_TRACE(pick.pudding ? "pudding" : "empty card");
    ShowAndPlay(game());
    TickUntilPick();
    const int before = screen().Player.roundScore;
    // The count is taken before the click, so only the sound of this verdict makes the difference
    // of one.
    const int sounds = Plays(pick.sound);
    // For a winning pick both indices are the same card; for a losing one the second tells which
    // card must be turned up afterwards.
    const int chosen = CardWith(pick.pudding), puddingCard = CardWith(true);
    Click(chosen);
    ASSERT_TRUE(TickUntil(Pudding::CHECK, 100));
    h.Ticks(1);
    EXPECT_EQ(Plays(pick.sound), sounds + 1);
    if (pick.pudding) {
      EXPECT_EQ(game().state, Pudding::FINISH);
      ASSERT_EQ(game().MParticles->Count(), 1);
      for (ParticlePtr p : *game().MParticles) {
        EXPECT_EQ(p->x, Card(chosen)->x);
        EXPECT_EQ(p->y, Card(chosen)->y - 50) << "50 above the card";
      }
    } else {
      EXPECT_EQ(game().state, Pudding::FINISH_FAIL);
      EXPECT_EQ(Card(puddingCard)->showFace, 1) << "the pudding card turns up";
      // The loss is held back for 101 ticks, long enough for the pudding card to turn face up
      // before the outro starts.
      EXPECT_EQ(TicksIn(Pudding::FINISH_FAIL), pick.failTicks);
      EXPECT_FALSE(Card(puddingCard)->isFaceDown);
      EXPECT_EQ(game().MParticles->Count(), 0);
    }
    EXPECT_EQ(game().state, Pudding::FINISH);
    EXPECT_TRUE(game().OutroAnim->IsRunning());
    EXPECT_EQ(game().FinishSprite->image, pick.pudding ? game().welldone : game().finish);
    EXPECT_EQ(screen().Player.roundScore, before + pick.points);
    EXPECT_GT(TicksUntilClosed(game()), 0);
  }
}

TEST_F(PuddingTest, AShowAfterASkipDuringTheMovesStartsAFreshGameFadingInWithThePanel) {
  ASSERT_TRUE(TickUntil(Pudding::MOVE_CARDS));
  // The first three moves take 101 + 94 + 89 = 284 ticks, so the skip comes during the fourth,
  // with counters and speed away from their starting values.
  h.Ticks(300);
  ASSERT_GT(game().no_of_moves * 6 + game().moveCount, 1);
  ClickSkip(game());
  ASSERT_GT(TicksUntilClosed(game()), 0);
  const int before = screen().Player.roundScore;
  game().Show(1);
  EXPECT_EQ(game().state, Pudding::START);
  EXPECT_EQ(game().no_of_moves, 0);
  EXPECT_EQ(game().moveCount, 0);
  EXPECT_EQ(game().timerSpeed, 0.01f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Card(i)->x, kSlotX[i]);
  h.Ticks(10, true);
  const float alpha = game().GetMiniGameAlpha(1);
  EXPECT_LT(alpha, 1) << "still fading in";
  // Ten ticks are 50 ms into the fade-in. The cards must take the panel's alpha exactly, or they
  // would stand out against it.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Card(i)->Alpha, alpha);
  EXPECT_EQ(screen().Player.roundScore, before);
}

}  // namespace
