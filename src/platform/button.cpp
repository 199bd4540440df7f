// Menu buttons: state and drawing.
#include "platform/button.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/draw_state_scope.h"
#include "platform/draw_top_left.h"
#include "platform/game.h"
#include "platform/strings.h"

namespace {
// 100 ms of pressed look.
constexpr float kPressedTicks = 20.0f;
}  // namespace

ImagePtr TButton::LoadPicture(const std::string& path) {
  return TGameImage::CreateFromImage(LoadImageOrExit(path, -1), StripExtension(StripFolder(path)), 0);
}

// The size follows the picture, and the halves round down: a width of 25 gives w2 = 12. A null
// picture gives size 0, and Contains then answers 0 for every point.
void TButton::SetImage(ImagePtr picture) {
  image = std::move(picture);
  width = image ? image->w : 0;
  height = image ? image->h : 0;
  w2 = width / 2;
  h2 = height / 2;
}

void TButton::SetupCaption(const std::string& text, TImageFont* font, const TColor& colour,
                           std::optional<TShadow> shadow, const TColor& mouseOverColour, int alignment) {
  // A new label replaces the old one at each call. Its position is 0, 0 because DrawCaption works
  // out the place at each draw.
  Caption = TLabel::CreateSpecial(text, 0, 0, alignment, 0, 1);
  Caption->Init(font, colour, shadow);
  CaptionColour = colour;
  CaptionMouseOverColour = mouseOverColour;
  // The pressed colour starts out the same as the hover colour; an owner who wants another sets
  // InverseColour after this call.
  InverseColour = mouseOverColour;
}

// Without this call GlowMax stays 0 and the button never glows.
void TButton::SetFixedGlowOnMO(float max, float speed, int) {
  GlowMax = max;
  GlowSpeed = speed;
}

void TButton::LoadDisabled(const std::string& path) { disabledImage = LoadPicture(path); }

void TButton::MoveTo(float nx, float ny) {
  x = nx;
  y = ny;
}

void TButton::MoveBy(float dx, float dy) {
  x += dx;
  y += dy;
}

// Stamps the click with the mouse's tick serial instead of setting a flag, so it lapses by itself
// when the serial moves on.
void TButton::MarkClicked() {
  clickValid_ = true;
  clickTick_ = Game.Mouse.TickSerial();
}

// clickValid_ is needed because clickTick_ starts at 0, which could equal a real serial, and
// because ForgetClick must be able to cancel a click within its tick.
int TButton::WasClickedThisTick() const { return clickValid_ && clickTick_ == Game.Mouse.TickSerial(); }

void TButton::SimulateClick() {
  MarkClicked();
  PressedTicks = kPressedTicks;
}

void TButton::PlayClickSound() {
  if (ClickSound) Audio.Channels.PlayGameSound(ClickSound, nullptr, 1.0f);
}

// The right and bottom edges are left out, so two buttons that touch never both contain the
// pointer.
int TButton::Contains(float px, float py, float ox, float oy) const {
  float left = x + ox, top = y + oy;
  return px >= left && px < left + width && py >= top && py < top + height;
}

// The step scales with Delta, and both ends are clamped: with GlowMax 0.5 and a step of 0.2 the
// glow goes 0.2, 0.4, 0.5. Disabling a hovered button makes its glow fall.
void TButton::Animate() {
  float step = GlowSpeed * Delta;
  Glow = Highlighted && !Disabled ? std::min(GlowMax, Glow + step) : std::max(0.0f, Glow - step);
  PressedTicks = std::max(0.0f, PressedTicks - Delta);
}

// Picks the disabled picture first, then the hover picture, which also serves the pressed look,
// and falls back to the normal one. The result can be null, and Draw then skips the face but still
// draws the caption.
const TGameImage* TButton::FaceImage() const {
  if (Disabled && disabledImage) return disabledImage.get();
  if (!Disabled && (Highlighted || PressedTicks > 0) && mouseOverImage) return mouseOverImage.get();
  return image.get();
}

void TButton::DrawCaption(float ox, float oy, float alpha) {
  if (!Caption) return;
  // Pressed wins over hover, so a click shows even while the pointer stays on the button.
  const TColor& colour = PressedTicks > 0           ? InverseColour
                         : Highlighted && !Disabled ? CaptionMouseOverColour
                                                    : CaptionColour;
  Caption->Colour = colour;
  // The anchor moves with the alignment: for x = 100 and width 40 it is 120 centred, 140 right and
  // 100 left.
  float anchorX = Caption->Alignment == 1 ? x + width / 2.0f : Caption->Alignment == 2 ? x + width : x;
  Caption->Draw(anchorX + ox + CaptionOffsetX, y + height / 2.0f + oy + CaptionOffsetY, alpha);
}

void TButton::Draw(float ox, float oy, float alpha, const TShadow* menuShadow) {
  if (!Active && !AlwaysDraw) return;
  float a = Alpha * alpha;
  float px = x + ox, py = y + oy;
  DrawStateScope keep;
  SetRotation(0);
  SetScale(1, 1);
  SetBlend(BLEND_ALPHA);
  if (const TGameImage* face = FaceImage()) {
    // The shadow is the face itself in black, drawn first so that the picture covers it. It needs
    // the menu's shadow and both of the button's switches.
    if (menuShadow && TakesMenuShadow && SpriteShadow) {
      SetColor(0, 0, 0);
      SetAlpha(menuShadow->alpha * a);
      DrawImageTopLeft(*face, px + menuShadow->x, py + menuShadow->y);
    }
    // Without a disabled picture a disabled button shows at half brightness.
    int level = Disabled && !disabledImage ? 128 : 255;
    SetColor(level, level, level);
    SetAlpha(a);
    DrawImageTopLeft(*face, px, py);
    // The glow draws the face a second time in the light blend, with Glow as its strength, then
    // puts the normal blend back for the pictures that follow.
    if (Glow > 0 && !Disabled) {
      SetBlend(BLEND_LIGHT);
      SetColor(255, 255, 255);
      SetAlpha(Glow * a);
      DrawImageTopLeft(*face, px, py);
      SetBlend(BLEND_ALPHA);
    }
  }
  // Clears the half brightness or the glow's alpha, which would otherwise carry over to the check
  // picture.
  SetColor(255, 255, 255);
  SetAlpha(a);
  if (checked && checkImage) DrawImageTopLeft(*checkImage, px, py);
  DrawCaption(ox, oy, a);
  if (SecondImage) {
    SetColor(255, 255, 255);
    SetAlpha(a);
    // The scale changes only here, after everything else is drawn, so it cannot stretch the face
    // or the caption.
    SetScale(SecondImageScaleX, SecondImageScaleY);
    DrawImage(*SecondImage, px + SecondImageX, py + SecondImageY, SecondImageFrame);
  }
}
