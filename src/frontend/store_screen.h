#pragma once
// The store.
#include "platform/screen.h"

class TStoreScreen : public TScreen {
 public:
  TStoreScreen() : TScreen("store") {}
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TStoreScreen* StoreScreenPtr = nullptr;
#define StoreScreen (*StoreScreenPtr)
