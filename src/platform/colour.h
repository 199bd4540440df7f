#pragma once
// A colour as the game's data and dialogs give it: 0-255 channels and an alpha of 0..1 (values
// outside are clamped when drawn). A shadow is an offset and an alpha.
struct TColor {
  int r = 255, g = 255, b = 255;
  float alpha = 1.0f;
  TColor() = default;
  TColor(int red, int green, int blue, float a = 1.0f) : r(red), g(green), b(blue), alpha(a) {}
};

struct TShadow {
  float x = 1, y = 1, alpha = 0.7f;
  TShadow() = default;
  TShadow(float dx, float dy, float a) : x(dx), y(dy), alpha(a) {}
};
