#pragma once
// The holiday-puzzle mini-game.
#include "minigames/mini_game_screen.h"

class TMiniHolidayPuzzle : public TMiniGameScreen {
 public:
  TMiniHolidayPuzzle() : TMiniGameScreen("puzzle") {}
};

// The one instance, created by the start-up and reached by name everywhere.
extern TMiniHolidayPuzzle* MiniHolidayPuzzlePtr;
#define MiniHolidayPuzzle (*MiniHolidayPuzzlePtr)
