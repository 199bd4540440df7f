/*
 * Owns the single application object and takes it from start-up through the loop to shutdown.
 */
#include "core/game_runtime.h"

#include <memory>

#include "platform/draw.h"
#include "platform/timing.h"

namespace {
std::unique_ptr<TGame> runtime;
}

TGame& StartGameRuntime(BackendKind backend) {
  runtime = std::make_unique<TGame>();
  GamePtr = runtime.get();
  // Set before GraphicsCreate, which opens the graphics.
  Game.Backend = backend;
  Game.SetSubPathWrapper("Quillmoor/" + Game.Title);
  Game.CheckGoodExit();
  Game.Init(0, 0);
  Game.ChannelsCreate(16);
  Game.GraphicsCreate();
  Game.ShowSystemPointer(0);
  return Game;
}

void RunMainLoop() {
  for (;;) {
    if (Game.MainLogicLoop() < 0) return;
    Game.ScreenDraw();
    SleepMs(1);
  }
}

void StopGameRuntime() {
  if (!runtime) return;
  Game.Kill();
  Audio.Close();
  Game.GraphicsClose();
  // Cleared before the object is destroyed, since DebugLog tests GamePtr before it touches Game.
  GamePtr = nullptr;
  runtime.reset();
}
