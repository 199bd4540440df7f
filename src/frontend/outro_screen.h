#pragma once
// The outro slide show after the last level.
#include "platform/screen.h"

class TOutroScreen : public TScreen {
 public:
  TOutroScreen() : TScreen("outro") {}
};

// The one instance, created by the start-up and reached by name everywhere.
extern TOutroScreen* OutroScreenPtr;
#define OutroScreen (*OutroScreenPtr)
