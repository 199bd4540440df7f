#pragma once
// The chocolate-box mini-game: nine strips of different shapes fall from above the panel and
// land scattered below an open box; the player drags each into its own place in the box before
// the 35-second clock runs out. Each strip that fits scores 10 at once; a full box wins.
#include "minigames/chocolate.h"
#include "minigames/mini_game_screen.h"
#include "platform/tlist.h"

class TMiniChocolateGame : public TMiniGameScreen {
 public:
  static constexpr int START = 0, RANDOMROTATION = 1, PLAY = 2, FINISH = 3;
  static constexpr int kStrips = 9;

  TMiniChocolateGame() : TMiniGameScreen("chocolate") {}
  void Load() override;
  int MiniGameInit() override;
  int MiniGameLogic() override;
  int MiniGameDraw() override;

  // Whether the pointer's hit picture at (px, py) touches the strip where it lies (scale 1).
  static bool UnderPointer(const TChocolate& strip, float px, float py);
  // Whether a drop of the strip where it is now, with the pointer at (px, py), fits its place:
  // the pointer and the strip both touch the strip's picture drawn at its place at scale 1.3.
  static bool Fits(const TChocolate& strip, float px, float py);

  int state = START;
  float timer = 0;
  ImagePtr frameGI;
  TList<TChocolate> chocPieces;
  ChocolatePtr selectedChoc;
  SoundPtr thudsnd;

 private:
  void CreateStrips();
  void SpreadStrips();
  void Fall();
  void ManagePlay();
  void Hover(float px, float py);
  void PickUp(float px, float py);
  // A strip that does not fit stays where it was let go.
  void Drop(float px, float py);
  bool BoxFull() const;
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TMiniChocolateGame* MiniChocolateGamePtr = nullptr;
#define MiniChocolateGame (*MiniChocolateGamePtr)
