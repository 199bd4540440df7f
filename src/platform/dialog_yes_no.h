#pragma once
// A yes/no question: Esc or N answer No (-1), Y answers Yes (1), and so do clicks on "Yes" and
// "No"; Enter clicks the button marked OKButton. The answering key is consumed, so the owner
// does not see it again in the same tick.
#include <functional>

#include "platform/dialog.h"

class TDialogYesNo : public TDialog {
 public:
  // Runs at the moment of a Yes, before the out-transition and before the result is published.
  std::function<void()> YesFunc;

 protected:
  void ManageControls() override;

 private:
  void Answer(int result);
};
