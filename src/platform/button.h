#pragma once
// A menu button: a picture with a mouse-over, an optional disabled and check picture, a caption,
// a second picture drawn over it, a mouse-over glow and its own two sounds. The menu decides
// hover and clicks; the button keeps the state and draws itself.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/colour.h"
#include "platform/game_image.h"
#include "platform/label.h"
#include "platform/sound.h"

class TImageFont;

class TButton {
 public:
  TButton() = default;
  TButton(const TButton&) = delete;
  TButton& operator=(const TButton&) = delete;

  // The caption, drawn at the button's centre (alignment 1), left edge (0) or right edge (2),
  // vertically centred, plus the caption offsets; shadow none = no shadow.
  void SetupCaption(const std::string& text, TImageFont* font, const TColor& colour, std::optional<TShadow> shadow,
                    const TColor& mouseOverColour, int alignment = 1);
  // While hovered the glow rises by `speed` x Delta per tick up to `max` and holds; it falls at
  // the same rate afterwards. Every menu passes pulse 0 (a steady glow), the only kind there is.
  void SetFixedGlowOnMO(float max, float speed, int pulse = 0);
  // Full path of the picture drawn while Disabled; a failure is fatal "Error loading bitmap ".
  void LoadDisabled(const std::string& path);
  void MoveTo(float nx, float ny);
  void MoveBy(float dx, float dy);
  // Reported by Clicked in this tick and drawn pressed for 100 ms; plays no sound.
  void SimulateClick();
  void PlayClickSound();
  // Sets the picture and the size (and integer halves) from it.
  void SetImage(ImagePtr picture);

  // Pointer inside [x, x + width) x [y, y + height) shifted by the offset.
  int Contains(float px, float py, float ox, float oy) const;
  // Active and not blocked by Disabled: a disabled button is clickable only with ClickDisabled.
  int Clickable() const { return Active && (!Disabled || ClickDisabled); }
  int WasClickedThisTick() const;
  // menuShadow: the menu's shadow when this button takes it and it is on, else null.
  void Draw(float ox, float oy, float alpha, const TShadow* menuShadow);
  // A button picture by full path, top-left handled and named by its file name;
  // a failure is fatal "Error loading bitmap " + path.
  static ImagePtr LoadPicture(const std::string& path);

  std::string name;    // the upper-cased action
  float x = 0, y = 0;  // top-left
  int width = 0, height = 0, w2 = 0, h2 = 0;
  ImagePtr image, mouseOverImage, disabledImage, checkImage;

  int Active = 1;
  int AlwaysDraw = 0;  // drawn even when not Active (still not clickable)
  int Disabled = 0;
  int ClickDisabled = 0;
  float Alpha = 1;
  int data = 0;
  int checked = 0;
  int OKButton = 0;  // clicked by Enter

  ImagePtr SecondImage;
  float SecondImageX = 0, SecondImageY = 0;
  float SecondImageScaleX = 1, SecondImageScaleY = 1;
  int SecondImageFrame = 0;

  LabelPtr Caption;
  float CaptionOffsetX = 0, CaptionOffsetY = 0;
  TColor CaptionColour, CaptionMouseOverColour;
  TColor InverseColour;  // the caption while pressed
  SoundPtr MouseOverSound, ClickSound;
  int TakesMenuShadow = 0;
  int SpriteShadow = 1;  // 0 switches the menu's shadow off for this button

  // State the menu keeps up to date.
  int Highlighted = 0;
  float Glow = 0, GlowMax = 0, GlowSpeed = 0;
  float PressedTicks = 0;

 private:
  friend class TMenu;
  void MarkClicked();
  void ForgetClick() { clickValid_ = false; }
  // Glow and pressed look: one tick's worth.
  void Animate();
  const TGameImage* FaceImage() const;
  void DrawCaption(float ox, float oy, float alpha);
  bool clickValid_ = false;
  uint64_t clickTick_ = 0;
};
using ButtonPtr = std::shared_ptr<TButton>;
