#pragma once
// A message with one OK button from "OKDialog.xml" that sizes itself around its caption and
// closes on OK, Enter or Esc, on a click anywhere when asked to, and at once while the game
// screen runs its test mode.
#include <memory>
#include <string>

#include "platform/dialog.h"

class TQuickDialogOK : public TDialog {
 public:
  TQuickDialogOK() { Gap = 50; }
  // a, b and c go to the framework's Init as they are.
  static std::shared_ptr<TQuickDialogOK> Create(const std::string& caption, ImagePtr background, int a, int b, int c);

  void CalcSize() override;
  // 0 while open, the close result once it is published.
  int Manage() override;
  void MenuCreate();
  // Empties the input queues, so the closing key or click reaches nothing else, and closes with 1.
  int OKClick() override;

  int ClickAnywhereCloses = 0;
};
