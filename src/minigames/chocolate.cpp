/*
 * Builds a strip at its starting point and stores its place in the box separately.
 */
#include "minigames/chocolate.h"

ChocolatePtr TChocolate::CreateChocolate(const ImagePtr& image, int frame, float x, float y) {
  auto strip = std::make_shared<TChocolate>();
  strip->Init(image, x, y, 0);
  strip->ImageFrame = frame;
  return strip;
}

void TChocolate::SetLockPos(int x, int y) {
  lx = x;
  ly = y;
}
