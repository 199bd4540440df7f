#pragma once
// A dialog asking for a line of text (a player's name): an input label, a box, the text field
// with its caret. Enter or "OK" confirms: trailing spaces and dots are dropped, an empty text
// is never accepted, and when ErrorCheckFunc refuses the text (-1) the dialog shows
// ErrorDialogFunc's dialog over itself and stays open. "CANCEL", or Esc when the menu has a "CANCEL" button, closes
// with -1. Text stays readable after the dialog closed.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/dialog.h"
#include "platform/text_field.h"

class TDialogTextInput : public TDialog {
 public:
  TDialogTextInput();

  // The input label at (lx, ly) and the text InputGap below it.
  void SetInputLabel(const std::string& text, float lx, float ly);
  // Font none = the default font; shadow none = no shadow.
  void SetupText(TImageFont* font, const TColor& colour, std::optional<TShadow> shadow = std::nullopt);

  void Start() override;
  int Manage() override;
  void Finalise() override;
  void Draw() override;
  void Kill() override;

  TTextField Input;  // filtered by MakeCharsFileNameSafe unless replaced
  std::string& Text = Input.Text;
  int& MaxLength = Input.MaxLength;
  int& MaxPixelWidth = Input.MaxPixelWidth;

  // Positions relative to the dialog's top-left corner.
  LabelPtr InputLabel;
  float TextX = 0, TextY = 0;
  int InputGap = 30;
  // The box spans the dialog's width less BoxBorderX on each side, around the text line.
  TColor BoxColour{0, 0, 0, 1};
  int BoxBorderX = 90;

  // (text, error out) -> -1 refuses the text with that error, else accepts it.
  std::function<int(const std::string& text, std::string& error)> ErrorCheckFunc;
  // The (started or not) dialog that shows a refusal.
  std::function<DialogPtr(const std::string& error)> ErrorDialogFunc;
  DialogPtr ErrorDialog;

 protected:
  void ManageControls() override;
  void DrawContent() override;

 private:
  void Confirm();
  bool HasCancel() const;
};
