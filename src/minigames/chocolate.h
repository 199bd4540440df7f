#pragma once
// One strip of the chocolate-box game: a frame of the strip picture that falls to its resting
// place below the box, is dragged by the pointer and locks into its own place in the box.
#include <memory>

#include "platform/game_image.h"
#include "platform/sprite.h"

class TChocolate : public TSprite {
 public:
  // An unlocked strip showing that frame of the picture, centred at (x, y).
  static std::shared_ptr<TChocolate> CreateChocolate(const ImagePtr& image, int frame, float x, float y);
  // The centre of the strip's place in the box.
  void SetLockPos(int x, int y);

  int locked = 0;
  int lx = 0, ly = 0;
  // While held: the strip's position minus the pointer's at the moment it was picked up.
  int offsetY = 0, offsetX = 0;
  // Where it lay when it was picked up, for a drop that lands off the screen.
  float liftedX = 0, liftedY = 0;
};
using ChocolatePtr = std::shared_ptr<TChocolate>;
