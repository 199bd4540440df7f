#pragma once
// A dialog closed by its "OK" button or by Enter, through OKClick, which closes with 1.
#include "platform/dialog.h"

class TDialogOK : public TDialog {
 protected:
  void ManageControls() override;
};
