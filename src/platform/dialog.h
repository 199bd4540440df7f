#pragma once
// A non-blocking dialog. The owner starts it and then calls Manage every tick and Draw every
// frame; the dialog slides and fades in, runs its menu, and on Close slides and fades out.
// CloseResult is published when the dialog finalises: Manage returns 1 in that tick and 0
// only on calls after it. While open the dialog keeps the framework's Esc handling off.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/colour.h"
#include "platform/game_image.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/sound.h"

class TImageFont;

// Slide modes: where a dialog comes from and goes to.
enum DialogSlide { SLIDE_NONE = 0, SLIDE_TOP = 1, SLIDE_RIGHT = 2, SLIDE_BOTTOM = 3, SLIDE_LEFT = 4, SLIDE_RANDOM = 5 };

struct TDialogPicture {
  ImagePtr image;
  float x = 0, y = 0;  // on the screen, drawn with the picture's handle
  float scale = 1;
  TColor colour;
};

class TDialog {
 public:
  TDialog() = default;
  virtual ~TDialog() = default;
  TDialog(const TDialog&) = delete;
  TDialog& operator=(const TDialog&) = delete;

  // With a background the dialog takes its size; without, w x h, where 0 leaves that side to
  // CalcSize. With Centre set (the default) the dialog is centred and x, y are ignored.
  void Init(const std::string& caption, ImagePtr background, int w, int h, int px, int py);
  // Times in ms; dim 0..1 darkens the whole window (scaled by Alpha); fade 1 runs Alpha 0 -> 1
  // in and 1 -> 0 out; slide modes as DialogSlide (a 0 takes the Slide field's mode, read at
  // Start); sine eases the slides.
  void SetTransitions(int inMs, int outMs, float dim, int fade, int slideIn, int slideOut, int sine = 0);
  // Font none = the default font; shadow none = no shadow.
  void SetupCaption(TImageFont* font, const TColor& colour, std::optional<TShadow> shadow = std::nullopt);
  void SetupCaption(TImageFont* font, const TColor& colour, int shadowOn, float dx, float dy, float alpha);
  // A text (the yes/no question) centred on the screen point (cx, cy).
  void SetupHeader(const std::string& text, TImageFont* font, const TColor& colour, std::optional<TShadow> shadow,
                   float cx, float cy);
  // The background drawn in black at this offset under the dialog.
  void SetShadow(int on, float sx, float sy, float alpha);
  void SetPicture(int index, ImagePtr image, float px, float py, float scale = 1, const TColor& colour = {});
  // Game.ImagePath + path (fatal "Error loading bitmap " + path); the dialog takes its size.
  void SetBackground(const std::string& path);

  virtual void CalcSize();
  // Size, then the place on the screen, then the menu.
  void CalcAll();
  // Centred in the dialog with its bottom one Border above the dialog's bottom, or at
  // (MenuOX, MenuOY) when either is set; then one silent menu update at the dialog's offset.
  virtual void MenuPosition();
  int MenuGetCentredX() const;
  virtual int OKClick() { return Close(1); }

  virtual void Start();
  virtual int Manage();
  // Stores the result and starts the out-transition (0), or finalises at once (the result)
  // when there is none. Does nothing (0) while closing or when inactive.
  virtual int Close(int result);
  virtual void Finalise();
  virtual void Draw();
  virtual void Kill();
  void ClickSound(const std::string& buttonName) const;
  int CaptionHeight();

  int Active = 0, Disabled = 0, CloseResult = 0;
  float Alpha = 1;
  int x = 0, y = 0, width = 0, height = 0;
  int Centre = 1;
  int Border = 20;
  int DrawHighlight = 1;
  int CaptionOffsetY = 20;
  float OffsetX = 0, OffsetY = 0;
  int Transitioning = 0;  // 0 none, 1 coming in, 2 closing

  MenuPtr Menu;
  int MenuShow = 1;
  int killMenuBoolean = 1;  // 0: the menu belongs to someone else and survives Kill
  int MenuOX = 0, MenuOY = 0;
  int ButtonGap = 20;
  int Slide = 0;
  int Gap = 0;

  LabelPtr Caption;  // drawn centred at (x + width / 2, y + CaptionOffsetY) + its X, Y
  LabelPtr Header;   // X, Y: its centre on the screen
  int ShadowOn = 0;
  TShadow DialogShadow{3, 3, 0.4f};
  std::map<int, TDialogPicture> Pictures;
  ImagePtr Background;
  int RestoreEscape = 1;
  SoundPtr SlideOutSound;

 protected:
  // Active, not transitioning and not disabled: the dialog takes input.
  int TakesInput() const { return Active && !Transitioning && !Disabled; }
  // The dialog's own input, each tick it takes input, after its menu.
  virtual void ManageControls() {}
  // The dialog's own drawing, after the caption, header and pictures and before the menu.
  virtual void DrawContent() {}

 private:
  void PlaceOnScreen();
  void BeginTransition(int direction, int mode, int ms);
  void ApplyTransition(float ratio);
  void RestoreEscapeHandling();

  int initW_ = 0, initH_ = 0;
  int inMs_ = 0, outMs_ = 0;
  float dim_ = 0;
  int fade_ = 0, slideIn_ = 0, slideOut_ = 0, sine_ = 0;
  int outMode_ = 0;    // the out slide as resolved at Start (5 still to be drawn)
  int slideMode_ = 0;  // the slide of the running transition
  float counter_ = 0;  // ticks into the running transition
  float length_ = 0;   // its length in ticks
  int pendingResult_ = 0;
  int savedIgnoreEscape_ = 0;
};
using DialogPtr = std::shared_ptr<TDialog>;
