#pragma once
// The find-the-pudding mini-game.
#include "minigames/mini_game_screen.h"

class TMiniFindPudding : public TMiniGameNotBuilt {
 public:
  TMiniFindPudding() : TMiniGameNotBuilt("findpudding") {}
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TMiniFindPudding* MiniFindPuddingPtr = nullptr;
#define MiniFindPudding (*MiniFindPuddingPtr)
