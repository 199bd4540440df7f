#pragma once
// The power-up choice before a round: every power-up of the store as a slot (owned ones with
// their charge, the others as silhouettes), a toggle under each, OK and Back. At most four
// can be chosen; each toggle is written to the save data at once.
#include <memory>

#include "core/my_dialog_ok.h"
#include "core/tutorial_dialog.h"
#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/tlist.h"
#include "table/slot.h"

class TDialogPowerUpSelect : public TDialog {
 public:
  static constexpr int MAX_SELECTED = 4;

  static std::shared_ptr<TDialogPowerUpSelect> Create(const std::string& caption, ImagePtr background, int w, int h,
                                                      int px, int withMenu);
  void CalcSize() override;
  // 0 while open; then 1 (OK) or -1 (Back).
  int Manage() override;
  void Draw() override;
  void Kill() override;
  void ShowTutorial(int n);
  void MenuCreate(int gap);
  // A fifth choice is taken back and the player told so.
  void LimitSelection(TButton& button);

  int Gap = 50;
  int ButtonGap = 50;
  TList<TSlot> powerUpList;
  std::shared_ptr<TTutorialDialog> TutorialDialog;
  std::shared_ptr<TMyDialogOK> DialogOK;
  // The dialog last shown, for the test driver.
  static std::weak_ptr<TDialogPowerUpSelect> Shown;

 private:
  void CreateSlots();
  void ManageSlots();
  // A slot's click turns its toggle over; a click on the toggle itself has done so already.
  void Toggle(TButton& button);
  void Record(TButton& button);
  void DrawSlot(TSlot& slot);
};

// Creates, styles and starts the dialog.
DialogPtr ShowPowerUpSelectDialog();
