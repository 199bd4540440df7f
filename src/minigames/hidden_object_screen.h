#pragma once
// The hidden-object scenes.
#include "platform/screen.h"

class THiddenObjectScreen : public TScreen {
 public:
  THiddenObjectScreen() : TScreen("hidden") {}
};

// The one instance, created by the start-up and reached by name everywhere.
extern THiddenObjectScreen* HiddenObjectScreenPtr;
#define HiddenObjectScreen (*HiddenObjectScreenPtr)
