#pragma once
// The credits.
#include "platform/screen.h"

class TCreditsScreen : public TScreen {
 public:
  TCreditsScreen() : TScreen("credits") {}
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TCreditsScreen* CreditsScreenPtr = nullptr;
#define CreditsScreen (*CreditsScreenPtr)
