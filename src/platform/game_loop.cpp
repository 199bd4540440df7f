// The fixed-rate main loop and the screen switch.
#include <cmath>

#include "platform/date_time.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/game.h"

namespace {
// Advances the game by the time that has passed, in ticks of 5 ms, and switches screens when a
// fade calls for it. MainLogicLoop measures the time since the last frame, SplitFrame cuts it into
// whole ticks and a remainder, and RunTick runs each piece with Delta scaled to its length. A
// pending change is carried out before the screen's logic, and -1 travels up when the game is to
// end. ScreenDraw works apart from this and advances no time.
constexpr double kTickMs = 5.0;
constexpr double kFrameCapMs = 50.0;
}  // namespace

void TFixedRateLogic::Init() { lastMs = static_cast<double>(Millisecs()); }

TFixedRateLogic::Split TFixedRateLogic::SplitFrame(double elapsedMs) {
  Split split;
  if (elapsedMs <= 0) return split;
  // After a long stall at most 10 ticks run; the time beyond the cap is dropped.
  if (elapsedMs > kFrameCapMs) elapsedMs = kFrameCapMs;
  split.wholeTicks = static_cast<int>(std::floor(elapsedMs / kTickMs));
  // 12 ms gives 2 whole ticks and a fraction of 0.4.
  split.fraction = static_cast<float>((elapsedMs - split.wholeTicks * kTickMs) / kTickMs);
  return split;
}

int TGame::MainLogicLoop() {
  PumpEvents();
  while (pendingClose_ > 0) {
    --pendingClose_;
    // Without a handler a close request ends the loop; a handler keeps the game running by
    // returning non-zero.
    if (!TerminatedUserFunction || TerminatedUserFunction() == 0) return -1;
  }
  if (suspended_) {
    // Restarting the clock on every suspended pass keeps the pause out of the first frame after
    // it.
    FixedRateLogic.Init();
    return 0;
  }
  double now = static_cast<double>(Millisecs());
  if (FixedRateLogic.lastMs < 0) FixedRateLogic.lastMs = now;
  TFixedRateLogic::Split split = TFixedRateLogic::SplitFrame(now - FixedRateLogic.lastMs);
  // Every frame consumes its own elapsed time; nothing carries over.
  if (split.wholeTicks > 0 || split.fraction > 0) FixedRateLogic.lastMs = now;
  for (int i = 0; i < split.wholeTicks; ++i)
    if (RunTick(1.0f) < 0) return -1;
  if (split.fraction > 0 && RunTick(split.fraction) < 0) return -1;
  return 0;
}

int TGame::RunTick(float delta) {
  Delta = delta * FixedRateLogic.DeltaMultiplier;
  screenChangedThisTick_ = false;
  bool hitPending = Keys.AnyKeyHit() || Mouse.GetMh(0);
  if (GameFade.Active && GameFade.Manage(hitPending) && GameFade.Direction == 0 && CurrentTScreen)
    CurrentTScreen->PostFadeIn();
  if (GameFade.ChangePending) {
    if (DestinationTScreen == &ExitScreen) return -1;
    ScreenChange();
  }
  if (!screenChangedThisTick_) HandleFrameworkEscape();
  bool held = GameFade.Active && !GameFade.AllowAnim && HoldLogicDuringFade;
  // A screen entered in this tick gets its first logic in the next one.
  if (CurrentTScreen && !held && !screenChangedThisTick_) {
    CurrentTScreen->SpecificKeys();
    CurrentTScreen->Logic();
  }
  // Checked again because the logic above may itself have asked for the exit.
  if (GameFade.ChangePending && DestinationTScreen == &ExitScreen) return -1;
  Mouse.Animate(Delta * 5.0f);
  Audio.Service(Delta * 5.0f);
  Keys.EndTick();
  Mouse.EndTick();
  return 0;
}

void TGame::HandleFrameworkEscape() {
  // ConsumeKeyHit comes last so that the key press is left for the screen whenever an earlier test
  // fails.
  if (IgnoreEscapeKey || GameFade.Active || !CurrentTScreen || !Keys.ConsumeKeyHit(VK_ESCAPE)) return;
  CurrentTScreen->SetEscDestination();
  EscapeSoundPlay();
  GameFade.Init(FadeTime, 1, MusicChannel(), 1, 0, nullptr);
}

void TGame::ScreenChange() {
  if (!GameFade.ChangePending) return;
  // Cleared before the screens' hooks run, so a change requested from within them is not wiped
  // out.
  GameFade.ChangePending = false;
  if (!DestinationTScreen) ccRunTimeError("Destination screen is not set", 1);
  TScreen* old = CurrentTScreen;
  if (old) {
    old->PostFadeOut();
    if (!old->StopKill) old->Kill();
  }
  LastTScreen = old;
  TScreen* next = DestinationTScreen;
  if (next->StopInit) {
    next->CoreStart();
  } else {
    next->PreStart();
    next->Load();
    next->Start();
  }
  FlushInput();
  screenChangedThisTick_ = true;
}

void TGame::ScreenDraw() {
  if (!Renderer()) return;
  ResetDrawState();
  if (CurrentTScreen) CurrentTScreen->Draw();
  ResetDrawState();
  if (suspended_ && PausedImage) DrawImage(*PausedImage, 512, 384, 0);
  // Drawn before the fade, the pointer is covered by it; otherwise it is drawn on top.
  if (FadeMouse) Mouse.Draw();
  GameFade.Draw();
  if (!FadeMouse) Mouse.Draw();
  Flip(1);
}
