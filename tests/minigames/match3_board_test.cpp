// The match-3 board from fixed seeds and laid-out grids: generation, lines, swaps, falls,
// scoring, the hint and the reshuffle when no move is left.
#include <numeric>

#include "mini_game_fixture.h"
#include "minigames/animation_calc.h"
#include "minigames/mini_match3.h"
#include "platform/image_bank.h"

namespace {
using M3 = TMiniMatch3;

// Tests drive the level in two ways: clicks and ticks through the table's loop, or direct calls
// and a hand-set state that start the state machine midway. Lay replaces the seeded board, so each
// expectation can be worked out from the rows.
class Match3Test : public MiniGameTest {
 protected:
  void SetUp() override {
    EnterTable();
    ShowAndPlay(MiniMatch3);
  }
  // Looked up on each call, so a test holds no reference to a level across ticks that may replace
  // it.
  TMatch3Level& level() { return *MiniMatch3.level; }
  // Rows of kinds, top first; 0 leaves a cell null.
  void Lay(const std::vector<std::vector<int>>& rows) {
    // Rows are indexed [y][x] but the grid takes (x, y). The lookups are unchecked, so a layout
    // must have five rows of five kinds.
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x) {
        const int kind = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
        level().lollyGrid.SetItem(x, y, TLolly::Create(kind, ImageBank.Find("m3_" + std::to_string(kind)), 0));
      }
  }
  // Dereferences the cell, so it must not be null; a removed sweet that is not yet refilled reads
  // as -1.
  int Kind(int x, int y) { return level().lollyGrid.GetItem(x, y)->typ; }
  // Replaces the whole list. The map iterates in ascending kind, so {{3, 3}, {5, 6}, {6, 9}} gets
  // ry 0, 1 and 2 under the keys "3", "5" and "6".
  void Require(std::map<int, int> amounts) {
    int i = 0;
    level().requiredList.clear();
    for (auto [kind, amount] : amounts) {
      LollyPtr lolly = TLolly::Create(kind, ImageBank.Find("m3_" + std::to_string(kind)), amount);
      lolly->ry = static_cast<float>(i++);
      level().requiredList[std::to_string(kind)] = lolly;
    }
  }
  // The swap at (1,0)/(1,1) that collects the only sweets still required.
  void SwapInTheLastThrees() {
    // The swap turns row 1 from 3 4 3 3 6 into 3 3 3 3 6, enough to bring the single requirement
    // of three down to 0.
    Lay(kOneMove);
    level().EndAnimations();
    Require({{3, 3}});
    ClickCell(1, 0);
    ClickCell(1, 1);
  }
  // The state is tested before each tick: no tick runs if it already holds, and the loop stops on
  // the tick that reaches it. A state entered and left within one tick goes unseen.
  bool TickUntil(int state, int limit = 2000) {
    for (int tick = 0; tick < limit && MiniMatch3.state != state; ++tick) h.Ticks(1);
    return MiniMatch3.state == state;
  }
  // Cells are 80 pixels square and the click lands in the middle: cell (1, 0) is hit at offsetX +
  // 120, offsetY + 40.
  void ClickCell(int x, int y) { ClickTick(level().offsetX + 80.f * x + 40, level().offsetY + 80.f * y + 40); }

  // No line, and a move only at column 1 row 0 (the 3 there swaps down into a row of 3s).
  const std::vector<std::vector<int>> kOneMove = {
      {1, 3, 2, 4, 5}, {3, 4, 3, 3, 6}, {5, 6, 5, 1, 2}, {2, 1, 6, 4, 1}, {4, 5, 2, 6, 5}};
};

TEST_F(Match3Test, GeneratedBoardsHaveNoLineAndAtLeastOneMove) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SeedEngineRandom(seed);
    auto board = TMatch3Level::Create(1);
    EXPECT_TRUE(board->CheckMatch().empty()) << seed;
    EXPECT_FALSE(board->MovesAvailable().empty()) << seed;
    for (int x = 0; x < 5; ++x)
      for (int y = 0; y < 5; ++y) {
        const LollyPtr& l = board->lollyGrid.GetItem(x, y);
        // Sweets start above the board and destY is the distance to fall, not a row: one for row 3
        // starting at -4 has destY 7.
        EXPECT_TRUE(l->origY >= -6 && l->origY <= -2) << seed;
        EXPECT_EQ(l->origY + l->destY, y);
      }
    EXPECT_FALSE(board->lollyGrid.GetItem(5, 0)) << "the extra columns stay null";
  }
}

TEST_F(Match3Test, LinesAreListedAsTriplesWithSharedCellsTwice) {
  struct Case {
    std::vector<std::vector<int>> rows;
    size_t entries;
  };
  // A run of n cells holds n - 2 triples, so four in a row give 6 entries and five give 9. The row
  // and column sharing a corner give 3 + 3, and equal kinds touching only diagonally give none.
  for (const Case& c :
       {Case{{{1, 1, 1, 1, 2}, {2, 3, 2, 3, 4}, {3, 4, 5, 6, 5}, {4, 5, 6, 2, 6}, {5, 6, 2, 4, 3}}, 6},
        Case{{{1, 1, 1, 1, 1}, {2, 3, 2, 3, 4}, {3, 4, 5, 6, 5}, {4, 5, 6, 2, 6}, {5, 6, 2, 4, 3}}, 9},
        Case{{{1, 1, 1, 4, 2}, {1, 3, 2, 3, 4}, {1, 4, 5, 6, 5}, {4, 5, 6, 2, 6}, {5, 6, 2, 4, 3}}, 6},
        Case{{{1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {3, 4, 5, 6, 3}, {4, 5, 6, 2, 6}, {5, 6, 2, 4, 3}}, 0}}) {
    Lay(c.rows);
    EXPECT_EQ(level().CheckMatch().size(), c.entries);
  }
}

TEST_F(Match3Test, OnlyANeighbourThatMakesALineIsASwap) {
  Lay(kOneMove);
  level().selectedLolly = {1, 0};
  EXPECT_EQ(level().CheckClickedSquare(2, 1), 0) << "diagonal";
  EXPECT_EQ(level().CheckClickedSquare(1, 2), 0) << "two apart";
  // Result 2 leaves the state alone when called directly; through a real click the same pair goes
  // on to GEMS_SWAPPING_FALSE_1.
  EXPECT_EQ(level().CheckClickedSquare(0, 0), 2) << "a neighbour without a line";
  EXPECT_EQ(MiniMatch3.state, M3::WAITING);
  EXPECT_EQ(level().CheckClickedSquare(1, 1), 1);
  EXPECT_EQ(MiniMatch3.state, M3::GEMS_SWAPPING);
  EXPECT_EQ(Kind(1, 0), 3) << "the real board is swapped only when the slide ends";
  // Two swaps work, (1,0) with (1,1) and (0,1) with (1,1). Each is listed from both of its ends,
  // which is why (1,1) appears twice.
  EXPECT_EQ(level().MovesAvailable(), (std::vector<TMatch3Coord>{{0, 1}, {1, 0}, {1, 1}, {1, 1}}))
      << "a cell once for each direction that works, columns first";
}

TEST_F(Match3Test, ASwapRemovesScoresAndRefillsEveryColumn) {
  Lay(kOneMove);
  level().EndAnimations();
  // Kinds 5 and 6 stay unmet, so collecting the 3s does not win the game in the middle of the
  // test.
  Require({{3, 3}, {5, 6}, {6, 9}});
  const int before = screen().Player.roundScore;
  ClickCell(1, 0);
  EXPECT_EQ(MiniMatch3.state, M3::GEM_CLICKED);
  ClickCell(1, 1);
  ASSERT_EQ(MiniMatch3.state, M3::GEMS_SWAPPING);
  ASSERT_TRUE(TickUntil(M3::GEMS_FADING));
  // The score is already counted when the fade begins: the row of four is 6 entries at 10 points,
  // plus 50 for completing the requirement.
  EXPECT_EQ(screen().Player.roundScore, before + 60 + 50) << "the swap made a row of four 3s";
  EXPECT_EQ(level().requiredList["3"]->amount, 0);
  ASSERT_TRUE(TickUntil(M3::GEMS_FALLING));
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) EXPECT_NE(Kind(x, y), -1) << x << "," << y;
  EXPECT_EQ(Kind(1, 1), 4) << "the 4 above fell by one row";
  EXPECT_EQ(Kind(0, 1), 1);
  // The refill for the top cell has one row to fall, as only one sweet left column 0.
  EXPECT_EQ(level().lollyGrid.GetItem(0, 0)->destY, 1);
}

TEST_F(Match3Test, ARequirementNeverGoesBelowZeroAndACompletedKindEarnsNoBonus) {
  Lay({{1, 1, 1, 1, 2}, {2, 3, 2, 3, 4}, {3, 4, 5, 6, 5}, {4, 5, 6, 2, 6}, {5, 6, 2, 4, 3}});
  Require({{1, 3}, {2, 3}, {4, 3}});
  const int before = screen().Player.roundScore;
  level().matchedLollies = level().CheckMatch();
  level().CalcScore();
  EXPECT_EQ(screen().Player.roundScore, before + 60 + 50) << "a line of four counts six";
  EXPECT_EQ(level().requiredList["1"]->amount, 0);
  // Scores the same matches again: 60 for the entries but no second 50, since the amount was
  // already 0, making 170 in all.
  level().CalcScore();
  EXPECT_EQ(screen().Player.roundScore, before + 110 + 60);
}

TEST_F(Match3Test, ARefusedSwapSlidesBackAndLeavesTheBoard) {
  Lay(kOneMove);
  level().EndAnimations();
  ClickCell(1, 0);
  ClickCell(0, 0);
  EXPECT_EQ(MiniMatch3.state, M3::GEMS_SWAPPING_FALSE_1);
  ASSERT_TRUE(TickUntil(M3::WAITING));
  EXPECT_EQ(Kind(0, 0), 1);
  EXPECT_EQ(Kind(1, 0), 3);
}

TEST_F(Match3Test, ClickingTheSelectedSweetDeselectsItForAMoment) {
  Lay(kOneMove);
  ClickCell(2, 2);
  ASSERT_EQ(MiniMatch3.state, M3::GEM_CLICKED);
  ClickCell(2, 2);
  EXPECT_EQ(MiniMatch3.state, M3::UNCLICKED_GEM);
  // The state must outlast 20 ticks and be over by the 22nd; the exact tick between is left open.
  h.Ticks(20);
  EXPECT_EQ(MiniMatch3.state, M3::UNCLICKED_GEM);
  h.Ticks(2);
  EXPECT_EQ(MiniMatch3.state, M3::WAITING);
  ClickCell(0, 4);
  ClickCell(3, 0);
  h.Ticks(1);
  EXPECT_EQ(MiniMatch3.state, M3::WAITING) << "a distant sweet drops the selection";
}

TEST_F(Match3Test, AfterSixIdleSecondsTheFirstWorkingCellIsHinted) {
  Lay(kOneMove);
  level().EndAnimations();
  // Plenty of time on the clock, so that the game cannot end while the test idles.
  MiniMatch3.clock->seconds = 100;
  MiniMatch3.hintTimer = 0;
  // 1200 ticks for six seconds is 5 ms a tick. The hint needs more than the full wait, so it comes
  // on tick 1201.
  h.Ticks(1200);
  EXPECT_EQ(MiniMatch3.state, M3::WAITING);
  h.Ticks(1);
  EXPECT_EQ(MiniMatch3.state, M3::SHOW_HINT);
  // The first entry of MovesAvailable, which goes through column 0 before column 1.
  EXPECT_EQ(level().hintCoord, (TMatch3Coord{0, 1}));
  ASSERT_TRUE(TickUntil(M3::WAITING));
}

TEST_F(Match3Test, ABoardWithoutMovesAfterAFallIsClearedAndReplacedKeepingTheRequirements) {
  // Diagonal stripes of six kinds: no swap makes a line.
  Lay({{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {3, 4, 5, 6, 1}, {4, 5, 6, 1, 2}, {5, 6, 1, 2, 3}});
  level().EndAnimations();
  ASSERT_TRUE(level().MovesAvailable().empty());
  Require({{1, 9}, {2, 9}, {3, 9}});
  MiniMatch3.clock->seconds = 100;
  // The search for a remaining move comes at the end of a fall, so the test enters that state by
  // hand instead of playing a swap, which this board does not allow.
  MiniMatch3.state = M3::GEMS_FALLING;
  level().animationStep = 0;
  ASSERT_TRUE(TickUntil(M3::CLEAR_BOARD, 60));
  // Eight rows carry even the top row past the last one, row 4.
  EXPECT_EQ(level().lollyGrid.GetItem(0, 0)->destY, 8) << "the whole board drops away";
  ASSERT_TRUE(TickUntil(M3::INIT_GEMS, 200));
  EXPECT_TRUE(level().CheckMatch().empty());
  EXPECT_FALSE(level().MovesAvailable().empty());
  EXPECT_EQ(level().requiredList["1"]->amount, 9);
  ASSERT_TRUE(TickUntil(M3::WAITING, 200));
}

TEST_F(Match3Test, ACascadeScoresWithoutInput) {
  // Removing the 3s of row 1 drops the 2 above onto the two below it: a new line by itself.
  Lay({{2, 4, 5, 6, 1}, {3, 3, 3, 4, 5}, {2, 1, 6, 5, 6}, {2, 5, 4, 6, 1}, {1, 6, 5, 4, 2}});
  level().EndAnimations();
  Require({{4, 9}, {5, 9}, {6, 9}});
  // Entering at the fade skips the swap that would have filled this list, so the row of 3s to
  // remove is set here.
  level().matchedLollies = level().CheckMatch();
  MiniMatch3.clock->seconds = 100;
  MiniMatch3.state = M3::GEMS_FADING;
  level().animationStep = 0;
  const int before = screen().Player.roundScore;
  ASSERT_TRUE(TickUntil(M3::GEMS_FALLING, 60));
  ASSERT_TRUE(TickUntil(M3::GEMS_FADING, 60)) << "the 2s fell into a line";
  EXPECT_TRUE(level().matchedLollies.Matched(0, 1) && level().matchedLollies.Matched(0, 3));
  // The three 2s are worth 30. New sweets may form further lines in the same fall, hence at least.
  EXPECT_GE(screen().Player.roundScore, before + 30);
}

TEST_F(Match3Test, WonOnceTheRequirementsAreMetAndTheBoardWaits) {
  SwapInTheLastThrees();
  ASSERT_TRUE(TickUntil(M3::GEMS_FADING));
  EXPECT_EQ(MiniMatch3.complete, 0) << "not while the board moves";
  // The win waits for the board to come to rest, so the loop leaves room for the fall and any
  // cascade.
  for (int tick = 0; tick < 400 && !MiniMatch3.complete; ++tick) h.Ticks(1);
  EXPECT_EQ(MiniMatch3.complete, 1);
  EXPECT_EQ(MiniMatch3.FinishSprite->image, MiniMatch3.welldone);
}

TEST_F(Match3Test, TimeUpLosesEvenWithTheLastRequirementMetMidFall) {
  SwapInTheLastThrees();
  ASSERT_TRUE(TickUntil(M3::GEMS_FADING));
  // The requirement is already at 0 here, but the win is not granted while the board moves, so the
  // clock running out decides first.
  MiniMatch3.clock->seconds = 0;
  h.Ticks(1);
  EXPECT_EQ(MiniMatch3.complete, 1);
  EXPECT_EQ(MiniMatch3.FinishSprite->image, MiniMatch3.finish);
}

TEST_F(Match3Test, EasingsMeetTheirEnds) {
  struct Case {
    float (*ease)(float, float, float, float);
    float mid;
  };
  // Arguments are time, start, change and duration. Halfway, the quadratic ease-in has covered a
  // quarter of 10 and the ease-out three quarters, while the symmetric in-out curves are at 5.
  for (Case c : {Case{TAnimationCalc::EaseLinear, 5}, Case{TAnimationCalc::EaseInQuad, 2.5f},
                 Case{TAnimationCalc::EaseOutQuad, 7.5f}, Case{TAnimationCalc::EaseInOutQuad, 5},
                 Case{TAnimationCalc::EaseInOutCubic, 5}, Case{TAnimationCalc::EaseInOutQuart, 5},
                 Case{TAnimationCalc::EaseOutBounce, 7.65625f}}) {
    EXPECT_NEAR(c.ease(0, 0, 10, 100), 0, 1e-4);
    EXPECT_NEAR(c.ease(50, 0, 10, 100), c.mid, 1e-4);
    EXPECT_NEAR(c.ease(100, 0, 10, 100), 10, 1e-4);
  }
  // Above the end value of 1 at half time, as this curve overshoots before it settles.
  EXPECT_NEAR(TAnimationCalc::EaseOutBack(50, 0, 1, 100), 1.0375f, 1e-5);
}

}  // namespace
