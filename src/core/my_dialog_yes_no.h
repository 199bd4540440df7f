#pragma once
// The game's yes/no dialog: the question as a white header, the buttons "Yes" and "No" from
// "dialogYesNo.xml" side by side.
#include <memory>
#include <string>

#include "platform/dialog_yes_no.h"

class TMyDialogYesNo : public TDialogYesNo {
 public:
  // The question centred at (ScreenWidth / 2, 285) in MainButtonFont, the caption 30 pixels
  // lower than the framework's; the menu only when withMenu is not 0.
  static std::shared_ptr<TMyDialogYesNo> CreateSpecial(const std::string& caption, ImagePtr background, int a, int b,
                                                       int c, int withMenu, const std::string& question);
  // No stands `gap` right of Yes; Yes is the Enter-key button.
  void MenuCreate(int gap);
};
