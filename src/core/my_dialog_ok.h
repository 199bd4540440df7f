#pragma once
// The game's OK dialog: its button comes from "dialogOK.xml", and an optional title label is
// drawn over it.
#include <memory>
#include <string>

#include "platform/dialog_ok.h"
#include "platform/label.h"

class TMyDialogOK : public TDialogOK {
 public:
  // The caption 60 pixels below the top; a, b and c go to the framework's Init as they are.
  static std::shared_ptr<TMyDialogOK> Create(const std::string& caption, ImagePtr background, int a, int b, int c);
  void MenuCreate();
  void Draw() override;

  LabelPtr title;  // drawn over the dialog at its alpha, where the owner put it
};
