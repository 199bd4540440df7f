#pragma once
// The intro slide show between loading and the title screen.
#include "frontend/slide_show_screen.h"

class TIntroScreen : public TSlideShowScreen {
 public:
  TIntroScreen();

 protected:
  // Its Destination, which the start-up sets to the title screen.
  TScreen& LeaveTo() override;
  void SlideEvent(int slide) override;
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TIntroScreen* IntroScreenPtr = nullptr;
#define IntroScreen (*IntroScreenPtr)
