// The holiday puzzle: the board, the scramble, quarter turns in each game mode, the solve, the
// clock's end and the choice of picture.
#include <algorithm>
#include <set>
#include <vector>

#include "mini_game_fixture.h"
#include "minigames/mini_holiday_puzzle.h"
#include "platform/sound.h"
#include "platform/strings.h"
#include "platform/timing.h"

namespace {
using Puzzle = TMiniHolidayPuzzle;
// Exercises the holiday puzzle from the whole picture to its end. Show displays the picture in
// START, RANDOMROTATION spins each piece to a wrong angle, and PLAY takes clicks until all pieces
// rest upright or the clock runs out, which leads to FINISH. A click starts a quarter turn that
// lasts this many ticks, the tick of the click included. Most tests use ShowInMode to reach PLAY
// and SetAngles to replace the random scramble with known angles. The game mode decides whether an
// upright piece can still be turned.
constexpr int kTurnTicks = 51;

class PuzzleTest : public MiniGameTest {
 protected:
  // The game is not shown here, because a test may have to set the mode, seed, egg timer or level
  // first.
  void SetUp() override {
    EnterTable();
    Audio.Record = true;
    Audio.Events.clear();
  }
  void TearDown() override {
    Audio.Record = false;
    Audio.Events.clear();
  }
  TMiniHolidayPuzzle& game() { return MiniHolidayPuzzle; }
  PuzzlePiecePtr Piece(int i) { return game().puzzlePieces.ValueAtIndex(i); }
  bool TickUntil(int state, int limit = 1000) {
    for (int tick = 0; tick < limit && game().state != state; ++tick) h.Ticks(1);
    return game().state == state;
  }
  // Shown in that game mode and ticked until the pieces have spun to their wrong angles.
  void ShowInMode(int mode) {
    screen().Player.SaveData.gameMode = mode;
    game().Show(1);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(TickUntil(Puzzle::PLAY));
  }
  // Pieces put at rest at these angles (the rest keep theirs).
  void SetAngles(const std::vector<std::pair<int, float>>& angles) {
    for (auto [i, angle] : angles) {
      Piece(i)->Rotation = angle;
      // The flag has to agree with the angle, because it is the game's own record that a piece has
      // stood upright.
      Piece(i)->ok = angle == 0 ? 1 : 0;
    }
  }
  void AllUprightBut(int i, float angle) {
    for (int k = 0; k < 16; ++k) SetAngles({{k, k == i ? angle : 0.0f}});
  }
  void Click(int i) { ClickTick(Piece(i)->x, Piece(i)->y); }
  // A click and the ticks until its quarter turn has ended.
  void Turn(int i) {
    Click(i);
    // Click has already run the first tick of the turn, so 50 more complete the 51.
    h.Ticks(kTurnTicks - 1);
  }
  int Played(const std::string& name) const {
    return static_cast<int>(std::count_if(Audio.Events.begin(), Audio.Events.end(), [&](const SoundEvent& e) {
      return e.op == "play" && e.name == UpperCase(name);
    }));
  }
};

TEST_F(PuzzleTest, SixteenPiecesRowByRowShowTheirOwnSquareOfThePicture) {
  game().Show(1);
  ASSERT_EQ(game().puzzlePieces.Count(), 16);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    // Pieces run row by row: piece 6 is in column 2 of row 1, at x 335 + 236 = 571 and y 234 + 118
    // = 352, and shows the square of the picture at 236, 118.
    EXPECT_EQ(Piece(i)->x, 335 + 118 * (i % 4));
    EXPECT_EQ(Piece(i)->y, 234 + 118 * (i / 4));
    EXPECT_EQ(Piece(i)->ImageFrame, i);
    EXPECT_EQ(Piece(i)->w, 118);
    EXPECT_EQ(Piece(i)->image->FrameRect(i).x, 118 * (i % 4));
    EXPECT_EQ(Piece(i)->image->FrameRect(i).y, 118 * (i / 4));
  }
}

TEST_F(PuzzleTest, ThePictureShowsWholeThenNoPieceIsUprightWhenPlayStarts) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    SeedEngineRandom(seed);
    game().Show(1);
    // After 100 ticks the picture must still be whole, so the player has seen it before the
    // scramble.
    h.Ticks(100);
    ASSERT_EQ(game().state, Puzzle::START);
    for (const PuzzlePiecePtr& piece : game().puzzlePieces) EXPECT_EQ(piece->Rotation, 0);
    ASSERT_TRUE(TickUntil(Puzzle::PLAY));
    for (const PuzzlePiecePtr& piece : game().puzzlePieces) {
      EXPECT_TRUE(piece->Rotation == 90 || piece->Rotation == 180 || piece->Rotation == 270) << piece->Rotation;
      EXPECT_EQ(piece->ok, 0);
    }
    game().Hide();
    ASSERT_GT(TicksUntilClosed(game()), 0);
  }
}

TEST_F(PuzzleTest, EachClickTurnsAQuarterClockwiseUntilThePieceStandsUpright) {
  struct Case {
    float start;
    int clicks;
    float end;
    int ok;
  };
  ShowInMode(1);
  for (Case c : {Case{90, 1, 180, 0}, Case{90, 2, 270, 0}, Case{90, 3, 0, 1}, Case{180, 2, 0, 1}, Case{270, 1, 0, 1},
                 Case{270, 2, 0, 1} /* Casual: the second click finds it upright and refuses */}) {
    SCOPED_TRACE(testing::Message() << c.start << " x" << c.clicks);
    // Piece 6 is kept at 90, so the board stays unsolved and the game goes on when piece 5 reaches
    // 0.
    SetAngles({{5, c.start}, {6, 90}});
    for (int k = 0; k < c.clicks; ++k) Turn(5);
    EXPECT_EQ(Piece(5)->Rotation, c.end);
    EXPECT_EQ(Piece(5)->rotate, 0);
    EXPECT_EQ(Piece(5)->ok, c.ok);
  }
}

TEST_F(PuzzleTest, AQuarterTurnTakesFiftyOneTicksWhateverTheTickLength) {
  ShowInMode(1);
  for (float delta : {1.0f, 0.5f}) {
    SCOPED_TRACE(delta);
    SetAngles({{0, 90}});
    ClickAt(Piece(0)->x, Piece(0)->y);
    // Fifty ticks run here and the last one below. The length of a tick is halved in the second
    // round, but the number of ticks for a turn must stay the same.
    for (int tick = 1; tick < kTurnTicks; ++tick) {
      AdvanceVirtualClock(5.0 * delta);
      Game.RunTick(delta);
      // The button is let go after the first tick, so the press counts as one click.
      Game.Mouse.Release(1);
    }
    EXPECT_EQ(Piece(0)->rotate, 1) << "still turning after 50 ticks";
    EXPECT_GT(Piece(0)->Rotation, 170);
    AdvanceVirtualClock(5.0 * delta);
    Game.RunTick(delta);
    EXPECT_EQ(Piece(0)->rotate, 0);
    EXPECT_EQ(Piece(0)->Rotation, 180);
  }
}

TEST_F(PuzzleTest, FourTurnsBringAPieceBackToZeroNotThreeSixty) {
  ShowInMode(2);
  // Piece 1 at 90 keeps the game from being won when piece 0 is back at 0.
  SetAngles({{0, 0}, {1, 90}});
  for (float expected : {90.0f, 180.0f, 270.0f, 0.0f}) {
    Turn(0);
    // The fourth turn must store 0 itself, because upright is tested as an angle of 0 and 360
    // would not count.
    EXPECT_EQ(Piece(0)->Rotation, expected);
  }
  EXPECT_EQ(Played("slide"), 4) << "one slide for every turn";
}

TEST_F(PuzzleTest, CasualLeavesAnUprightPieceAloneNormalAndHardTurnIt) {
  struct Case {
    int mode;
    float after;
  };
  for (Case c : {Case{1, 0}, Case{2, 90}, Case{3, 90}}) {
    SCOPED_TRACE(c.mode);
    ShowInMode(c.mode);
    // Sounds of the opening and of earlier modes are dropped, so the slide count belongs to the
    // one turn below.
    Audio.Events.clear();
    SetAngles({{0, 0}, {1, 270}});
    Turn(0);
    EXPECT_EQ(Piece(0)->Rotation, c.after);
    // In modes 2 and 3 the flag stays 1 although the piece now stands at 90, so the flag alone
    // does not tell that a piece is upright.
    EXPECT_EQ(Piece(0)->ok, 1) << "upright once is remembered";
    EXPECT_EQ(Played("slide"), c.after == 0 ? 0 : 1);
    game().Hide();
    ASSERT_GT(TicksUntilClosed(game()), 0);
  }
}

TEST_F(PuzzleTest, AClickDuringATurnIsNotQueued) {
  ShowInMode(2);
  SetAngles({{0, 90}});
  Click(0);
  h.Ticks(10);
  Click(0);
  // The two clicks take a tick each and ten lie between them, so 51 - 12 = 39 more end the first
  // turn exactly.
  h.Ticks(kTurnTicks - 12);
  EXPECT_EQ(Piece(0)->rotate, 0);
  EXPECT_EQ(Piece(0)->Rotation, 180);
  h.Ticks(kTurnTicks + 10);
  EXPECT_EQ(Piece(0)->Rotation, 180) << "no second turn";
  EXPECT_EQ(Played("slide"), 1);
}

TEST_F(PuzzleTest, SolvedOnlyWhenAllSixteenStandUprightAtRest) {
  ShowInMode(2);
  const int before = screen().Player.roundScore;
  AllUprightBut(3, 270);
  h.Ticks(1);
  EXPECT_EQ(game().state, Puzzle::PLAY);
  Click(3);
  h.Ticks(20);
  Click(7);  // upright, and turned away again while piece 3 comes home
  // 1 + 20 + 1 + 29 = 51 ticks since the click on piece 3, which is home now, while piece 7 is 30
  // ticks into its turn.
  h.Ticks(kTurnTicks - 22);
  EXPECT_EQ(Piece(3)->Rotation, 0);
  EXPECT_EQ(Piece(7)->rotate, 1);
  EXPECT_EQ(game().state, Puzzle::PLAY) << "piece 7 is turning";
  h.Ticks(30);
  EXPECT_EQ(Piece(7)->Rotation, 90);
  EXPECT_EQ(game().state, Puzzle::PLAY);
  // Piece 7 goes from 90 over 180 to 270 with these two turns; only the third brings it to 0 and
  // wins in the tick it comes to rest.
  Turn(7);
  Turn(7);
  EXPECT_EQ(game().state, Puzzle::PLAY);
  EXPECT_EQ(Played("tada"), 0);
  Turn(7);
  EXPECT_EQ(game().state, Puzzle::FINISH);
  EXPECT_EQ(screen().Player.roundScore, before + 50);
  EXPECT_EQ(game().pointsThisShow, 50);
  EXPECT_EQ(Played("tada"), 1);
  EXPECT_EQ(game().FinishSprite->image, game().welldone);
  EXPECT_GT(TicksUntilClosed(game()), 0);
  EXPECT_EQ(screen().Player.roundScore, before + 50) << "scored once";
}

TEST_F(PuzzleTest, TheClockRunningOutEndsTheGameWithoutPointsEvenDuringTheOpening) {
  for (int state : {Puzzle::START, Puzzle::RANDOMROTATION, Puzzle::PLAY}) {
    SCOPED_TRACE(state);
    Audio.Events.clear();
    // The score is kept from round to round, so each loss is measured against its own start.
    const int before = screen().Player.roundScore;
    game().Show(1);
    h.Ticks(1);
    ASSERT_TRUE(TickUntil(state));
    game().clock->seconds = 0;
    // While the intro still runs the end waits for it rather than leaving the panel stuck.
    ASSERT_TRUE(TickUntil(Puzzle::FINISH, 300));
    EXPECT_EQ(game().FinishSprite->image, game().finish);
    EXPECT_EQ(Played("outoftime"), 1);
    EXPECT_GT(TicksUntilClosed(game()), 0);
    EXPECT_EQ(screen().Player.roundScore, before);
  }
}

TEST_F(PuzzleTest, TheClockStartsAtThirtySecondsAndFortyWithTheEggTimer) {
  for (auto [eggtimer, seconds] : {std::pair{0, 30}, std::pair{1, 40}}) {
    SCOPED_TRACE(eggtimer);
    screen().Player.SaveData.eggtimer = eggtimer;
    screen().Player.SaveData.eggTimerAmount = 10;
    game().Show(1);
    EXPECT_EQ(game().clock->seconds, seconds);
    game().Hide();
    ASSERT_GT(TicksUntilClosed(game()), 0);
  }
}

TEST_F(PuzzleTest, ThePictureIsDrawnFromOneToTheLevelAndNoFurtherThanThePicturesShipped) {
  ASSERT_EQ(Puzzle::ShippedPictures(), 25);
  struct Case {
    int level;
    int highest;
  };
  // Levels below 1 count as 1 and levels above 25 count as 25, so 0 and -3 give only picture 1 and
  // 99 gives the full range.
  for (Case c : {Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{7, 7}, Case{99, 25}}) {
    SCOPED_TRACE(c.level);
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      SeedEngineRandom(seed);
      seen.insert(Puzzle::ChoosePicture(c.level, 25));
    }
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), c.highest);
    // Lowest 1, highest and size equal to the top of the range together prove that there is no
    // gap.
    EXPECT_EQ(static_cast<int>(seen.size()), c.highest) << "every picture in range can come up";
  }
  // The load itself takes the player's level and shows a whole 4 x 4 picture.
  for (auto [level, highest] : {std::pair{0, 1}, std::pair{99, 25}}) {
    screen().Player.Level = level;
    game().Load();
    EXPECT_GE(game().picture, 1);
    EXPECT_LE(game().picture, highest);
    // Four squares of 118 make 472 on each side.
    EXPECT_EQ(game().img->w, 472);
    EXPECT_EQ(game().img->h, 472);
  }
}

}  // namespace
