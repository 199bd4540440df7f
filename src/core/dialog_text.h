#pragma once
// A plain text box on a picture; the story scenes show their lines in it.
#include <memory>
#include <string>

#include "platform/dialog.h"

class TDialogText : public TDialog {
 public:
  TDialogText() {
    Gap = 50;
    ButtonGap = 50;
  }
  // Placed at (x, y), not centred; the text wraps at `width`. With withMenu, the "OK" button
  // of "textDialog.xml" closes it; without a menu only its owner does.
  static std::shared_ptr<TDialogText> Create(const std::string& text, ImagePtr background, int width, int x, int y,
                                             int withMenu);
  void CalcSize() override;
  // 0 while open, the close result (-1) once published.
  int Manage() override;
  void MenuCreate();
};

// A started text box in SmallButtonFont black on the picture Game.ImagePath + "gui/" +
// imageName, fading in and out in 250 ms.
std::shared_ptr<TDialogText> ShowTextDialog(const std::string& text, int x, int y, const std::string& imageName,
                                            int withMenu);
