#pragma once
// The home of one card taking part in a mix-up, and the list of those homes the mixed cards
// are dealt back to.
#include <memory>

#include "platform/tlist.h"

class TScatterCard {
 public:
  float x = 0, y = 0;
  int z = 0;
  int faceDown = 0;
  float rot = 0;
  int showFace = 0;
  float scaleX = 0;
  int r = 0, g = 0, b = 0;
  int canClickOn = 0;
  float startRotation = 0;
};
using ScatterCardPtr = std::shared_ptr<TScatterCard>;

class TScatterList : public TList<TScatterCard> {
 public:
  // The i-th home counted from 1; null (and a log line) when there is none.
  ScatterCardPtr GetCard(int i) const;
};
