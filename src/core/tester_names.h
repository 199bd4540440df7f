#pragma once
// The player names that switch on hidden test features. They are read from the settings
// ("[Game]" keys of the ini, shipped in "data/Default.ini"), so they are no longer passwords
// fixed in the program: a build can change them, and an empty value switches a role off.
#include <string>

enum class TesterRole {
  Cheats,    // money at every profile read, every uncovered card playable, forced special cards, keys
  TestMode,  // the game screen's test mode: every round ends at once
  MusicName  // the playing music track's file name on the table
};

// The role's name from the settings, or the shipped name when the settings lack the key.
std::string TesterName(TesterRole role);

// True when `playerName` is the role's name, compared without regard to case. Never true for
// a role whose name is empty, so a nameless player is no tester.
bool IsTesterName(const std::string& playerName, TesterRole role);
