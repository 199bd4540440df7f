#pragma once
// The in-game menu, shown over the table.
#include "platform/screen.h"

class TGameMenu : public TScreen {
 public:
  TGameMenu() : TScreen("gamemenu") {}
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TGameMenu* GameMenuPtr = nullptr;
#define GameMenu (*GameMenuPtr)
