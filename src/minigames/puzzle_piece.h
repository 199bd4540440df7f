#pragma once
// One square of the holiday puzzle's picture. A click turns it a quarter turn clockwise; the
// turn runs a fixed 50 logic ticks whatever the frame rate, and its angle always comes to rest
// in 0..359, so four turns bring it back to 0 and never to 360.
#include <memory>

#include "platform/game_image.h"
#include "platform/sprite.h"

class TPuzzlePiece : public TSprite {
 public:
  static std::shared_ptr<TPuzzlePiece> CreatePuzzlePiece(const ImagePtr& image, float x, float y, int frame);
  // An angle of a turn's end brought into 0..359.
  static float Normalised(float degrees);

  // Starts a quarter turn from the angle the piece stands at.
  void StartTurn();
  // One logic tick of a running turn; at its end the piece rests upright or not.
  void ManageTurn();
  // Whether the pointer's 2 x 2 square at (mx, my) touches the piece.
  bool UnderPointer(float mx, float my) const;

  int rotate = 0;  // 1 while a quarter turn runs
  int ok = 0;      // 1 once the piece has come to rest upright; never cleared
};
using PuzzlePiecePtr = std::shared_ptr<TPuzzlePiece>;
