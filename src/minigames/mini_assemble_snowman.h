#pragma once
// The snowman mini-game.
#include "minigames/mini_game_screen.h"

class TMiniAssembleSnowman : public TMiniGameNotBuilt {
 public:
  TMiniAssembleSnowman() : TMiniGameNotBuilt("snowman") {}
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TMiniAssembleSnowman* MiniAssembleSnowmanPtr = nullptr;
#define MiniAssembleSnowman (*MiniAssembleSnowmanPtr)
