#pragma once
// The game's text-input dialog: its buttons come from "dialogTextInput.xml" ("OK" and
// "CANCEL").
#include <memory>
#include <string>

#include "platform/dialog_text_input.h"

class TMyDialogTextInput : public TDialogTextInput {
 public:
  // A dialog with the input label `text` at (0, 0), a black box and a fresh text field of
  // these limits; a, b and c go to the framework's Init as they are.
  static std::shared_ptr<TMyDialogTextInput> CreateSpecial(const std::string& caption, const std::string& text,
                                                           int maxLength, ImagePtr background, int a, int b, int c,
                                                           int maxPixelWidth);
  // With a cancel button, CANCEL stands `gap` right of OK and the pair 30 pixels higher than
  // OK alone would; without one, CANCEL is taken out. OK is the Enter-key button.
  void MenuCreate(int cancelButton, int gap);
  void MenuPosition() override;
};
