#pragma once
// The pairs mini-game.
#include "minigames/mini_game_screen.h"

class TMiniMatchThemUp : public TMiniGameScreen {
 public:
  TMiniMatchThemUp() : TMiniGameScreen("matchthemup") {}
};

// The one instance, created by the start-up and reached by name everywhere.
extern TMiniMatchThemUp* MiniMatchThemUpPtr;
#define MiniMatchThemUp (*MiniMatchThemUpPtr)
