// The OK dialog.
#include "platform/dialog_ok.h"

#include "platform/game.h"

void TDialogOK::ManageControls() {
  // The menu has already taken Enter when its OK button is the Enter-key button.
  if ((Menu && Menu->Clicked("OK")) || Game.ConsumeKeyHit(VK_RETURN)) OKClick();
}
