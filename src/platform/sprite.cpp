// The framework sprite.
#include "platform/sprite.h"

#include <cmath>

#include "platform/draw.h"
#include "platform/draw_state_scope.h"
#include "platform/game.h"
#include "platform/maths.h"

namespace {
// The logical screen is 1024 by 768, and this is its middle.
constexpr float kScreenCentreX = 512.0f, kScreenCentreY = 384.0f;
constexpr float kScreenW = 1024.0f, kScreenH = 768.0f;
constexpr float kShadowOffset = 4.0f;
constexpr float kShadowAlpha = 0.35f;

// Halves round upwards on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
float Rounded(float v) { return std::floor(v + 0.5f); }
}  // namespace

std::shared_ptr<TSprite> TSprite::Create(const ImagePtr& image, float px, float py, int centre) {
  auto sprite = std::make_shared<TSprite>();
  sprite->Init(image, px, py, centre);
  return sprite;
}

std::shared_ptr<TSprite> TSprite::CreateFromFile(const std::string& file, float px, float py, int centre, int flags) {
  return Create(TGameImage::Create(Game.ImagePath + file + ".png", flags, 1), px, py, centre);
}

void TSprite::Init(const ImagePtr& picture, float px, float py, int centre) {
  SetImage(picture);
  x = centre ? kScreenCentreX : px;
  y = centre ? kScreenCentreY : py;
  ox = x;
  oy = y;
}

void TSprite::SetImage(const ImagePtr& picture) {
  image = picture;
  // A null image is stored, but the sizes of the previous one stay; DoDraw then draws nothing.
  if (!image) return;
  ImageRect frame = image->FrameRect(0);
  w = frame.w;
  h = frame.h;
  w2 = w / 2;
  h2 = h / 2;
}

void TSprite::SetScaleXY(float sx, float sy) {
  ScaleX = sx;
  ScaleY = sy == 0.0f ? sx : sy;
}

void TSprite::DrawAt(float px, float py, int r, int g, int b, float alpha) const {
  SetColor(r, g, b);
  SetAlpha(alpha);
  DrawImage(*image, px, py, ImageFrame);
}

void TSprite::DoDraw() {
  if (!image || ScaleX == 0.0f || ScaleY == 0.0f) return;
  // This must come before the Set calls below: saved holds the caller's colour and alpha, which
  // the tint and Alpha multiply.
  DrawStateScope saved;
  float px = RoundCoords ? Rounded(x) : x;
  float py = RoundCoords ? Rounded(y) : y;
  float alpha = saved.alpha * Alpha;
  SetRotation(Rotation);
  SetScale(ScaleX, ScaleY);
  // The shadow goes first so that the sprite covers it. With a caller alpha of 1 and Alpha 0.5 it
  // is drawn at 0.175.
  if (Shadow) DrawAt(px + kShadowOffset, py + kShadowOffset, 0, 0, 0, alpha * kShadowAlpha);
  // The tint multiplies the caller's colour, so silhouettes set before the draw still work.
  DrawAt(px, py, saved.r * Color.r / 255, saved.g * Color.g / 255, saved.b * Color.b / 255, alpha);
}

void TSprite::Move() {
  x += dx * Delta;
  y += dy * Delta;
  // Gravity is added after the move, so it shows one tick later: with dy 2, ygravity 1 and Delta
  // 1, y moves by 2 and then by 3.
  dy += ygravity * Delta;
}

void TSprite::ManageRotation() {
  Rotation += RotationSpeed * Delta;
  // Sprites turn a few degrees a tick, so the angle mostly stays inside [0, 360), where the
  // wrap would leave it as it is.
  if (RotationLoop && !(Rotation >= 0.0f && Rotation < 360.0f)) {
    // fmod keeps the sign of the angle, so 725 becomes 5 but -30 stays -30 and needs the extra
    // turn to reach 330.
    Rotation = std::fmod(Rotation, 360.0f);
    if (Rotation < 0.0f) Rotation += 360.0f;
  }
}

int TSprite::OutOfBounds() const {
  float margin = static_cast<float>(WideScreenOffSetX);
  // The box ignores scale and rotation, and one that just touches an edge still counts as inside.
  return x + w2 < -margin || x - w2 > kScreenW + margin || y + h2 < 0.0f || y - h2 > kScreenH;
}

void TSprite::SetupScale(float xSpeed, float ySpeed, float periodMs, int mode) {
  ScaleXSpeed = xSpeed;
  ScaleYSpeed = ySpeed;
  // A tick is 5 ms, so the default 500 gives 100 ticks, in which a speed of 0.003 adds 0.3 to the
  // scale.
  ScalePeriod = periodMs / 5.0f;
  ScaleCounter = ScalePeriod;
  ScaleMode = mode;
}

void TSprite::ManageScale() {
  if (ScaleCounter <= 0.0f) return;
  ScaleX += ScaleXSpeed * Delta;
  ScaleY += ScaleYSpeed * Delta;
  ScaleCounter -= Delta;
  if (ScaleCounter > 0.0f) return;
  if (ScaleMode == 1) {
    ScaleXSpeed = -ScaleXSpeed;
    ScaleYSpeed = -ScaleYSpeed;
    // Adding the period instead of assigning it carries the overshoot over: from -0.4, a period of
    // 100 restarts at 99.6.
    ScaleCounter += ScalePeriod;
  } else {
    ScaleCounter = 0;
  }
}

void TSprite::MoveForward() {
  // At Rotation 90 the sine is 1 and the cosine 0, so the sprite moves right; y is subtracted
  // because it grows downwards.
  x += static_cast<float>(SinDeg(Rotation)) * Speed * Delta;
  y -= static_cast<float>(CosDeg(Rotation)) * Speed * Delta;
}

void TSprite::SetGlow(int mode, float a, float b, float c, float d) {
  GlowMode = mode;
  GlowMin = a;
  GlowRange = b;
  GlowSpeed = d;
  GlowCounter.Speed = d;
  GlowCounter.SetCounter(c);
  // Glow is set here so that an owner reading it before the first ManageGlow sees the starting
  // value.
  if (mode == 2) Glow = a + b;
  if (mode == 3) Glow = GlowMin + GlowRange * std::fabs(GlowCounter.ratio);
}

void TSprite::ManageGlow() {
  if (GlowMode == 2) {
    Glow -= GlowSpeed * Delta;
    if (Glow < 0.0f) Glow = 0;
  } else if (GlowMode == 3) {
    // GlowSpeed is the one speed game code may change while the glow runs.
    GlowCounter.Speed = GlowSpeed;
    GlowCounter.Manage();
    Glow = GlowMin + GlowRange * std::fabs(GlowCounter.ratio);
  }
}
