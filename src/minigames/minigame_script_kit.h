#pragma once
// What each mini-game's part of the test driver shares: the shown game, clicks through the
// driver's own lines, and the fields a game adds to the "minigame" dump.
#include <functional>
#include <string>

#include "minigames/mini_game_screen.h"
#include "platform/dump_value.h"

// The mini-game shown over the table, or null.
TMiniGameScreen* ShownMiniGame();
// Whether `text` is a whole number from low to high (both included), read into `out`.
bool WholeNumberIn(const std::string& text, int low, int high, int& out);
// While the mini-game of screen name `kind` is shown, `dump` adds its own fields (its "state"
// among them) to the "minigame" dump.
void AddMiniGameDump(const std::string& kind, std::function<void(TDumpValue&)> dump);

// Each game's own commands and dump fields, registered by RegisterMiniGameScript.
void RegisterPairsScript();
void RegisterMatch3Script();
void RegisterPuddingScript();
void RegisterPuzzleScript();
void RegisterChocolateScript();
void RegisterSnowmanScript();
