#pragma once
// One snowflake of a snow list: a sprite that falls, spins and is sent back above the screen
// once it has left the area, unless the list has stopped snowing.
#include <memory>

#include "platform/sprite.h"

class TSnow : public TSprite {
 public:
  static constexpr float kGravity = 0.0005f;

  // A flake at (0, 0), not yet Reset; a list keeps its flakes side by side by value.
  static TSnow CreateSnow(const ImagePtr& image);

  // Sprite move, rotation step, then the bounds check.
  void Move();
  void BoundsCheckAndDelete();
  // A new start just above the screen: speed, spin, place, size, alpha and frame.
  void Reset();
  // A flake is recycled in place, never destroyed, so there is nothing to release.
  void Kill() {}

  // Both follow the sprite's motion fields in their cache line.
  int stopSnowing = 0;
  float ss = 0;  // how fast dx follows the wind, per tick
};
using SnowPtr = std::shared_ptr<TSnow>;
