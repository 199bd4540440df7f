// The yes/no dialog.
#include "platform/dialog_yes_no.h"

#include "platform/game.h"

namespace {
constexpr int kKeyN = 'N';
constexpr int kKeyY = 'Y';
}  // namespace

void TDialogYesNo::Answer(int result) {
  if (result == 1 && YesFunc) YesFunc();
  Close(result);
}

void TDialogYesNo::ManageControls() {
  // No is tested before Yes, so it wins when both keys arrive in one tick. A hit on Esc leaves N
  // unconsumed.
  if (Game.ConsumeKeyHit(VK_ESCAPE) || Game.ConsumeKeyHit(kKeyN))
    Answer(-1);
  else if (Game.ConsumeKeyHit(kKeyY) || (Menu && Menu->Clicked("YES")))
    Answer(1);
  else if (Menu && Menu->Clicked("NO"))
    Answer(-1);
}
