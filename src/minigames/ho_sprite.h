#pragma once
// One item of a hidden-object scene: a picture with a depth, a blend name and whether it is to
// be found.
#include <memory>
#include <string>

#include "platform/sprite.h"

class THOSprite : public TSprite {
 public:
  static std::shared_ptr<THOSprite> CreateHO(const ImagePtr& image, float x, float y, const std::string& blend);

  int z = 0;
  int collectable = 0;  // non-zero: counts toward the scene's goal and can be clicked
  std::string blend;    // "", "OVERLAY" or "SOFTLIGHT"
};
using HOSpritePtr = std::shared_ptr<THOSprite>;

// 1 on equal depths, else the sign of a.z - b.z: with the list's merge sort, items of equal
// depth end in the reverse of their file order.
int CompareHOSpriteZ(const THOSprite& a, const THOSprite& b);
