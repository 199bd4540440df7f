// Glimmerdeck: the game's entry point.
#include "core/game_runtime.h"
#include "platform/errors.h"

int main() {
  try {
    StartGameRuntime(BackendKind::Window);
    RunMainLoop();
    Game.MakeGoodExit();
    StopGameRuntime();
  } catch (const std::exception& e) {
    ReportException(e);
    return 1;
  }
  return 0;
}
