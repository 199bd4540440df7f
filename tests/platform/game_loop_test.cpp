// The main loop's tick arithmetic, input lifetime, fades and the screen switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/game.h"
#include "platform/timing.h"
#include "support/headless_game.h"

namespace {

struct SplitCase {
  double elapsed;
  int whole;
  float fraction;
};

TEST(FrameSplit, WholeTicksPlusOneFractionCappedAtFiftyMs) {
  // A tick is 5 ms. For 16.7 ms, three ticks use 15 and the remaining 1.7 / 5 gives 0.34; 120 ms
  // is first cut to 50, which makes ten ticks and no fraction. Negative time counts as none.
  const SplitCase cases[] = {{0, 0, 0},      {-3, 0, 0},       {2, 0, 0.4f}, {5, 1, 0},
                             {7.5, 1, 0.5f}, {16.7, 3, 0.34f}, {50, 10, 0},  {120, 10, 0}};
  for (const SplitCase& c : cases) {
    TFixedRateLogic::Split s = TFixedRateLogic::SplitFrame(c.elapsed);
    EXPECT_EQ(s.wholeTicks, c.whole) << c.elapsed;
    EXPECT_NEAR(s.fraction, c.fraction, 1e-4) << c.elapsed;
  }
}

// A screen that notes every framework call it receives.
class TraceScreen : public TScreen {
 public:
  // The log is shared by reference between screens, so the order of calls across two screens can
  // be read from one list.
  TraceScreen(std::string n, std::vector<std::string>& log) : TScreen(std::move(n)), log_(log) {}
  void PreStart() override { Note("PreStart"); }
  void Load() override { Note("Load"); }
  void Start() override {
    Note("Start");
    // Start and CoreStart hand on to the base class; the other hooks just leave their note.
    TScreen::Start();
  }
  void CoreStart() override {
    Note("CoreStart");
    TScreen::CoreStart();
  }
  void PostFadeIn() override { Note("PostFadeIn"); }
  void PostFadeOut() override { Note("PostFadeOut"); }
  void Kill() override { Note("Kill"); }
  void Logic() override {
    ++logicCalls;
    deltas.push_back(Delta);
    if (Game.Mouse.GetMh(0)) ++hitsSeen;
  }
  int logicCalls = 0;
  int hitsSeen = 0;
  std::vector<float> deltas;

 private:
  void Note(const std::string& what) { log_.push_back(name + "." + what); }
  std::vector<std::string>& log_;
};

class GameLoop : public ::testing::Test {
 protected:
  HeadlessGame h;
  std::vector<std::string> log;
  // Members are built in the order they are declared, so log has to stand above the two screens
  // that keep a reference to it.
  TraceScreen a{"a", log}, b{"b", log};

  void SetUp() override {
    a.Start();
    // Drops the notes from making "a" the current screen, so that tests see their own calls alone.
    log.clear();
  }
  // Sets off a fade-out without animation. The switch itself happens later, when ticks carry the
  // fade to its end.
  void Leave(TScreen& to) {
    Game.DestinationTScreen = &to;
    Game.GameFade.Init(Game.FadeTime, 1, nullptr, 0, 0, nullptr);
  }
  // One frame of `ms` milliseconds through the real loop entry.
  void Frame(double ms) {
    AdvanceVirtualClock(ms);
    Game.MainLogicLoop();
  }
};

TEST_F(GameLoop, AFrameRunsWholeTicksThenTheFraction) {
  Game.FixedRateLogic.Init();
  // 12 ms is two whole ticks and 2 / 5 = 0.4 of another, hence three Logic calls.
  Frame(12);
  ASSERT_EQ(a.deltas.size(), 3u);
  EXPECT_FLOAT_EQ(a.deltas[0], 1.0f);
  EXPECT_FLOAT_EQ(a.deltas[1], 1.0f);
  EXPECT_NEAR(a.deltas[2], 0.4f, 1e-5);
  Frame(400);  // a stall is capped at 50 ms: ten ticks
  // Three calls from the first frame plus ten; a fraction of zero adds no call.
  EXPECT_EQ(a.logicCalls, 13);
}

TEST_F(GameLoop, AHitIsSeenInExactlyOneTickOfAFrame) {
  Game.FixedRateLogic.Init();
  Game.Mouse.Press(1);
  Frame(20);
  EXPECT_EQ(a.logicCalls, 4);
  EXPECT_EQ(a.hitsSeen, 1);
}

TEST_F(GameLoop, AFrameWithoutATickKeepsItsHits) {
  Game.FixedRateLogic.Init();
  Game.Mouse.Press(1);
  // No time passes, so no tick runs, and the hit must wait for the next frame that has one.
  Frame(0);
  EXPECT_EQ(a.logicCalls, 0);
  Frame(5);
  EXPECT_EQ(a.hitsSeen, 1);
}

TEST_F(GameLoop, FadeOutHoldsLogicThenSwitchesInOrder) {
  Leave(b);
  // 59 ticks make 295 of the 300 ms, one tick short of the end.
  h.Ticks(59);
  EXPECT_EQ(a.logicCalls, 0) << "logic is held during a fade without animation";
  EXPECT_EQ(Game.CurrentTScreen, &a);
  h.Ticks(1);  // 300 ms = 60 ticks
  EXPECT_EQ(Game.CurrentTScreen, &b);
  EXPECT_EQ(Game.LastTScreen, &a);
  std::vector<std::string> expected{"a.PostFadeOut", "a.Kill", "b.PreStart", "b.Load", "b.Start", "b.CoreStart"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(b.logicCalls, 0) << "the new screen's logic starts in the next tick";
  h.Ticks(1);
  EXPECT_EQ(b.logicCalls, 1);
  EXPECT_EQ(Game.DestinationTScreen, &b) << "the destination stays set after a change";
}

TEST_F(GameLoop, StopKillAndStopInitMakeADetour) {
  a.StopKill = 1;
  b.StopInit = 1;
  Leave(b);
  h.Ticks(60);
  // StopKill on the screen being left suppresses Kill, and StopInit on the one being entered
  // suppresses PreStart, Load and Start. CoreStart still runs.
  std::vector<std::string> expected{"a.PostFadeOut", "b.CoreStart"};
  EXPECT_EQ(log, expected);
}

TEST_F(GameLoop, AHitFinishesAFadeAtOnceAndASecondInitIsIgnored) {
  Leave(b);
  h.Ticks(10);
  Game.GameFade.Init(Game.FadeTime, 0, nullptr, 1, 0, nullptr);  // ignored: a fade runs
  EXPECT_EQ(Game.GameFade.Direction, 1);
  Game.Keys.Press(VK_SPACE, false);
  // The key ends the fade on the eleventh tick; by itself it would take sixty.
  h.Ticks(1);
  EXPECT_EQ(Game.CurrentTScreen, &b);
  EXPECT_EQ(Game.Keys.KeyHit(VK_SPACE), 0) << "the change empties the input";
}

TEST_F(GameLoop, AFadeInEndsWithPostFadeInAndAllowsAnimationWhenAsked) {
  Game.GameFade.Init(300, 0, nullptr, 1, 0, nullptr);
  h.Ticks(59);
  EXPECT_EQ(a.logicCalls, 59) << "allowAnim lets logic run";
  h.Ticks(1);
  EXPECT_EQ(log, std::vector<std::string>{"a.PostFadeIn"});
  EXPECT_EQ(Game.GameFade.Active, 0);
}

TEST_F(GameLoop, EscapeOnADefaultScreenFadesToTheExit) {
  Game.Keys.Press(VK_ESCAPE, false);
  int rc = 0;
  // The bound of 100 ticks is 500 ms, well past a 300 ms fade, so a fade that does not end fails
  // the check below and does not hang.
  for (int i = 0; i < 100 && rc == 0; ++i) {
    AdvanceVirtualClock(5);
    rc = Game.RunTick(1.0f);
  }
  EXPECT_EQ(rc, -1);
  EXPECT_EQ(Game.DestinationTScreen, &Game.ExitScreen);
}

TEST_F(GameLoop, EscapeIsLeftAloneWhenTheScreenTakesIt) {
  Game.IgnoreEscapeKey = 1;
  Game.Keys.Press(VK_ESCAPE, false);
  h.Ticks(1);
  EXPECT_EQ(Game.GameFade.Active, 0);
}

TEST_F(GameLoop, SuspensionStopsTicksAndCallsTheHooksOnce) {
  int paused = 0, resumed = 0;
  Game.PausedUserFunction = [&] { return ++paused; };
  Game.UserResumeFunction = [&] { return ++resumed; };
  Game.FixedRateLogic.Init();
  Game.SetSuspended(1);
  Game.SetSuspended(1);
  // Worth four ticks if the loop were running; none of them may turn up in the 5 ms frame after
  // the resume.
  Frame(20);
  EXPECT_EQ(a.logicCalls, 0);
  Game.SetSuspended(0);
  Frame(5);
  EXPECT_EQ(a.logicCalls, 1) << "no catch-up ticks after a resume";
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(resumed, 1);
}

TEST_F(GameLoop, AMissingDestinationIsFatal) {
  // Once started, a fatal error arrives as FatalErrorSeen; with the flag at 0 it would be a
  // RunTimeError. The fixture does not reset the flag, so the test clears it at the end.
  StartedFlag = 1;
  Game.DestinationTScreen = nullptr;
  Game.GameFade.Init(300, 1, nullptr, 0, 0, nullptr);
  EXPECT_THROW(h.Ticks(60), FatalErrorSeen);
  StartedFlag = 0;
}

}  // namespace
