#pragma once
// The pairs mini-game: twelve cards, six pictures twice each, dealt face up in a 4 x 3 grid,
// shown briefly and turned down; the player turns two at a time to find the pairs before the
// 20-second clock runs out. Each card of a found pair scores 10.
#include "minigames/match_card.h"
#include "minigames/mini_game_screen.h"

class TMiniMatchThemUp : public TMiniGameScreen {
 public:
  enum State {
    NO_CARDS = 0,
    ONE_CARD = 1,
    TWO_CARDS = 2,
    RESET = 3,
    CHECK = 4,
    START = 5,
    REMOVE = 6,
    WAIT = 7,
    FINISH = 8
  };

  TMiniMatchThemUp() : TMiniGameScreen("matchthemup") {}
  void Load() override;
  int MiniGameLogic() override;
  int MiniGameInit() override;
  int MiniGameDraw() override;
  void CreateCards();

  std::shared_ptr<TMatchEmHolder> initHolder;
  std::shared_ptr<TMatchEmHolder> list;
  int state = START;
  float timer = 0;
  SoundPtr cardFlipSnd, matchSnd, incorrectMatchSnd;

 private:
  void CheckPair();
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TMiniMatchThemUp* MiniMatchThemUpPtr = nullptr;
#define MiniMatchThemUp (*MiniMatchThemUpPtr)
