#pragma once
// The chocolate-box mini-game.
#include "minigames/mini_game_screen.h"

class TMiniChocolateGame : public TMiniGameNotBuilt {
 public:
  TMiniChocolateGame() : TMiniGameNotBuilt("chocolate") {}
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TMiniChocolateGame* MiniChocolateGamePtr = nullptr;
#define MiniChocolateGame (*MiniChocolateGamePtr)
