#pragma once
// Saves the global drawing state and puts it back when the scope ends, so a widget that
// draws in its own colours leaves the caller's state as it found it.
#include "platform/draw.h"

class TDrawStateScope {
 public:
  TDrawStateScope() {
    GetColor(r_, g_, b_);
    GetScale(sx_, sy_);
  }
  ~TDrawStateScope() {
    SetColor(r_, g_, b_);
    SetAlpha(alpha_);
    SetBlend(blend_);
    SetRotation(rotation_);
    SetScale(sx_, sy_);
    SetImageFont(font_);
    TextAlpha = textAlpha_;
  }
  TDrawStateScope(const TDrawStateScope&) = delete;
  TDrawStateScope& operator=(const TDrawStateScope&) = delete;

 private:
  int r_ = 255, g_ = 255, b_ = 255;
  float alpha_ = GetAlpha();
  int blend_ = GetBlend();
  float rotation_ = GetRotation();
  float sx_ = 1, sy_ = 1;
  TImageFont* font_ = GetImageFont();
  float textAlpha_ = TextAlpha;
};
