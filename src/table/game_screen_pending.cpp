// The table's calls into the parts of the game that are not built yet. Each is empty and says
// which part it waits for; the part fills it in when it lands.
#include "table/game_screen.h"

// The mini-games.
