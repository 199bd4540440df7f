#pragma once
// The title screen.
#include "platform/screen.h"

class TTitleScreen : public TScreen {
 public:
  TTitleScreen() : TScreen("title") {}
};

// The one instance, created by the start-up and reached by name everywhere.
extern TTitleScreen* TitleScreenPtr;
#define TitleScreen (*TitleScreenPtr)
