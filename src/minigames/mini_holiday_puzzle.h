#pragma once
// The holiday-puzzle mini-game.
#include "minigames/mini_game_screen.h"

class TMiniHolidayPuzzle : public TMiniGameNotBuilt {
 public:
  TMiniHolidayPuzzle() : TMiniGameNotBuilt("puzzle") {}
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TMiniHolidayPuzzle* MiniHolidayPuzzlePtr = nullptr;
#define MiniHolidayPuzzle (*MiniHolidayPuzzlePtr)
