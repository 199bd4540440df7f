#pragma once
// The pop-up that explains a feature the first time the player meets it.
#include <memory>
#include <string>

#include "platform/dialog.h"
#include "platform/label.h"

class TTutorialDialog : public TDialog {
 public:
  TTutorialDialog() { ButtonGap = 10; }
  // Not started. The title is the text of titleKey, or of "TUTORIAL" when that is empty; the
  // body is "TUTORIAL_" + number with "@1" replaced by insertText when there is one.
  static std::shared_ptr<TTutorialDialog> CreateTutorial(int number, const std::string& insertText,
                                                         const std::string& titleKey);
  // See ManagePopUp.
  int Manage() override;
  void Draw() override;
  void MenuCreate();

  int textNo = 0;
  LabelPtr textCaption;
};
