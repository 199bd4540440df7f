/*
 * Moves one snowflake and recycles it. Move steps the sprite and its rotation, then
 * BoundsCheckAndDelete hands a flake that has left the area to Reset, which starts it again above
 * the top with new random values.
 */
#include "core/snow.h"

#include <algorithm>

#include "platform/random.h"

namespace {
constexpr int kLeftMost = -1024, kRightMost = 2048;
constexpr float kBottom = 768;
constexpr float kMinFollow = 0.001f;
}  // namespace

TSnow TSnow::CreateSnow(const ImagePtr& image) {
  TSnow flake;
  flake.Init(image, 0, 0, 0);
  flake.ygravity = kGravity;
  flake.RotationLoop = 1;
  return flake;
}

void TSnow::Move() {
  TSprite::Move();
  ManageRotation();
  BoundsCheckAndDelete();
}

void TSnow::BoundsCheckAndDelete() {
  // A stopped flake keeps falling but is no longer brought back.
  if (stopSnowing) return;
  if (y > kBottom + static_cast<float>(h) / 2) Reset();
  if (x > kRightMost || x < kLeftMost) Reset();
}

void TSnow::Reset() {
  dy = SceneryRandomFloat(0.1, 0.75);
  // dx survives the reset, so spin follows drift: 0.2 gives 1.
  RotationSpeed = dx * 5;
  // (0, 360]: the engine's draw gives [0, 360).
  Rotation = 360.0f - SceneryRandomFloat(0, 360);
  x = static_cast<float>(SceneryRandomInt(kLeftMost, kRightMost));
  y = -static_cast<float>(h);
  const float scale = SceneryRandomFloat(0.66, 1);
  SetScaleXY(scale);
  ss = std::max(scale / 1000, kMinFollow);
  Alpha = SceneryRandomFloat(0.5, 1);
  ImageFrame = SceneryRandomInt(0, 3);
}
