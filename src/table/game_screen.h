#pragma once
// The card table.
#include "core/player.h"
#include "platform/screen.h"

class TGameScreen : public TScreen {
 public:
  TGameScreen() : TScreen("game") {}
  // 0 for the level game, 1-3 for the free-play variants.
  int miniGameMode = 0;
  // The one player, reused for every profile; it owns the save data.
  TPlayer Player;
  // 1 while the tester's test mode runs (every round ends at once, quick OK dialogs close).
  int testMode = 0;
  // True while the round-end animation runs (the close of the window is refused then).
  bool OutroAnimRunning() const { return false; }
};

// The one instance, created by the start-up and reached by name everywhere.
extern TGameScreen* GameScreenPtr;
#define GameScreen (*GameScreenPtr)
