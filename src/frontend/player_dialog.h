#pragma once
// The dialog behind the title screen's "play": a new player chooses Casual, Normal or Hard
// (the rules of the mode under the pointer show beside it); a player with a mode continues or,
// after a confirmation, starts again from nothing. Both offer the tutorial switch and back.
//
// Close results: 1 play, 2 a new game was confirmed (the title opens the dialog again, now with
// the mode choice), -1 back.
#include <functional>
#include <memory>
#include <string>

#include "core/my_dialog_yes_no.h"
#include "platform/dialog.h"

class TPlayerDialog : public TDialog {
 public:
  // Not started.
  static std::shared_ptr<TPlayerDialog> Create();
  // The menu for the player's state: the mode choice while no mode is chosen, else Continue.
  int MenuCreate(int gap);
  // 0; the result is in CloseResult once the dialog has gone.
  int Manage() override;
  void Draw() override;
  int ReloadToggleButton(TButton& button, int value, const std::string& name);
  // The click of the menu's back button.
  int ClickSound();

  std::shared_ptr<TMyDialogYesNo> DialogYesNo;
  std::function<std::shared_ptr<TMyDialogYesNo>(const std::string& caption, const std::string& question,
                                                const std::string& image)>
      DialogYesNoFunc;
  std::string hintText, hintText2;
  int showhintText = 0;
  float textHintAlpha = 0;
  float displayGameModeText = 0;
  ImagePtr gameTooltip;

 private:
  // The confirmation's tick; true while it is still open.
  bool ManageConfirmation();
  // The player's progress wiped, the look they chose kept.
  void StartNewGame();
  void ManageButtons();
  void ManageHint();
  void DrawTitles();
  void DrawHint();
};
