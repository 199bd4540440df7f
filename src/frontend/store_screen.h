#pragma once
// The store.
#include "platform/screen.h"

class TStoreScreen : public TScreen {
 public:
  TStoreScreen() : TScreen("store") {}
};

// The one instance, created by the start-up and reached by name everywhere.
extern TStoreScreen* StoreScreenPtr;
#define StoreScreen (*StoreScreenPtr)
