// Sliders.
#include "platform/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/draw_state_scope.h"
#include "platform/game.h"

namespace {
ImagePtr LoadCentred(const std::string& name) {
  return TGameImage::CreateFromImage(LoadImageOrExit(Game.ImagePath + name + ".png", -1), name, 1);
}

// Inside the picture drawn centred at (cx, cy), widened vertically by `border`.
bool Inside(const TGameImage& image, float cx, float cy, float border, float px, float py) {
  // The right and bottom edges are exclusive, and the border extends only the top and bottom.
  return px >= cx - image.w2 && px < cx - image.w2 + image.w && py >= cy - image.h2 - border &&
         py < cy - image.h2 + image.h + border;
}
}  // namespace

std::shared_ptr<TSlider> TSlider::Create(const std::string& barImage, const std::string& knobImage, float x, float y,
                                         int borderX, int borderY) {
  auto slider = std::make_shared<TSlider>();
  slider->Bar = LoadCentred(barImage);
  slider->Knob = LoadCentred(knobImage);
  slider->x = x;
  slider->y = y;
  slider->KnobY = y;
  slider->BorderX = borderX;
  slider->BorderY = borderY;
  return slider;
}

void TSlider::SetValue(int value) { value_ = std::clamp(value, 0, 100); }

float TSlider::Left() const { return x - Bar->w2 + BorderX; }
float TSlider::Right() const { return x - Bar->w2 + Bar->w - BorderX; }
// Linear between the two ends: with Left 100, Right 300 and a value of 25 the knob stands at 150.
float TSlider::KnobX() const { return Left() + (Right() - Left()) * value_ / 100.0f; }

int TSlider::Manage() {
  float px = Game.Mouse.GetX(), py = Game.Mouse.GetY();
  // A press on the bar falls through to the code below, so the knob jumps to the pointer in the
  // same tick.
  if (Game.Mouse.MouseHit(1) && (Inside(*Knob, KnobX(), KnobY, static_cast<float>(BorderY), px, py) ||
                                 Inside(*Bar, x, y, static_cast<float>(BorderY), px, py)))
    Dragging = 1;
  if (!Game.Mouse.MouseDown(1)) Dragging = 0;
  if (!Dragging) return 0;
  float usable = Right() - Left();
  // The inverse of KnobX, rounded: with ends 100 and 300, a pointer at 151 gives 25.5 and so 26.
  // Borders that use up the whole bar give 0 instead of a division by zero.
  int next = usable > 0 ? static_cast<int>(std::lround(100.0f * (px - Left()) / usable)) : 0;
  int before = value_;
  SetValue(next);
  // Compared after SetValue has clamped, so dragging on past an end reports no change.
  return value_ != before;
}

void TSlider::Draw() {
  DrawStateScope keep;
  SetColor(255, 255, 255);
  SetBlend(BLEND_ALPHA);
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(Alpha);
  DrawImage(*Bar, x, y);
  DrawImage(*Knob, KnobX(), KnobY);
}
