#pragma once
// The level-select map.
#include "platform/screen.h"

class TLevelSelectScreen : public TScreen {
 public:
  TLevelSelectScreen() : TScreen("levelselect") {}
};

// The one instance, created by the start-up and reached by name everywhere.
extern TLevelSelectScreen* LevelSelectScreenPtr;
#define LevelSelectScreen (*LevelSelectScreenPtr)
