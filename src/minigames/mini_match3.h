#pragma once
// The match-3 mini-game.
#include "minigames/mini_game_screen.h"

class TMiniMatch3 : public TMiniGameScreen {
 public:
  TMiniMatch3() : TMiniGameScreen("match3") {}
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TMiniMatch3* MiniMatch3Ptr = nullptr;
#define MiniMatch3 (*MiniMatch3Ptr)
