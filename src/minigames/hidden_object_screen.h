#pragma once
// The hidden-object scenes.
#include "platform/screen.h"

class THiddenObjectScreen : public TScreen {
 public:
  THiddenObjectScreen() : TScreen("hidden") {}
};

// The one instance, created by the start-up; other layers reach it by its name.
inline THiddenObjectScreen* HiddenObjectScreenPtr = nullptr;
#define HiddenObjectScreen (*HiddenObjectScreenPtr)
