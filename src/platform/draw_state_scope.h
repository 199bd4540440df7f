#pragma once
// Keeps the global drawing state (blend, colour, alpha, rotation, scale, font) as it was when
// the scope began, so composite draws can set what they need and hand the caller's state back.
#include "platform/draw.h"

class DrawStateScope {
 public:
  DrawStateScope();
  ~DrawStateScope();
  DrawStateScope(const DrawStateScope&) = delete;
  DrawStateScope& operator=(const DrawStateScope&) = delete;

  int blend;
  int r, g, b;
  float alpha;
  float rotation;
  float scaleX, scaleY;
  TImageFont* font;
};
