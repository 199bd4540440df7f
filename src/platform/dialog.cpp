// Dialogs: size and place, transitions, the close protocol and drawing.
#include "platform/dialog.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/draw_top_left.h"
#include "platform/game.h"
#include "platform/random.h"

namespace {
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr float kQuarterTurn = 1.57079637f;  // 90 degrees in radians

// The direction is drawn here, once per transition; other modes pass through unchanged.
int ResolveSlide(int mode) { return mode == SLIDE_RANDOM ? RandomInt(SLIDE_TOP, SLIDE_LEFT) : mode; }

// One screen away in the slide's direction.
void SlideDistance(int mode, float& dx, float& dy) {
  dx = mode == SLIDE_RIGHT ? kScreenWidth : mode == SLIDE_LEFT ? -kScreenWidth : 0.0f;
  dy = mode == SLIDE_BOTTOM ? kScreenHeight : mode == SLIDE_TOP ? -kScreenHeight : 0.0f;
}
}  // namespace

void TDialog::Init(const std::string& caption, ImagePtr background, int w, int h, int px, int py) {
  Caption = TLabel::CreateSpecial(caption, 0, 0, 1, 0, 0);
  Background = std::move(background);
  initW_ = w;
  initH_ = h;
  x = px;
  y = py;
  // The size has to come first, because centring works from width and height.
  CalcSize();
  PlaceOnScreen();
}

void TDialog::SetTransitions(int inMs, int outMs, float dim, int fade, int slideIn, int slideOut, int sine) {
  inMs_ = inMs;
  outMs_ = outMs;
  dim_ = dim;
  fade_ = fade;
  slideIn_ = slideIn;
  slideOut_ = slideOut;
  sine_ = sine;
}

void TDialog::SetupCaption(TImageFont* font, const TColor& colour, std::optional<TShadow> shadow) {
  if (!Caption) Caption = TLabel::CreateSpecial("", 0, 0, 1, 0, 0);
  Caption->Init(font, colour, shadow);
}

void TDialog::SetupCaption(TImageFont* font, const TColor& colour, int shadowOn, float dx, float dy, float alpha) {
  SetupCaption(font, colour, shadowOn ? std::optional<TShadow>(TShadow{dx, dy, alpha}) : std::nullopt);
}

void TDialog::SetupHeader(const std::string& text, TImageFont* font, const TColor& colour,
                          std::optional<TShadow> shadow, float cx, float cy) {
  Header = TLabel::CreateSpecial(text, cx, cy, 1, 0, 1);
  Header->Init(font, colour, shadow);
}

void TDialog::SetShadow(int on, float sx, float sy, float alpha) {
  ShadowOn = on;
  DialogShadow = TShadow{sx, sy, alpha};
}

void TDialog::SetPicture(int index, ImagePtr image, float px, float py, float scale, const TColor& colour) {
  Pictures[index] = TDialogPicture{std::move(image), px, py, scale, colour};
}

void TDialog::SetBackground(const std::string& path) {
  Background = TGameImage::CreateFromImage(LoadImageOrExit(Game.ImagePath + path, -1), path, 0);
  CalcSize();
  PlaceOnScreen();
}

int TDialog::CaptionHeight() { return Caption ? Caption->Height() : 0; }

// A background overrides every requested size. Otherwise only a side given as 0 is computed: with
// Border 20, Gap 0, a caption 30 high and a menu 100 high, the height is 40 + 30 + 0 + 100 = 170.
void TDialog::CalcSize() {
  if (Background) {
    width = Background->w;
    height = Background->h;
    return;
  }
  width = initW_;
  height = initH_;
  int captionWidth = 0;
  if (Caption) {
    Caption->PreCalcWordWrap();
    captionWidth = Caption->Width;
  }
  int menuWidth = Menu ? static_cast<int>(Menu->Width()) : 0;
  int menuHeight = Menu ? static_cast<int>(Menu->height) : 0;
  if (width == 0) width = std::max(captionWidth, menuWidth) + 2 * Border;
  if (height == 0) height = 2 * Border + CaptionHeight() + Gap + menuHeight;
}

void TDialog::PlaceOnScreen() {
  // Without Centre the x and y given to Init stay as they are. With it, a dialog 400 wide lands at
  // (1024 - 400) / 2 = 312.
  if (!Centre) return;
  x = (kScreenWidth - width) / 2;
  y = (kScreenHeight - height) / 2;
}

void TDialog::CalcAll() {
  CalcSize();
  PlaceOnScreen();
  MenuPosition();
}

int TDialog::MenuGetCentredX() const {
  int menuWidth = Menu ? static_cast<int>(Menu->Width()) : 0;
  return x + (width - menuWidth) / 2;
}

void TDialog::MenuPosition() {
  if (!Menu) return;
  // Setting either coordinate switches to the fixed place and uses both, so MenuOX 200 with MenuOY
  // 0 puts the menu at the top of the screen. (0, 0) means unset.
  if (MenuOX || MenuOY) {
    Menu->SetX(static_cast<float>(MenuOX));
    Menu->SetY(static_cast<float>(MenuOY));
  } else {
    Menu->SetX(static_cast<float>(MenuGetCentredX()));
    Menu->SetY(static_cast<float>(y + height - Border) - Menu->height);
  }
  // The menu keeps its resting position; the slide is passed separately, here and in Manage and
  // Draw.
  Menu->ManageNoSound(OffsetX, OffsetY);
}

// Ratio runs 0 to 1 for both directions. Coming in from the top at ratio 0.25, the linear share is
// 0.75 and OffsetY is -576; with sine the share is about 0.62 and OffsetY about -474, so the
// dialog starts fast and settles slowly. On the way out the cosine form starts slowly and speeds
// up.
void TDialog::ApplyTransition(float ratio) {
  float dx = 0, dy = 0;
  SlideDistance(slideMode_, dx, dy);
  float share;  // of the distance still to cover (in) or covered (out)
  if (Transitioning == 1) {
    Alpha = fade_ ? ratio : 1.0f;
    share = sine_ ? 1.0f - std::sin(kQuarterTurn * ratio) : 1.0f - ratio;
  } else {
    Alpha = fade_ ? 1.0f - ratio : 1.0f;
    share = sine_ ? 1.0f - std::cos(kQuarterTurn * ratio) : ratio;
  }
  OffsetX = dx * share;
  OffsetY = dy * share;
}

void TDialog::BeginTransition(int direction, int mode, int ms) {
  Transitioning = direction;
  slideMode_ = ResolveSlide(mode);
  counter_ = 0;
  // A tick stands for 5 ms, so 300 ms becomes 60 ticks, which Manage counts up by Delta.
  length_ = static_cast<float>(ms) / 5.0f;
  // Applied at once, so that a Draw before the next Manage already shows the starting position and
  // alpha.
  ApplyTransition(0);
}

void TDialog::Start() {
  // Starting an open dialog again must not save the 1 it set itself, or closing would leave Esc
  // handling off.
  if (!Active) {
    savedIgnoreEscape_ = Game.IgnoreEscapeKey;
    Game.IgnoreEscapeKey = 1;
  }
  Active = 1;
  CloseResult = 0;
  pendingResult_ = 0;
  // Fixed here, so changing Slide while the dialog is open does not alter how it leaves.
  outMode_ = slideOut_ ? slideOut_ : Slide;
  if (inMs_ > 0) {
    BeginTransition(1, slideIn_ ? slideIn_ : Slide, inMs_);
  } else {
    Transitioning = 0;
    Alpha = 1;
    OffsetX = OffsetY = 0;
  }
  // This comes after the transition setup because the menu update in MenuPosition uses OffsetX and
  // OffsetY.
  CalcAll();
}

int TDialog::Manage() {
  if (!Active) return 0;
  if (Transitioning) {
    counter_ += Delta;
    // Capping at exactly 1 makes the last step land on the final position even when Delta
    // overshoots the length.
    float ratio = counter_ >= length_ ? 1.0f : counter_ / length_;
    ApplyTransition(ratio);
    if (ratio >= 1.0f) {
      if (Transitioning == 2) {
        Finalise();
        return 1;
      }
      // Input is checked below in the same tick, so a dialog that has just arrived can react at
      // once.
      Transitioning = 0;
    }
  }
  if (TakesInput()) {
    if (Menu) Menu->Manage(OffsetX, OffsetY);
    ManageControls();
  }
  return 1;
}

int TDialog::Close(int result) {
  // A second Close on the way out cannot replace the stored result. Closing on the way in is
  // allowed: the out-transition then starts from its own ratio 0, at the resting place with full
  // alpha.
  if (!Active || Transitioning == 2) return 0;
  pendingResult_ = result;
  if (outMs_ > 0) {
    BeginTransition(2, outMode_, outMs_);
    if (SlideOutSound) Audio.Channels.PlayGameSound(SlideOutSound, nullptr, 1.0f);
    return 0;
  }
  Finalise();
  return result;
}

void TDialog::RestoreEscapeHandling() {
  if (RestoreEscape) Game.IgnoreEscapeKey = savedIgnoreEscape_;
}

void TDialog::Finalise() {
  Active = 0;
  Transitioning = 0;
  RestoreEscapeHandling();
  // Owners see the result only from here on; until then Start has left CloseResult at 0.
  CloseResult = pendingResult_;
}

void TDialog::Draw() {
  if (!Active) return;
  ResetDrawState();
  if (dim_ > 0) DrawDimmedBackdrop(dim_ * Alpha);
  float left = x + OffsetX, top = y + OffsetY;
  if (Background) {
    if (ShadowOn) {
      SetColor(0, 0, 0);
      SetAlpha(DialogShadow.alpha * Alpha);
      DrawImageTopLeft(*Background, left + DialogShadow.x, top + DialogShadow.y);
      SetColor(255, 255, 255);
    }
    SetAlpha(Alpha);
    DrawImageTopLeft(*Background, left, top);
    if (DrawHighlight) {
      SetBlend(BLEND_LIGHT);
      // The highlight is the same picture once more at a tenth of the dialog's alpha.
      SetAlpha(0.1f * Alpha);
      DrawImageTopLeft(*Background, left, top);
      SetBlend(BLEND_ALPHA);
    }
  }
  if (Caption) Caption->Draw(left + width / 2.0f, top + CaptionOffsetY, Alpha);
  // The header's own X and Y are screen coordinates, so it gets only the slide, while the caption
  // gets the dialog's position.
  if (Header) Header->Draw(OffsetX, OffsetY, Alpha);
  for (const auto& [index, picture] : Pictures) {
    if (!picture.image) continue;
    SetColor(picture.colour.r, picture.colour.g, picture.colour.b);
    SetAlpha(picture.colour.alpha * Alpha);
    SetScale(picture.scale, picture.scale);
    DrawImage(*picture.image, picture.x + OffsetX, picture.y + OffsetY);
  }
  // Pictures leave their tint, alpha and scale behind; DrawContent must start from the defaults.
  ResetDrawState();
  DrawContent();
  if (MenuShow && Menu) Menu->Draw(OffsetX, OffsetY, Alpha);
  ResetDrawState();
}

void TDialog::Kill() {
  // A dialog dropped while open still hands Esc back as it would have on closing.
  if (Active) {
    // Closed without Finalise, so CloseResult is not updated and no override of Finalise runs.
    Active = 0;
    Transitioning = 0;
    RestoreEscapeHandling();
  }
  Background.reset();
  Caption.reset();
  Header.reset();
  Pictures.clear();
  // A menu that belongs to someone else only loses this dialog's reference.
  if (Menu && killMenuBoolean) Menu->Kill();
  Menu.reset();
}

void TDialog::ClickSound(const std::string& buttonName) const {
  if (Menu) Menu->PlayClickSound(buttonName);
}
