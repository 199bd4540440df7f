/*
 * Computes a dialog's height from its parts, counting a missing menu as zero height.
 */
#include "core/dialog_fit.h"

#include "platform/dialog.h"

void FitHeightToContent(TDialog& dialog) {
  if (dialog.Background) return;
  float menuHeight = dialog.Menu ? dialog.Menu->height : 0.0f;
  dialog.height =
      static_cast<int>(static_cast<float>(dialog.CaptionHeight() + dialog.Gap + 2 * dialog.Border) + menuHeight);
}
