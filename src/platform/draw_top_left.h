#pragma once
// Widgets place pictures by their top-left corner whatever handle the picture carries (a bank
// image may be mid-handled), so the handle is added back here.
#include "platform/draw.h"

inline void DrawImageTopLeft(const TGameImage& image, float x, float y, int frame = 0) {
  const TGameImage& owner = image.FrameOwner(frame);
  DrawImage(image, x + owner.handleX, y + owner.handleY, frame);
}
