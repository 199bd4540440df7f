// Falling snow with the engine generator seeded: how many flakes, where a new flake starts,
// when a flake is sent back up, the order of one tick's motion, the wind and the dry spells,
// and what is drawn.
#include "core/snow_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_ui_fixture.h"
#include "platform/random.h"
#include "support/debug_log_lines.h"

namespace {

// The members of the list and its flakes are set directly, so a test can start from an exact state
// instead of waiting for the snow to reach it.
class Snow : public GameUi {
 protected:
  TSnowList snow;
  void SetUp() override {
    GameUi::SetUp();
    // Loaded before any flake is made. The flakes' size and their frames 0 to 3 are relied on
    // below.
    images.LoadAnim("particles/snowParticles", 32, 32, 0, 4);
    SeedEngineRandom(2026);
    // One Move is then one whole tick: speeds are added once and timers drop by 1, which the
    // worked numbers below depend on.
    Delta = 1.0f;
  }
  TSnow& Flake(int i) { return *snow.arr[i]; }
  // A list of one flake in a known state and a wind that will not change for a while.
  void OneFlake(float x, float y, float dx, float dy, float wind) {
    // Must run before the assignments, since it draws its own wind, timer and flake values and
    // would overwrite them.
    snow.CreateSnow(1);
    snow.windSpeed = wind;
    snow.timer = 1000;
    TSnow& f = Flake(0);
    f.x = x;
    f.y = y;
    f.dx = dx;
    f.dy = dy;
    f.RotationSpeed = 0;
  }
};

TEST_F(Snow, CreateSnowKeepsAtMostEightHundredFlakesSpreadOverTheScreen) {
  // More than the limit is asked for, and the count is cut down to MAX_SNOW without an error. The
  // smaller list at the end keeps the 100 it asked for.
  snow.CreateSnow(1000);
  EXPECT_EQ(snow.noOfSnowFlakes, TSnowList::MAX_SNOW);
  EXPECT_EQ(snow.alwaysSnow, 1);
  EXPECT_EQ(snow.snowOn, 1);
  EXPECT_GE(snow.windSpeed, -1.0f);
  EXPECT_LT(snow.windSpeed, 1.0f);
  EXPECT_GE(snow.timer, 1000.0f);
  EXPECT_LE(snow.timer, 2000.0f);
  EXPECT_GE(snow.snowingTimer, 6000.0f);
  EXPECT_LE(snow.snowingTimer, 12000.0f);
  for (int i = 0; i < snow.noOfSnowFlakes; ++i) {
    const TSnow& f = Flake(i);
    // A new flake drifts at a quarter of the wind and spins at five times its drift.
    EXPECT_FLOAT_EQ(f.dx, snow.windSpeed / 4);
    EXPECT_FLOAT_EQ(f.RotationSpeed, f.dx * 5);
    EXPECT_EQ(f.y, static_cast<float>(static_cast<int>(f.y)));
    EXPECT_GE(f.y, 0.0f);
    EXPECT_LE(f.y, 768.0f);
    // Reset's own fall speed plus what the flake gained on its way down to y.
    const float ownSpeed = f.dy - TSnow::kGravity * f.y;
    // The small margin allows for float rounding when the gained speed is subtracted again.
    EXPECT_GE(ownSpeed, 0.1f - 1e-5f);
    EXPECT_LT(ownSpeed, 0.75f + 1e-5f);
  }
  TSnowList few;
  few.CreateSnow(100);
  EXPECT_EQ(few.noOfSnowFlakes, 100);
}

TEST_F(Snow, AResetFlakeStartsAboveTheScreenWithinItsRanges) {
  snow.CreateSnow(200);
  for (int i = 0; i < snow.noOfSnowFlakes; ++i) {
    TSnow& f = Flake(i);
    // Set by hand to show that Reset keeps the drift and works the spin out from it: 0.4 * 5 = 2.
    f.dx = 0.4f;
    f.Reset();
    EXPECT_EQ(f.y, -static_cast<float>(f.h));
    // The start may lie a full screen width to either side of the 1024-wide screen, so drifting
    // flakes can still come into view from beyond its edges.
    EXPECT_GE(f.x, -1024.0f);
    EXPECT_LE(f.x, 2048.0f);
    EXPECT_EQ(f.x, static_cast<float>(static_cast<int>(f.x)));
    EXPECT_GE(f.dy, 0.1f);
    EXPECT_LT(f.dy, 0.75f);
    EXPECT_FLOAT_EQ(f.RotationSpeed, 2.0f);
    EXPECT_GT(f.Rotation, 0.0f);
    EXPECT_LE(f.Rotation, 360.0f);
    EXPECT_GE(f.ScaleX, 0.66f);
    EXPECT_LT(f.ScaleX, 1.0f);
    EXPECT_EQ(f.ScaleX, f.ScaleY);
    EXPECT_FLOAT_EQ(f.ss, 0.001f);
    EXPECT_GE(f.Alpha, 0.5f);
    EXPECT_LT(f.Alpha, 1.0f);
    EXPECT_GE(f.ImageFrame, 0);
    EXPECT_LE(f.ImageFrame, 3);
  }
}

TEST_F(Snow, AFlakeIsSentBackUpOnlyOnceItHasLeftTheArea) {
  snow.CreateSnow(1);
  TSnow& f = Flake(0);
  // Half a flake below the screen, the last place where part of it could still show. The limits
  // themselves count as inside: x = 2048 stays and 2049 is sent back.
  const float bottom = 768 + f.h / 2.0f;
  struct Case {
    float x, y;
    int stopSnowing;
    bool reset;
  };
  for (const Case& c : {Case{100, bottom, 0, false}, Case{100, bottom + 0.5f, 0, true}, Case{2048, 100, 0, false},
                        Case{2049, 100, 0, true}, Case{-1024, 100, 0, false}, Case{-1025, 100, 0, true},
                        Case{100, bottom + 50, 1, false}, Case{-2000, 100, 1, false}}) {
    f.x = c.x;
    f.y = c.y;
    // With stopSnowing set, a flake that has left is not sent back, which is how a dry spell
    // empties the screen.
    f.stopSnowing = c.stopSnowing;
    f.BoundsCheckAndDelete();
    // No case starts at y = -h, so finding the flake there means Reset ran.
    EXPECT_EQ(f.y == -static_cast<float>(f.h), c.reset) << c.x << ", " << c.y << " stop " << c.stopSnowing;
  }
}

TEST_F(Snow, OneTickMovesThenTurnsSpinAndDriftTowardTheWind) {
  OneFlake(100, 200, 0.0f, 0.3f, 0.5f);
  snow.Move();
  TSnow& f = Flake(0);
  EXPECT_FLOAT_EQ(f.x, 100.0f);
  // The position moves by the old fall speed and gravity is added afterwards; the other order
  // would put y a little lower.
  EXPECT_FLOAT_EQ(f.y, 200.3f);
  EXPECT_FLOAT_EQ(f.dy, 0.3f + TSnow::kGravity);
  // 0 * 2 < 0.5 raises the spin to 0.2; 0.4 is not above 0.5, so it stays.
  EXPECT_FLOAT_EQ(f.RotationSpeed, 0.2f);
  EXPECT_FLOAT_EQ(f.dx, f.ss);
  // Half the wind lies between two spin steps: the spin rocks about it.
  snow.Move();
  // 0.2 * 2 is below 0.5, so the spin rises to 0.4; then 0.4 * 2 is above 0.5 and it drops back to
  // 0.2 within the same tick. Both checks run every tick, the raising one first.
  EXPECT_FLOAT_EQ(f.RotationSpeed, 0.2f);
  OneFlake(100, 200, 0.8f, 0.3f, -0.5f);
  snow.Move();
  // Fetched afresh, because CreateSnow ran again after f was bound.
  EXPECT_FLOAT_EQ(Flake(0).RotationSpeed, -0.2f);
  EXPECT_FLOAT_EQ(Flake(0).dx, 0.8f - Flake(0).ss);
}

TEST_F(Snow, TheWindChangesWhenItsTimerHasRunOut) {
  snow.CreateSnow(10);
  snow.windSpeed = 5;  // outside the drawn range, so a change shows
  // Two ticks take the timer to 0 with the wind untouched; the third finds it run out and draws
  // both a new wind and a new time.
  snow.timer = 2;
  snow.Move();
  snow.Move();
  EXPECT_EQ(snow.windSpeed, 5.0f);
  EXPECT_EQ(snow.timer, 0.0f);
  snow.Move();
  EXPECT_LT(snow.windSpeed, 1.0f);
  EXPECT_GE(snow.timer, 1000.0f);
  EXPECT_LE(snow.timer, 2000.0f);
}

TEST_F(Snow, AListWithDrySpellsStopsAndStartsInTurn) {
  snow.CreateSnow(100);
  // CreateSnow sets alwaysSnow, which rules out dry spells, so it is cleared only afterwards.
  snow.alwaysSnow = 0;
  snow.snowing = 1;
  snow.snowingTimer = 0;
  EXPECT_EQ(DebugLogLinesOf([&] { snow.Move(); }), (std::vector<std::string>{"Stopping snowing..."}));
  EXPECT_EQ(snow.snowing, 0);
  EXPECT_GE(snow.snowingTimer, 6000.0f);
  for (int i = 0; i < snow.noOfSnowFlakes; ++i) EXPECT_EQ(Flake(i).stopSnowing, 1);
  // Dry: the flakes fall out and stay out.
  for (int t = 0; t < 6000; ++t) {
    // Topped up on every tick, or the dry spell would end before the slowest flakes had fallen
    // out.
    snow.snowingTimer = 100;
    snow.Move();
  }
  EXPECT_EQ(snow.VisibleFlakes(), 0);
  snow.snowingTimer = 0;
  EXPECT_EQ(DebugLogLinesOf([&] { snow.Move(); }), (std::vector<std::string>{"Starting snowing..."}));
  EXPECT_EQ(snow.snowing, 1);
  for (int i = 0; i < snow.noOfSnowFlakes; ++i) {
    EXPECT_EQ(Flake(i).stopSnowing, 0);
    EXPECT_LE(Flake(i).y, 1.0f) << "every flake comes back from above";
    // The flakes return spread over about one screen height above the top, so they do not all
    // arrive in one row.
    EXPECT_GE(Flake(i).y, -769.0f);
  }
  // An always-snowing list never has a dry spell.
  TSnowList always;
  always.CreateSnow(10);
  always.snowingTimer = 0;
  always.snowing = 1;
  always.Move();
  EXPECT_EQ(always.snowing, 1);
}

TEST_F(Snow, TheSnowNeverMovesTheDealsGenerator) {
  SeedEngineRandom(99);
  // The first two numbers after seed 99 serve as the reference. Had the snow drawn even once from
  // this generator, the same seed would give other numbers at the end.
  const int first = RandomInt(0, 1 << 30), second = RandomInt(0, 1 << 30);
  SeedEngineRandom(99);
  snow.CreateSnow(800);
  // Makes the wind change during the run, so that its draw is covered too.
  snow.timer = 0;
  for (int t = 0; t < 200; ++t) snow.Move();
  EXPECT_EQ(RandomInt(0, 1 << 30), first);
  EXPECT_EQ(RandomInt(0, 1 << 30), second);
}

TEST_F(Snow, ASwitchedOffListNeitherMovesNorDraws) {
  snow.CreateSnow(50);
  snow.snowOn = 0;
  const float timer = snow.timer, y = Flake(0).y;
  snow.Move();
  EXPECT_EQ(snow.timer, timer);
  EXPECT_EQ(Flake(0).y, y);
  h.draws.clear();
  snow.Draw();
  EXPECT_TRUE(h.draws.empty());
  // The flakes are still in the list, but a switched-off list counts none as visible.
  EXPECT_EQ(snow.VisibleFlakes(), 0);
}

TEST_F(Snow, OnlyFlakesInsideTheVisibleAreaAreDrawn) {
  snow.CreateSnow(5);
  const float half = Flake(0).w / 2.0f;
  // x is the flake's middle. At -half or 1024 + half it only touches the edge and is left out; one
  // pixel further in, a strip shows and it is drawn.
  const float xs[] = {-half + 1, -half, 512, 1024 + half - 1, 1024 + half};
  for (int i = 0; i < 5; ++i) {
    Flake(i).x = xs[i];
    Flake(i).y = 300;
  }
  h.draws.clear();
  snow.Draw();
  std::vector<float> drawn;
  for (const DrawRecord& r : h.draws) drawn.push_back(r.x);
  // The exact comparison also fixes the order: flakes are drawn as they stand in the list.
  EXPECT_EQ(drawn, (std::vector<float>{-half + 1, 512, 1024 + half - 1}));
  EXPECT_EQ(snow.VisibleFlakes(), 3);
}

}  // namespace
