#pragma once
// The find-the-pudding mini-game: three cards face up in a row, one with the pudding; they turn
// down, slide about in thirteen ever faster moves and stop, and the player picks one. The
// pudding wins 50 points; a wrong card shows where the pudding was and ends with none. No clock.
#include <memory>

#include "minigames/mini_game_screen.h"
#include "minigames/pudding_match_em_holder.h"

class TMiniFindPudding : public TMiniGameScreen {
 public:
  // The values the game's states keep (the gaps are states this game never enters).
  enum State {
    NO_CARDS = 0,  // the cards have stopped: waiting for the pick
    ONE_CARD = 1,  // the picked card turns up
    CHECK = 4,
    START = 5,  // the cards grow in face up
    WAIT = 7,
    FINISH = 8,
    MOVE_CARDS = 9,
    FINISH_FAIL = 13,  // the pudding card turns up after a wrong pick
    WAIT_2 = 14        // the cards turn down
  };
  static constexpr int kSlots = 3;
  static constexpr float kCardY = 768 / 2;
  // The centre x of slot 1, 2 or 3, left to right.
  static float SlotX(int slot);

  TMiniFindPudding() : TMiniGameScreen("findpudding") {}
  void Load() override;
  int MiniGameInit() override;
  int MiniGameLogic() override;
  int MiniGameDraw() override;
  void CreateCards();

  std::shared_ptr<TPuddingMatchEmHolder> initHolder;
  std::shared_ptr<TPuddingMatchEmHolder> list;
  int state = START;
  float timer = 0;
  float timerSpeed = 0.01f;
  float timerSpeedIncrease = 0.00065f;
  SoundPtr cardFlipSnd, incorrectMatchSnd, slideSnd, matchSnd;
  int no_of_moves = 0;  // move cycles completed
  int moveCount = 0;    // the move within its cycle
  int maxCount = 5;     // the last move of a cycle takes every card back to its starting slot

 private:
  void PlanMoves();
  void MoveCards();
  void CheckPick();
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TMiniFindPudding* MiniFindPuddingPtr = nullptr;
#define MiniFindPudding (*MiniFindPuddingPtr)
