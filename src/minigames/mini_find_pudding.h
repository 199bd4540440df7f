#pragma once
// The find-the-pudding mini-game.
#include "minigames/mini_game_screen.h"

class TMiniFindPudding : public TMiniGameScreen {
 public:
  TMiniFindPudding() : TMiniGameScreen("findpudding") {}
};

// The one instance, created by the start-up and reached by name everywhere.
extern TMiniFindPudding* MiniFindPuddingPtr;
#define MiniFindPudding (*MiniFindPuddingPtr)
