// The pointer: position in logical coordinates, per-tick hits, and the drawn pointer image.
#include <algorithm>

#include "platform/draw.h"
#include "platform/game.h"
#include "platform/input.h"

namespace {
// Keeps one mask of buttons pressed during the current tick and one of buttons held down, beside
// the position and the pointer picture. Press sets both masks and Release clears only the held
// one, so a click shorter than a tick still counts. EndTick drops the hits, so they must be read
// before it runs. Buttons 1 to 3 map to bits 1, 2 and 4, and other numbers to 0, which matches
// nothing.
int Bit(int button) { return button >= 1 && button <= 3 ? 1 << (button - 1) : 0; }
}  // namespace

int TMousePointer::GetMh(int clear) {
  int hit = hitMask_ != 0;
  if (clear) hitMask_ = 0;
  return hit;
}

int TMousePointer::GetMb() const { return downMask_ != 0; }
int TMousePointer::MouseHit(int button) const { return (hitMask_ & Bit(button)) != 0; }
int TMousePointer::MouseDown(int button) const { return (downMask_ & Bit(button)) != 0; }

void TMousePointer::MoveTo(float x, float y) {
  x_ = x;
  y_ = y;
  outside_ = false;
}

void TMousePointer::Press(int button) {
  hitMask_ |= Bit(button);
  downMask_ |= Bit(button);
}

void TMousePointer::Release(int button) { downMask_ &= ~Bit(button); }

void TMousePointer::EndTick() {
  ++tickSerial_;
  hitMask_ = 0;
  // The movement since the previous EndTick, taken before the last position is overwritten below.
  speedX = x_ - lastX_;
  speedY = y_ - lastY_;
  lastX_ = x_;
  lastY_ = y_;
}

void TMousePointer::Flush() {
  hitMask_ = 0;
  downMask_ = 0;
}

void TMousePointer::SetImage(std::shared_ptr<TGameImage> image, int hotX, int hotY, int frames) {
  image_ = std::move(image);
  hotX_ = hotX;
  hotY_ = hotY;
  frames_ = std::max(1, frames);
  if (image_) image_->SetHandle(static_cast<float>(hotX_), static_cast<float>(hotY_));
}

void TMousePointer::Load(const std::string& file, int offx, int offy) {
  PicturePtr picture = LoadImageOrExit(Game.ImagePath + file + ".png", -1);
  SetImage(TGameImage::CreateFromImage(picture, "POINTER", 0), offx, offy, 1);
}

void TMousePointer::LoadFrames(const std::string& file, int frames, int) {
  PicturePtr picture = LoadImageOrExit(Game.ImagePath + file + ".png", -1);
  frames = std::max(1, frames);
  // Whole pixels only: a strip 100 wide with 3 frames gives cells of 33.
  int cell = picture->w / frames;
  SetImage(TGameImage::CreateStrip(picture, "POINTER", cell, picture->h, 0, frames, 0), 0, 0, frames);
}

void TMousePointer::Animate(float deltaMs) {
  frameClock_ += deltaMs;
  // Each frame lasts 50 ms, so 4 frames wrap at 200; the modulo in Draw keeps the index valid if a
  // long step leaves more.
  if (frameClock_ >= 50.0f * frames_) frameClock_ -= 50.0f * frames_;
}

void TMousePointer::Draw() {
  if (!shown_ || useSystemPointer || outside_) return;
  ResetDrawState();
  if (image_) DrawImage(*image_, x_, y_, static_cast<int>(frameClock_ / 50.0f) % frames_);
  if (Image2) DrawImage(*Image2, x_ + 24, y_ + 24, 0);
}
