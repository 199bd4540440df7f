#include "app/game_hooks.h"

#include "core/debug_log.h"
#include "platform/game.h"
#include "table/game_screen.h"

int TerminateFunction() {
  DebugLog("TerminateFunction");
  // The close is refused only while the round-end animation runs on the table.
  bool refuse = Game.CurrentProfile && Game.CurrentTScreen && Game.CurrentTScreen->name == "game" &&
                GameScreen.miniGameMode == 0 && GameScreen.OutroAnimRunning();
  return refuse ? 1 : 0;
}

int PausedFunction() {
  DebugLog("PausedFunction");
  return 0;
}

int ResumeFunction() {
  DebugLog("ResumeFunction");
  return 0;
}

void InstallGameHooks() {
  Game.TerminatedUserFunction = TerminateFunction;
  Game.PausedUserFunction = PausedFunction;
  Game.UserResumeFunction = ResumeFunction;
}
