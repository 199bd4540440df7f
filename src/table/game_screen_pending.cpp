// The table's calls into the parts of the game that are not built yet. Each is empty and says
// which part it waits for; the part fills it in when it lands.
#include "table/game_screen.h"


// The mini-games.

// The power-ups.
int TGameScreen::ApplyStoreItems() { return 0; }            // no power-ups yet
int TGameScreen::IncreaseSlotPower(float, float) { return 0; }  // no power-up slots yet
int TGameScreen::CheckScatter() { return 0; }               // no mix-up power-up yet
int TGameScreen::RevealCards() { return 0; }                // no reveal or removal power-up yet
int TGameScreen::SaveCharacterAmounts() { return 0; }       // no power-ups yet
