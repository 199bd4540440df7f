#pragma once
// The outro slide show after the last level, with its holiday greeting; it always leads to
// the title screen.
#include "frontend/slide_show_screen.h"

class TOutroScreen : public TSlideShowScreen {
 public:
  static constexpr float kGreetingX = 512, kGreetingY = 768 / 2.0f - 200;

  TOutroScreen();
  void Load() override;
  void Start() override;
  void Kill() override;

  ImagePtr happy;

 protected:
  TScreen& LeaveTo() override;
  void SlideEvent(int slide) override;
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TOutroScreen* OutroScreenPtr = nullptr;
#define OutroScreen (*OutroScreenPtr)
