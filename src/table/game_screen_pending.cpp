// The table's calls into the parts of the game that are not built yet. Each is empty and says
// which part it waits for; the part fills it in when it lands.
#include "table/game_screen.h"


// The mini-games.

// The power-ups' effects on the table.
int TGameScreen::CheckScatter() { return 0; }           // the mixed cards are not dealt back yet
int TGameScreen::ScatterFX() { return 0; }              // no mix-up burst yet
int TGameScreen::MixUpDealsBack() const { return 0; }   // the mix-up waits for its deal back
int TGameScreen::RevealCards() { return 0; }            // no start-of-round reveal or removal yet
