// Phased timers: when phases end, what Manage answers afterwards, Start against Reset, ratios,
// and tick counts under 32-bit accumulation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation.h"
#include "support/headless_game.h"
#include "support/tick_screen.h"

namespace {

// Drives phased timers through headless game ticks and compares the ticks in which Manage answers
// 1 with expected lists. The fixture's Run starts an animation, hooks Manage into the screen's
// step callback and returns those ticks counted from 1. A tick takes 5 ms off a phase, so 500 ms
// is 100 ticks. Table cases cover the phase modes, and the later tests write or read the counter
// directly to pin down Start, Reset, Stop, Clear and the ratios.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int t = from; t <= to; ++t) v.push_back(t);
  return v;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct PhaseCase {
  std::string what;
  std::vector<float> phasesMs;
  int leaveActive, reverse, cycle, pingPong;
  int ticks;
  // Counted from the start of the run, so the first tick is 1, not 0.
  std::vector<int> endTicks;  // ticks in which Manage answered 1
  int active, finished;       // afterwards
};

class Animation : public ::testing::Test {
 protected:
  HeadlessGame h;
  TickScreen screen;

  // Starts the animation and notes the ticks in which Manage answers 1.
  std::vector<int> Run(const AnimationPtr& anim, int ticks) {
    std::vector<int> ends;
    anim->Start();
    // The screen's tick count carries over between runs in one test, so each run subtracts its own
    // starting point.
    const int before = screen.tick;
    screen.step = [&](int t) {
      if (anim->Manage()) ends.push_back(t - before);
    };
    h.Ticks(ticks);
    // The callback holds references to locals of this call, so it must be cleared before returning
    // or a later tick would use dead variables.
    screen.step = nullptr;
    return ends;
  }
};

TEST_F(Animation, PhasesEndAtTheirTickCounts) {
  // Ping-pong replays the phases in opposite order: 100 and 50 ticks forward end at 100 and 150,
  // then 50 and 100 back end at 200 and 300. With cycle on, the next forward pass adds 400 and
  // 450.
  const PhaseCase cases[] = {
      {"one phase of 500 ms is 100 ticks", {500}, 0, 0, 0, 0, 130, {100}, 0, 1},
      {"phases follow without carry-over", {500, 250}, 0, 0, 0, 0, 200, {100, 150}, 0, 1},
      {"left active it answers every tick once finished",
       {500, 250},
       1,
       0,
       0,
       0,
       160,
       Join({100}, Range(150, 160)),
       1,
       1},
      {"reversed runs the same ticks", {500, 250}, 0, 1, 0, 0, 200, {100, 150}, 0, 1},
      {"cycle starts again from phase 0", {500, 250}, 0, 0, 1, 0, 320, {100, 150, 250, 300}, 1, 0},
      {"ping-pong runs back and finishes home", {500, 250}, 0, 0, 0, 1, 350, {100, 150, 200, 300}, 0, 1},
      {"ping-pong with cycle keeps turning", {500, 250}, 0, 0, 1, 1, 450, {100, 150, 200, 300, 400, 450}, 1, 0},
      {"a fraction of a tick ends in the first tick", {1}, 0, 0, 0, 0, 5, {1}, 0, 1},
      {"1.4 ticks end in the second tick", {7}, 0, 0, 0, 0, 5, {2}, 0, 1},
  };
  for (const PhaseCase& c : cases) {
    // Create takes the first phase itself, so every case needs at least one length; the loop below
    // adds only the rest.
    AnimationPtr anim = TAnimation::Create(c.phasesMs[0], c.leaveActive, c.reverse, c.cycle, c.pingPong);
    for (size_t i = 1; i < c.phasesMs.size(); ++i) anim->AddPhase(c.phasesMs[i]);
    EXPECT_EQ(Run(anim, c.ticks), c.endTicks) << c.what;
    EXPECT_EQ(anim->Active, c.active) << c.what;
    EXPECT_EQ(anim->Finished, c.finished) << c.what;
  }
}

TEST_F(Animation, CountsInThirtyTwoBitFloats) {
  // 100 ticks less 0.1f a tick first reach 0 on update 1001: the float count runs one longer
  // than the exact one would.
  AnimationPtr anim = TAnimation::Create(500);
  anim->Start();
  int updates = 0;
  screen.step = [&](int) {
    ++updates;
    if (anim->Manage()) screen.step = nullptr;
  };
  // The callback clears itself when the phase ends, which stops the loop; the limit of 1100 makes
  // a timer that never ends fail instead of hang.
  for (int i = 0; i < 1100 && screen.step; ++i) Game.RunTick(0.1f);
  EXPECT_EQ(updates, 1001);
}

TEST_F(Animation, ACountOrLengthWrittenByTheOwnerIsWhatRuns) {
  AnimationPtr anim = TAnimation::Create(200);
  anim->AddPhase(100);
  // Phases holds ticks, not milliseconds: 50 ms at 5 ms a tick is 10.
  anim->Phases[1] = 50 / 5.0f;  // an owner shortens a later phase before it begins
  anim->Start();
  anim->Counter = 10;  // and sets the time left of the running one
  // Run calls Start again, which leaves the running count of 10 alone. The first phase ends at
  // tick 10 and the shortened one 10 ticks later, at 20.
  EXPECT_EQ(Run(anim, 40), (std::vector<int>{10, 20}));
}

TEST_F(Animation, StartLeavesARunningAnimationAloneAndResetDoesNot) {
  AnimationPtr anim = TAnimation::Create(500, 1);
  anim->Start();
  // The Start inside Run changes nothing here either, so 40 of the 100 ticks are used and 60
  // remain.
  Run(anim, 40);
  anim->Start();
  EXPECT_FLOAT_EQ(anim->Counter, 60.0f) << "a running animation is not restarted";
  anim->Reset();
  EXPECT_FLOAT_EQ(anim->Counter, 100.0f);

  Run(anim, 100);
  ASSERT_EQ(anim->Finished, 1);
  ASSERT_EQ(anim->Active, 1) << "left active on its last phase";
  EXPECT_FALSE(anim->IsRunning());
  anim->Start();
  EXPECT_TRUE(anim->IsRunning()) << "a finished one starts again";
  EXPECT_FLOAT_EQ(anim->Counter, 100.0f);

  anim->Stop();
  EXPECT_EQ(Run(anim, 100), std::vector<int>{100}) << "Start after Stop runs from full length";
}

TEST_F(Animation, ClearMakesItInactiveAndStartableAgain) {
  AnimationPtr anim = TAnimation::Create(100, 1);
  Run(anim, 30);
  ASSERT_EQ(anim->Finished, 1);
  anim->Clear();
  EXPECT_EQ(anim->Active, 0);
  EXPECT_EQ(anim->Finished, 0);
  EXPECT_EQ(anim->CurrentPhase, 0);
  EXPECT_FLOAT_EQ(anim->Counter, 0.0f);
  // Before Clear, this left-active animation would have answered 1 on every call; now it answers 0
  // until started.
  EXPECT_EQ(anim->Manage(), 0);
  EXPECT_EQ(Run(anim, 20), std::vector<int>{20});
}

struct RatioCase {
  int reverse;
  int ticks;
  float ratio, inv, sine, invSine;
};

TEST_F(Animation, RatiosFollowTheCounter) {
  const RatioCase cases[] = {
      {0, 0, 1.0f, 0.0f, 1.0f, 0.0f},
      {0, 25, 0.75f, 0.25f, 0.9238795f, 0.3826834f},
      {0, 50, 0.5f, 0.5f, 0.7071068f, 0.7071068f},
      {1, 25, 0.25f, 0.75f, 0.3826834f, 0.9238795f},
  };
  // After 25 of 100 ticks the counter is 75, so the ratio is 0.75 and its sine form is sin(0.75 *
  // 90 degrees), about 0.924. Reverse swaps each value with its inverse.
  for (const RatioCase& c : cases) {
    AnimationPtr anim = TAnimation::Create(500, 0, c.reverse);
    anim->Start();
    screen.step = [&](int) { anim->Manage(); };
    h.Ticks(c.ticks);
    EXPECT_FLOAT_EQ(anim->GetRatio(), c.ratio) << c.reverse << " " << c.ticks;
    EXPECT_FLOAT_EQ(anim->GetRatioInv(), c.inv);
    EXPECT_NEAR(anim->GetRatioSine(), c.sine, 1e-6);
    EXPECT_NEAR(anim->GetRatioInvSine(), c.invSine, 1e-6);
  }
  AnimationPtr finished = TAnimation::Create(50, 1);
  // The phase lasts 10 ticks, so the other 10 check that further Manage calls don't push the count
  // below 0.
  Run(finished, 20);
  EXPECT_FLOAT_EQ(finished->GetRatio(), 0.0f) << "a finished count rests at 0";
}

}  // namespace
