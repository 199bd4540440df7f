#pragma once
// The intro slide show before the title screen.
#include "platform/screen.h"

class TIntroScreen : public TScreen {
 public:
  TIntroScreen() : TScreen("intro") {}
};

// The one instance, created by the start-up and reached by name everywhere.
extern TIntroScreen* IntroScreenPtr;
#define IntroScreen (*IntroScreenPtr)
