/*
 * Makes the puzzle's pieces and turns them by quarter turns. StartTurn fixes the two end angles,
 * and ManageTurn moves between them once per tick until the piece comes to rest.
 */
#include "minigames/puzzle_piece.h"

#include "platform/maths.h"

namespace {
constexpr float kQuarterTurn = 90.0f;
// A step per logic tick, not scaled by Delta.
constexpr float kTurnSpeed = 0.02f;
}  // namespace

std::shared_ptr<TPuzzlePiece> TPuzzlePiece::CreatePuzzlePiece(const ImagePtr& image, float x, float y, int frame) {
  auto piece = std::make_shared<TPuzzlePiece>();
  piece->Init(image, x, y, 0);
  piece->ImageFrame = frame;
  return piece;
}

// One wrap at most is made each way: 270 + 90 = 360 becomes 0, while 720 would only come down to
// 360.
float TPuzzlePiece::Normalised(float degrees) {
  if (degrees > 359.0f) degrees -= 360.0f;
  if (degrees < 0.0f) degrees += 360.0f;
  return degrees;
}

// Call this only on a resting piece: tweenTimer is not reset here but at the end of the previous
// turn.
void TPuzzlePiece::StartTurn() {
  rotate = 1;
  oldRotation = Rotation;
  newRotation = Rotation + kQuarterTurn;
  tweenTimerSpeed = kTurnSpeed;
}

void TPuzzlePiece::ManageTurn() {
  if (!rotate) return;
  tweenTimer += tweenTimerSpeed;
  Rotation = SmoothLerp(oldRotation, newRotation, tweenTimer);
  if (tweenTimer <= 1.0f) return;
  // The resting angle is taken from the target, not from the eased value, so quarter turns add up
  // exactly and the comparison with 0 below holds.
  Rotation = Normalised(newRotation);
  tweenTimer = 0;
  rotate = 0;
  if (Rotation == 0.0f) ok = 1;
}

bool TPuzzlePiece::UnderPointer(float mx, float my) const {
  // The position is the piece's centre, so half the size is taken off to reach the corner.
  return RectsOverlap(mx, my, 2, 2, x - static_cast<float>(w2), y - static_cast<float>(h2), static_cast<float>(w - 1),
                      static_cast<float>(h - 1)) != 0;
}
