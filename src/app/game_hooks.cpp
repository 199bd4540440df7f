#include "app/game_hooks.h"

#include "core/debug_log.h"
#include "core/voice_over_screen.h"
#include "platform/game.h"
#include "table/game_screen.h"

int TerminateFunction() {
  DebugLog("TerminateFunction");
  // The close is refused only while the round-end animation runs on the table.
  bool refuse = Game.CurrentProfile && Game.CurrentTScreen && Game.CurrentTScreen->name == "game" &&
                GameScreen.miniGameMode == 0 && GameScreen.OutroAnimRunning();
  return refuse ? 1 : 0;
}

namespace {
// The voice of the intro or the outro when one of them is on screen.
ChannelPtr ScreenVoice() {
  const auto* voiced = dynamic_cast<const TVoiceOverScreen*>(Game.CurrentTScreen);
  return voiced ? voiced->VoiceOverChannel() : nullptr;
}
}  // namespace

int PausedFunction() {
  DebugLog("PausedFunction");
  if (GameScreenPtr) GameScreen.PauseStoryVoice();
  if (ChannelPtr voice = ScreenVoice()) voice->Pause();
  return 0;
}

int ResumeFunction() {
  DebugLog("ResumeFunction");
  if (GameScreenPtr) GameScreen.ResumeStoryVoice();
  if (ChannelPtr voice = ScreenVoice()) voice->Resume();
  return 0;
}

void InstallGameHooks() {
  Game.TerminatedUserFunction = TerminateFunction;
  Game.PausedUserFunction = PausedFunction;
  Game.UserResumeFunction = ResumeFunction;
}
