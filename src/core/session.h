#pragma once
// What the screens share during a run: the current player (and with it the save data) and the
// few flags one screen leaves for another. The card table keeps its Part names for these
// (`GameScreen.Player`, `miniGameMode`, ...) as references into this one object, so the title,
// the map and the dialogs reach them without knowing the table.
#include "core/player.h"
#include "platform/sound.h"

class TSession {
 public:
  TPlayer Player;
  int miniGameMode = 0;  // 0 the level game, 1 tri-peaks, 2 a random unlocked level, 3 five peaks
  int loadMusic = 0;     // the next table entered starts its music and shows the loading bar
  int rndBg = 0;         // the next table entered picks a random background
  int testMode = 0;      // the tester's rounds end at once and quick boxes close themselves
  int perfectThisRound = 0;
  int roundAdvanced = 0;  // the round on the result dialog moved the player on
  SoundPtr achievementSound;

  // Back to a new run's state: tests and the shutdown call it so nothing leaks into the next.
  void Reset();
  // The player's game starts: the profile's figures read in, level 1 at the least.
  int GameStart();
};

extern TSession* SessionPtr;
#define Session (*SessionPtr)
