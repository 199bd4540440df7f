// The panel every mini-game shares: show, intro, clock, outro, SKIP, score and the tutorial.
#include "core/mini_game_panel.h"
#include "mini_game_fixture.h"
#include "minigames/clock.h"
#include "minigames/mini_assemble_snowman.h"
#include "minigames/mini_chocolate_game.h"
#include "minigames/mini_holiday_puzzle.h"
#include "minigames/mini_match3.h"
#include "minigames/mini_match_them_up.h"
#include "platform/profile.h"
#include "platform/sound_bank.h"
#include "platform/timing.h"

namespace {

// Drives the shared mini-game panel from Show until it has closed again. A panel fades in and
// plays an intro during which it refuses to end, then runs its clock, and leaves either through
// EndMiniGame with an outro or straight away through SKIP or Hide. The tests move time with
// h.Ticks, where 200 ticks make the 1000 ms intro, so one tick is 5 ms. The game objects are
// shared, so a test that shows several games hides each one and ticks it closed before the next
// Show.
TEST_F(MiniGameTest, ShowOpensThePanelOverTheTableAndTheTableWaits) {
  EnterTable();
  const int scoreBefore = screen().Player.roundScore;
  MiniMatchThemUp.Show(1);
  EXPECT_EQ(MiniMatchThemUp.Active, 1);
  EXPECT_TRUE(MiniMatchThemUp.IntroAnim->IsRunning());
  EXPECT_EQ(screen().CheckMiniGamesActive(), 1);
  h.Ticks(199);
  EXPECT_TRUE(MiniMatchThemUp.IntroAnim->IsRunning()) << "the intro lasts 1000 ms";
  h.Ticks(1);
  EXPECT_FALSE(MiniMatchThemUp.IntroAnim->IsRunning());
  EXPECT_EQ(screen().Player.roundScore, scoreBefore);
}

TEST_F(MiniGameTest, TheClockStartsAtEachGamesTimeAndTheEggTimerAddsTen) {
  struct Case {
    TMiniGameScreen* game;
    int egg;
    int seconds;
  };
  EnterTable();
  // The egg timer adds 10 to the game's own time: 20 becomes 30 for the pairs game and 30 becomes
  // 40 for match-3.
  for (Case c : {Case{MiniMatchThemUpPtr, 0, 20}, Case{MiniMatchThemUpPtr, 1, 30}, Case{MiniMatch3Ptr, 0, 30},
                 Case{MiniMatch3Ptr, 1, 40}}) {
    screen().Player.SaveData.eggtimer = c.egg;
    c.game->Show(1);
    EXPECT_EQ(c.game->clock->seconds, c.seconds) << c.game->name << " egg " << c.egg;
    // The next case may show the same panel again, so it has to be hidden and ticked until closed
    // first.
    c.game->Hide();
    EXPECT_GT(TicksUntilClosed(*c.game), 0);
  }
}

TEST_F(MiniGameTest, TheClockCountsWallClockSecondsAtMostOnePerManage) {
  EnterTable();
  MiniMatch3.Show(1);
  TClock& clock = *MiniMatch3.clock;
  // 199 steps of 5 ms are 995 ms, one step short of a second, so nothing may be counted yet.
  for (int tick = 0; tick < 199; ++tick) {
    AdvanceVirtualClock(5);
    clock.Manage();
  }
  EXPECT_EQ(clock.seconds, 30);
  AdvanceVirtualClock(5);
  clock.Manage();
  EXPECT_EQ(clock.seconds, 29) << "one second of the millisecond clock";
  EXPECT_NEAR(clock.y, 145, 0.5) << "slid in from the top";
  AdvanceVirtualClock(10000);  // a pause: Manage was not called
  // The first call counts one overdue second, 29 to 28, and drops the rest of the ten; the second
  // call at the same moment finds nothing left to count.
  clock.Manage();
  clock.Manage();
  EXPECT_EQ(clock.seconds, 28) << "the paused time costs one second, not ten";
}

TEST_F(MiniGameTest, TheTickSoundAndPitchFollowTheTimeLeft) {
  struct Case {
    int after;
    const char* sound;
    float pitch;
  };
  EnterTable();
  MiniMatch3.Show(1);
  TClock& clock = *MiniMatch3.clock;
  for (Case c : {Case{11, "tick", 2.0f}, Case{10, "timelowtick", 1.0f}, Case{6, "timelowtick", 1.0f},
                 Case{5, "timelowtick", 1.5f}, Case{0, "timelowtick", 1.5f}}) {
    // One second more than wanted and a time of 0 make the next Manage count at once, so 11 is
    // reached from 12 and still plays the plain tick.
    clock.seconds = c.after + 1;
    clock.time = 0;
    // Both pitches are zeroed so that a value left by the previous case cannot pass for the
    // expected one. From 10 down the low tick takes over, and from 5 down its pitch rises to 1.5.
    SoundBank.Find("tick")->pitch = SoundBank.Find("timelowtick")->pitch = 0;
    clock.Manage();
    EXPECT_EQ(clock.seconds, c.after);
    EXPECT_FLOAT_EQ(SoundBank.Find(c.sound)->pitch, c.pitch) << c.after << " s";
  }
}

TEST_F(MiniGameTest, EndMiniGameWaitsForTheIntroThenTheOutroHidesThePanel) {
  EnterTable();
  MiniMatch3.Show(1);
  EXPECT_EQ(MiniMatch3.EndMiniGame(1), 0) << "refused during the intro";
  h.Ticks(200);
  // The earlier refusal leaves nothing behind: the same panel accepts an end once its 200 intro
  // ticks are over. The argument 0 puts up the finish sign of a lost game.
  EXPECT_EQ(MiniMatch3.EndMiniGame(0), 1);
  EXPECT_EQ(MiniMatch3.FinishSprite->image, MiniMatch3.finish);
  EXPECT_EQ(MiniMatch3.EndMiniGame(1), 0) << "refused during the outro";
  h.Ticks(299);
  EXPECT_TRUE(MiniMatch3.OutroAnim->IsRunning()) << "the outro lasts 1500 ms";
  // One outro tick is left after the 299 and 200 ms of fading are 40 ticks, about 41 together; the
  // range allows one tick either way.
  const int closed = TicksUntilClosed(MiniMatch3);
  EXPECT_GE(closed, 40);
  EXPECT_LE(closed, 42) << "then a 200 ms fade-out";
  EXPECT_EQ(screen().CheckMiniGamesActive(), 0);
}

TEST_F(MiniGameTest, SkipIsIgnoredDuringTheIntroAndClosesAtOnceWhilePlaying) {
  EnterTable();
  MiniMatchThemUp.Show(1);
  // 41 ticks are well inside the 200 of the intro, so the first click must do nothing. The 200
  // ticks after it carry the panel past the intro, where the same click works.
  h.Ticks(41);
  ClickSkip(MiniMatchThemUp);
  EXPECT_FALSE(MiniMatchThemUp.FadeOut->IsRunning());
  h.Ticks(200);
  MiniMatchThemUp.AddScoreParticle(400, 300, 10);
  const int score = screen().Player.roundScore;
  ClickSkip(MiniMatchThemUp);
  EXPECT_TRUE(MiniMatchThemUp.FadeOut->IsRunning());
  EXPECT_FALSE(MiniMatchThemUp.OutroAnim->IsRunning()) << "no outro";
  EXPECT_GT(TicksUntilClosed(MiniMatchThemUp), 0);
  EXPECT_EQ(screen().Player.roundScore, score) << "the points earned stay";
}

TEST_F(MiniGameTest, ScoreParticlesAddTheirPointsToTheRoundAtOnce) {
  EnterTable();
  ShowAndPlay(MiniMatch3);
  const int before = screen().Player.roundScore;
  // The points count when the particle is created, not when it has finished moving, so no tick is
  // needed before the check: 10 + 50 = 60.
  MiniMatch3.AddScoreParticle(300, 300, 10);
  MiniMatch3.AddScoreParticle(300, 300, 50);
  EXPECT_EQ(screen().Player.roundScore, before + 60);
  EXPECT_EQ(MiniMatch3.MParticles->Count(), 2);
  EXPECT_EQ(MiniMatch3.pointsThisShow, 60);
}

TEST_F(MiniGameTest, HiddenDuringTheFadeInItFadesOutFromTheAlphaReached) {
  EnterTable();
  MiniMatch3.Show(1);
  // Ten ticks are 50 ms, so the panel is only partly opaque. Fading out from that alpha instead of
  // from 1 avoids a jump and takes about as long as the fade-in had run, hence at most 12 ticks.
  h.Ticks(10);
  const float reached = MiniMatch3.GetMiniGameAlpha(1);
  MiniMatch3.Hide();
  EXPECT_NEAR(MiniMatch3.GetMiniGameAlpha(1), reached, 1e-5);
  EXPECT_LE(TicksUntilClosed(MiniMatch3), 12);
}

TEST_F(MiniGameTest, TheTutorialShowsOncePerProfileAndFreezesTheGameUnderIt) {
  EnterTable();
  screen().Player.SaveData.tutorial = 1;
  MiniMatch3.Show(1);
  h.Ticks(1);
  ASSERT_TRUE(MiniMatch3.isTutShowing());
  EXPECT_EQ(Game.CurrentProfile->HintsShown[22], 1);
  // 600 ticks are 3000 ms, enough for the whole intro and three clock seconds, yet neither moves
  // on while the dialog is up.
  h.Ticks(600);
  EXPECT_EQ(MiniMatch3.clock->seconds, 30) << "frozen under the pop-up";
  EXPECT_TRUE(MiniMatch3.IntroAnim->IsRunning());
  MiniMatch3.tutorialDialog->Close(1);
  // The dialog takes some ticks to go away after Close, and its pointer turns null when it has.
  // The limit of 400 keeps a failure from looping forever.
  for (int tick = 0; tick < 400 && MiniMatch3.tutorialDialog; ++tick) h.Ticks(1);
  ASSERT_FALSE(MiniMatch3.tutorialDialog);
  h.Ticks(1);
  EXPECT_EQ(MiniMatch3.clock->seconds, 29) << "one second is counted at once";
  MiniMatch3.Hide();
  ASSERT_GT(TicksUntilClosed(MiniMatch3), 0);
  MiniMatch3.Show(1);
  h.Ticks(1);
  EXPECT_FALSE(MiniMatch3.isTutShowing()) << "seen once";
}

TEST_F(MiniGameTest, ACardOpensItsMiniGameOnlyWhenThePlayerAllowsThem) {
  struct Case {
    int allow;
    const char* suit;
    TMiniGameScreen* game;
    int shown;
  };
  EnterTable();
  for (Case c : {Case{1, "MG_MATCH3", MiniMatch3Ptr, 1}, Case{1, "MG_MATCHEM", MiniMatchThemUpPtr, 1},
                 Case{0, "MG_MATCH3", MiniMatch3Ptr, 0}, Case{0, "MG_MATCHEM", MiniMatchThemUpPtr, 0}}) {
    screen().Player.SaveData.allowMinigames = c.allow;
    EXPECT_EQ(ShowMiniGameOfCard(c.suit), c.shown) << c.suit << " allow " << c.allow;
    EXPECT_EQ(c.game->Active, c.shown);
    if (c.game->Active) {
      c.game->Hide();
      ASSERT_GT(TicksUntilClosed(*c.game), 0);
    }
  }
}

TEST_F(MiniGameTest, AClockRunOutDuringTheIntroEndsTheGameOnceTheIntroIsOver) {
  EnterTable();
  // The casts give the braced list a single element type; pointers to different game classes would
  // not let the loop deduce one.
  for (TMiniGameScreen* game :
       {static_cast<TMiniGameScreen*>(MiniMatchThemUpPtr), static_cast<TMiniGameScreen*>(MiniMatch3Ptr),
        static_cast<TMiniGameScreen*>(MiniAssembleSnowmanPtr), static_cast<TMiniGameScreen*>(MiniHolidayPuzzlePtr),
        static_cast<TMiniGameScreen*>(MiniChocolateGamePtr)}) {
    SCOPED_TRACE(game->name);
    game->Show(1);
    game->clock->seconds = 0;
    h.Ticks(5);
    EXPECT_TRUE(game->IntroAnim->IsRunning());
    EXPECT_FALSE(game->OutroAnim->IsRunning()) << "the intro refuses the end";
    h.Ticks(200);
    EXPECT_TRUE(game->OutroAnim->IsRunning()) << "asked again once the intro is over";
    EXPECT_GT(TicksUntilClosed(*game), 0);
    EXPECT_EQ(game->pointsThisShow, 0);
  }
}

}  // namespace
