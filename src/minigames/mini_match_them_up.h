#pragma once
// The pairs mini-game.
#include "minigames/mini_game_screen.h"

class TMiniMatchThemUp : public TMiniGameScreen {
 public:
  TMiniMatchThemUp() : TMiniGameScreen("matchthemup") {}
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TMiniMatchThemUp* MiniMatchThemUpPtr = nullptr;
#define MiniMatchThemUp (*MiniMatchThemUpPtr)
