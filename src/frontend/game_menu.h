#pragma once
// The in-game menu, shown over the table.
#include "platform/screen.h"

class TGameMenu : public TScreen {
 public:
  TGameMenu() : TScreen("gamemenu") {}
};

// The one instance, created by the start-up and reached by name everywhere.
extern TGameMenu* GameMenuPtr;
#define GameMenu (*GameMenuPtr)
