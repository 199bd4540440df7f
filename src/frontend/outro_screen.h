#pragma once
// The outro slide show after the last level; it always leads to the title screen.
#include "platform/screen.h"

class TOutroScreen : public TScreen {
 public:
  TOutroScreen() : TScreen("outro") {}
  // The slide show comes with its own part of the front end; until then the outro hands
  // straight over to the title screen, so a finished game never ends on an empty screen.
  void Logic() override;
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TOutroScreen* OutroScreenPtr = nullptr;
#define OutroScreen (*OutroScreenPtr)
