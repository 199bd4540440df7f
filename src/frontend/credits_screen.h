#pragma once
// The credits.
#include "platform/screen.h"

class TCreditsScreen : public TScreen {
 public:
  TCreditsScreen() : TScreen("credits") {}
};

// The one instance, created by the start-up and reached by name everywhere.
extern TCreditsScreen* CreditsScreenPtr;
#define CreditsScreen (*CreditsScreenPtr)
