#pragma once
// The holiday-puzzle mini-game: a winter picture cut into 4 x 4 squares shows whole, every
// square spins to a wrong angle, and the player turns squares a quarter turn at a time until
// all sixteen stand upright again before the 30-second clock runs out. Solving it scores 50.
#include <memory>

#include "minigames/mini_game_screen.h"
#include "minigames/puzzle_piece.h"
#include "platform/tlist.h"

class TMiniHolidayPuzzle : public TMiniGameScreen {
 public:
  static constexpr int START = 0, RANDOMROTATION = 1, PLAY = 2, FINISH = 3;

  TMiniHolidayPuzzle() : TMiniGameScreen("puzzle") {}
  void Load() override;
  int MiniGameInit() override;
  int MiniGameLogic() override;
  int MiniGameDraw() override;

  // The picture shown for a player of that level when `shipped` pictures are present: drawn
  // from 1 to the level, a level below 1 counting as 1 and none above the last picture.
  static int ChoosePicture(int level, int shipped);
  // How many pictures 1.png, 2.png, ... lie in the data folder without a gap.
  static int ShippedPictures();

  int state = START;
  float timer = 0;
  PicturePtr img;
  ImagePtr frameGI, hollyGI;
  TList<TPuzzlePiece> puzzlePieces;
  SoundPtr slideSnd;
  int picture = 0;  // the number of the picture loaded

 private:
  void ScramblePieces();
  void SettlePieces();
  void PlayTurns();
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TMiniHolidayPuzzle* MiniHolidayPuzzlePtr = nullptr;
#define MiniHolidayPuzzle (*MiniHolidayPuzzlePtr)
