#pragma once
// The match-3 mini-game: swap neighbouring sweets on the 5 x 5 board to make lines of three
// and collect the three required sweets before the 30-second clock runs out.
#include <memory>

#include "minigames/match3_level.h"
#include "minigames/mini_game_screen.h"

class TMiniMatch3 : public TMiniGameScreen {
 public:
  enum State {
    INIT_GEMS = 0,
    REMOVE_GEMS = 1,
    GEMS_SWAPPING = 2,
    WAITING = 3,
    CLICKED = 4,
    GEM_CLICKED = 5,
    GEMS_FADING = 6,
    GEMS_FALLING = 7,
    GEMS_SWAPPING_FALSE_1 = 8,
    GEMS_SWAPPING_FALSE_2 = 9,
    UNCLICKED_GEM = 10,
    CLEAR_BOARD = 11,
    SHOW_HINT = 12
  };

  TMiniMatch3() : TMiniGameScreen("match3") {}
  void Load() override;
  int MiniGameLogic() override;
  int MiniGameInit() override;
  int MiniGameDraw() override;

  std::shared_ptr<TMatch3Level> level;
  int state = INIT_GEMS;
  int score = 0;
  int complete = 0;
  SoundPtr slideSnd, matchSnd, incorrectMatchSnd, hintSnd;
  float hintTimer = 0;
  float maxHintTimer = 0;
  ImagePtr noMoreMoves;
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TMiniMatch3* MiniMatch3Ptr = nullptr;
#define MiniMatch3 (*MiniMatch3Ptr)
