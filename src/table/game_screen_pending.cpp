// The table's calls into the parts of the game that are not built yet. Each is empty and says
// which part it waits for; the part fills it in when it lands.
#include "table/game_screen.h"

// The in-game menu.
void TGameScreen::OpenInGameMenu() {}       // the in-game menu cannot be shown yet
void TGameScreen::PointInGameMenuHere() {}  // the in-game menu has no credits road yet

// Falling snow.
int TGameScreen::CreateSnow() { return 0; }  // no falling snow yet
void TGameScreen::MoveSnow() {}              // no falling snow yet
void TGameScreen::DrawSnow() {}              // no falling snow yet

// The mini-games.
void TGameScreen::ShowMiniGameOf(const std::string&) {}  // no mini-game can be shown yet

// The power-ups.
int TGameScreen::ApplyStoreItems() { return 0; }            // no power-ups yet
int TGameScreen::IncreaseSlotPower(float, float) { return 0; }  // no power-up slots yet
int TGameScreen::SaveCharacterAmounts() { return 0; }       // no power-ups yet
