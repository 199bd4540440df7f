#pragma once
// A colour as game code writes it: 0-255 per channel and an alpha of 0..1 (clamped when drawn).
struct TColor {
  int r = 255, g = 255, b = 255;
  float alpha = 1.0f;
};
