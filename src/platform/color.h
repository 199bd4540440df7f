#pragma once
// A colour as the game states it: channels 0..255 (values outside are clamped when drawn) and
// an alpha 0..1.
struct TColor {
  int r = 255, g = 255, b = 255;
  float alpha = 1.0f;
};
