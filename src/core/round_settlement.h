#pragma once
// The round's result and the player's progress as plain rules: the round's outcome in, the
// score, the stars kept, the round or level opened next and the end of the game out. The
// level-complete dialog shows what comes out and writes the profile; nothing here draws, plays
// or saves. Every level and round index is checked before it is used: a damaged profile must
// not turn into a write outside the save data.
#include <string>

#include "core/player.h"

// What the table knows of a round when it ends.
struct TRoundOutcome {
  int cleared = 0;     // the round's objective was met
  int stars = 0;       // the stars lit on the bar
  int roundBonus = 0;  // points added after the multiplier
  int highestRun = 0;  // the longest run of this hand
};

// Where the player goes on from the result, by screen name.
inline constexpr const char* kToMap = "levelselect";
inline constexpr const char* kToTable = "game";

struct TRoundScore {
  int bonus = 0;       // the stars' bonus, before the multiplier
  int roundScore = 0;  // the round's points as played, before bonus and multiplier
};

struct TRoundMove {
  int levelJustCompleted = 0;  // the tenth round completed the level for the first time
  int levelIncreased = 0;      // the next level was unlocked and entered
  int resetValues = 0;         // the level's progress is forgotten when the dialog closes
  std::string destination;     // kToMap after the tenth round, else kToTable
};

struct TRoundSettlement {
  int levelCompleted = 0;
  TRoundScore score;
  TRoundMove move;  // only when levelCompleted
  int gameFinished = 0;
};

constexpr int kStarBonus = 50;

// The score: the stars' bonus on a completed round, the multiplier, the round bonus; adds the
// round's time to the level's and keeps the longest run.
TRoundScore CalcRoundScore(TPlayer& player, int levelCompleted, const TRoundOutcome& outcome);
// The next round, or after the tenth the next level; with stars the round keeps its best.
TRoundMove MoveRound(TPlayer& player, int stars, int withStars);
// The last level's completion flag.
int LastLevelCompleteFlag(const TSaveData& save);
// 1 when the last level is complete, the player stands on it and its tenth round has just been
// passed: the game is over.
int LastRoundOfGamePassed(const TPlayer& player);
// The whole settlement of a round that has just ended: score, progress and the game's end (the
// player is then reset for a new game, not yet written).
TRoundSettlement SettleRound(TPlayer& player, const TRoundOutcome& outcome);
