#pragma once
// The pop-up that states a round's goals: collect the hats and light the stars.
#include <memory>

#include "platform/dialog.h"
#include "platform/label.h"

class TObjectiveDialog : public TDialog {
 public:
  TObjectiveDialog() { ButtonGap = 10; }
  // Not started; one star needed takes the singular text "OBTAIN_STAR".
  static std::shared_ptr<TObjectiveDialog> CreateObjective(int stars);
  // See ManagePopUp.
  int Manage() override;
  void Draw() override;
  void MenuCreate();

  int textNo = 0;
  LabelPtr textCaption;   // the goals
  LabelPtr textCaption1;  // the title
};
