/*
 * Runs one tick of a pop-up, dropping early input before anything can read it.
 */
#include "core/pop_up_manage.h"

#include "platform/dialog.h"
#include "platform/game.h"

int ManagePopUp(TDialog& dialog) {
  if (dialog.Alpha < 1) Game.FlushInput();
  // The qualified call skips the virtual override, which may itself call this function and would
  // recurse without end.
  dialog.TDialog::Manage();
  if (!dialog.Active) return 1;
  if (Game.ConsumeKeyHit(VK_ESCAPE) || (dialog.Menu && dialog.Menu->Clicked("ok"))) return dialog.Close(1);
  return 0;
}
