#pragma once
// The opening dialog of a hidden-object scene: the level's title and description.
#include <memory>

#include "platform/dialog.h"
#include "platform/label.h"

class THODialog : public TDialog {
 public:
  // For the session player's level: "HO_LEVEL_TITLE_" + level over "HO_" + level.
  static std::shared_ptr<THODialog> CreateDialog();
  // 1 once the dialog has gone (the owner then kills and drops it); input is thrown away
  // while it fades; Esc or "ok" close it.
  int Manage() override;
  void Draw() override;

  LabelPtr textCaption;
};
