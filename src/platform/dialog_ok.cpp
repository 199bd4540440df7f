// The OK dialog.
#include "platform/dialog_ok.h"

void TDialogOK::ManageControls() {
  if (Menu && Menu->Clicked("OK")) OKClick();
}
