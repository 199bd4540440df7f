#pragma once
// The intro slide show before the title screen.
#include "platform/screen.h"

class TIntroScreen : public TScreen {
 public:
  TIntroScreen() : TScreen("intro") {}
  // The slide show comes with its own part of the front end; until then the intro hands
  // straight over to its destination.
  void Logic() override;
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TIntroScreen* IntroScreenPtr = nullptr;
#define IntroScreen (*IntroScreenPtr)
