// What the level-complete dialog waits for from parts of the game not built yet. Until then it
// does not offer the power-up choice, so no player lands on an empty screen.
#include "table/level_complete_dialog.h"

int TLevelCompleteDialog::ItemsOffered() { return 0; }   // no power-up choice dialog yet
DialogPtr ShowPowerUpSelectDialog() { return nullptr; }  // no power-up choice dialog yet
