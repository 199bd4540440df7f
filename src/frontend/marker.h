#pragma once
// One level's place on the level-select map, with what the map and its dialogs show of it.
#include <memory>
#include <string>

#include "platform/game_image.h"

class TMarker {
 public:
  virtual ~TMarker() = default;
  virtual void Set(float x, float y) {
    X = x;
    Y = y;
  }

  float X = 0, Y = 0;  // in map-picture pixels
  int level = 0;       // counted from 1
  std::string name;
  int stars = 0;  // collected stars needed to open the level
  ImagePtr unlockedImage;
};
using MarkerPtr = std::shared_ptr<TMarker>;
