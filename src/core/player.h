#pragma once
// The current player as the game sees it during a run: the profile's name, levels, money and
// play time copied out of the framework's profile, the counters of the card table, and the
// player's save data. One instance, Session.Player, serves every profile in turn.
#include <memory>
#include <string>

#include "core/save_data.h"

class TProfile;

class TPlayer {
 public:
  // Added to the tester's money at every profile read.
  static constexpr int TESTER_MONEY = 1000000;

  // The values that stand while no profile is read: level 1 open and 1000 to spend.
  int InitStats();
  // Optionally loads the profile's file first (the save data comes with it), then copies the
  // profile in. 0 for a null profile, which changes nothing.
  int ReadProfile(const std::shared_ptr<TProfile>& profile, int load);
  // Copies the player into the profile and saves its file. 0 for a null profile.
  int WriteProfile(const std::shared_ptr<TProfile>& profile);
  // Resets the profile's score, level, kills and time; saves only when `save` is not 0.
  int ProfileGameOver(const std::shared_ptr<TProfile>& profile, int save);
  // Starts the player again from nothing, with a new object's save data, and writes the profile.
  int ResetProfile(const std::shared_ptr<TProfile>& profile);
  // At a level's deal; store items 13 and 24 raise the multiplier.
  int NewLevelStats();
  // Forgets the progress of the level in progress.
  int resetValues();
  // Writes the current profile; the level is only logged.
  int resetLevel(int level);
  // Adds the level's time to the profile's total.
  int UpdateTotals();

  std::string Name;
  int Level = 0;
  int Unlocked = 0;  // the highest level the player may enter
  int Score = 0;     // the money
  int LevelStartScore = 0;
  int NoChecks = 0;
  float TimeTaken = 0.0f;
  int TotalTimeTaken = 0;
  TSaveData SaveData;
  int lastLevel = 0;  // kept in the profile's tips-flag field
  int canClick = 0;
  int roundScore = 0;
  int runTotal = 0;    // cards in the current run
  float bonus = 1.0f;  // the level's score multiplier
};
