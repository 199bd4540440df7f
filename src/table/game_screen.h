#pragma once
// The card table.
#include <array>
#include <memory>
#include <string>

#include "core/player.h"
#include "platform/game.h"
#include "platform/game_image.h"
#include "platform/particle_list.h"
#include "platform/screen.h"
#include "platform/sound.h"

class TLevel;

class TGameScreen : public TScreen {
 public:
  TGameScreen() : TScreen("game") {}
  // 0 for the level game, 1-3 for the free-play variants.
  int miniGameMode = 0;
  // The one player, reused for every profile; it owns the save data.
  TPlayer Player;
  // 1 while the tester's test mode runs (every round ends at once, quick OK dialogs close).
  int testMode = 0;
  // True while the round-end animation runs (the close of the window is refused then).
  bool OutroAnimRunning() const { return false; }
  // 1 asks the next Load to choose a new music track and the next Start to play it.
  int loadMusic = 0;
  // Written each time the round-select dialog opens; not read.
  int rndBg = 0;

  // Before the screen change into play: the player as the current profile's file has it, and
  // level 1 for a player who has none yet.
  int GameStart() {
    Player.InitStats();
    Player.ReadProfile(Game.CurrentProfile, 1);
    if (Player.Level == 0) Player.Level = 1;
    return 0;
  }
  // 1 for the store items that are power-ups (3, 5, 8, 9, 16, 20 and 21), 0 for the passive ones.
  static int IsPowerUp(int item) {
    return item == 3 || item == 5 || item == 8 || item == 9 || item == 16 || item == 20 || item == 21;
  }

  // The round's table, and what its cards and piles read and set.
  std::shared_ptr<TLevel> level;
  int scattering = 0;  // the mix-up: 0 idle, 1 cards flying in, 2 flying back
  int usingPepperGrinder = 0;
  std::array<int, 25> usingStoreItem{};
  float barMovement = 0, barAmount = 0;
  int removeDiscardCard = 0;
  SoundPtr cardlandSnd, cardFoundSnd, coinsFallingSnd;
  ImagePtr coinImg, wildCardFoundImage, moneyFoundImage, pickFoundImage;
  TParticleList SpecialcardParticles;

  // The screen's own operations that the table calls.
  virtual int ShowTutorial(int /*number*/, const std::string& /*text1*/, const std::string& /*text2*/) { return 0; }
  virtual int IsMiniGameCard(const std::string& /*suit*/) { return 0; }
  virtual int CreateCardScoreParticles(float /*x*/, float /*y*/, int /*points*/, int /*addToScore*/) { return 0; }
  virtual int CreateMovingCardParticles(float /*x*/, float /*y*/, const ImagePtr& /*image*/, float /*rotation*/,
                                        int /*pos*/) {
    return 0;
  }
  virtual int CreateMovingSpecialCardParticles(float /*x*/, float /*y*/, const ImagePtr& /*image*/,
                                               float /*rotation*/, int /*pos*/) {
    return 0;
  }
  virtual int CreateWildCards() { return 0; }
  // The rebuilt tray's token at that place starts below the screen and rises into it.
  virtual void RaiseWildCardToken(int /*slot*/) {}
};

// The one instance, created by the start-up and reached by name everywhere.
extern TGameScreen* GameScreenPtr;
#define GameScreen (*GameScreenPtr)
