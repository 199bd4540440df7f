#pragma once
// The chocolate-box mini-game.
#include "minigames/mini_game_screen.h"

class TMiniChocolateGame : public TMiniGameScreen {
 public:
  TMiniChocolateGame() : TMiniGameScreen("chocolate") {}
};

// The one instance, created by the start-up and reached by name everywhere.
extern TMiniChocolateGame* MiniChocolateGamePtr;
#define MiniChocolateGame (*MiniChocolateGamePtr)
