// What the level-complete dialog waits for from parts of the game not built yet. Until then it
// offers neither the store nor the power-up choice, so no player lands on an empty screen.
#include "table/level_complete_dialog.h"

int TLevelCompleteDialog::ShopOffered() { return 0; }    // the store screen is still an empty stub
int TLevelCompleteDialog::ItemsOffered() { return 0; }   // no power-up choice dialog yet
DialogPtr ShowPowerUpSelectDialog() { return nullptr; }  // no power-up choice dialog yet
