/*
 * Turns a finished round into score and progress. SettleRound first has CalcRoundScore work out
 * the points, then lets MoveRound advance a cleared round, and last checks whether the game is
 * over. All of them change the player they are given, and the returned structs tell the caller
 * what happened. A round must be settled once only: a second pass would multiply the points and
 * add them to the total again.
 */
#include "core/round_settlement.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/debug_log.h"
#include "platform/game.h"
#include "platform/strings.h"

namespace {
constexpr int kRounds = TSaveData::ROUNDS_PER_LEVEL;

// Converting NaN or a double outside the int range to int is undefined in C++, so both are dealt
// with before the cast. Both int limits fit a double exactly; a sum of 3e9 becomes INT_MAX.
int ClampToInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

bool LevelInRange(int level) { return level >= 1 && level <= TSaveData::MAX_LEVELS; }
bool RoundInRange(int round) { return round >= 1 && round <= kRounds; }

// The level's completion flag; null for a level the save data has no entry for.
int* LevelCompleteEntry(TSaveData& save, int level) {
  return LevelInRange(level) ? &save.levelComplete[static_cast<size_t>(level - 1)] : nullptr;
}

// Serves as the highest index in LogLevelFlags and as a level number elsewhere. With
// Game.MaxLevels 8, and at least 8 levels in the save data, it is 7, and level 7 has its flag at
// index 6.
int LastLevel() { return std::min(Game.MaxLevels, TSaveData::MAX_LEVELS) - 1; }

void LogLevelFlags(const TSaveData& save, const std::string& prefix) {
  for (int i = 0; i <= LastLevel(); ++i)
    DebugLog(prefix + "GameScreen.Player.SaveData.levelComplete[" + std::to_string(i) +
             "] =" + std::to_string(save.levelComplete[static_cast<size_t>(i)]));
}
}  // namespace

int LastLevelCompleteFlag(const TSaveData& save) { return save.levelComplete[static_cast<size_t>(LastLevel() - 1)]; }

int LastRoundOfGamePassed(const TPlayer& player) {
  // The level test uses >= so that a player standing above the last level also counts.
  return LastLevelCompleteFlag(player.SaveData) == 1 && player.Level >= LastLevel() &&
                 player.SaveData.round == TSaveData::LAST_ROUND_MARK
             ? 1
             : 0;
}

TRoundScore CalcRoundScore(TPlayer& player, int levelCompleted, const TRoundOutcome& outcome) {
  TSaveData& save = player.SaveData;
  TRoundScore score;
  DebugLog("Before calcscore = " + std::to_string(player.Score));
  save.TimeTakenLevel = ClampToInt(std::trunc(static_cast<double>(save.TimeTakenLevel) + player.TimeTaken));
  // A failed round loses only the stars' bonus; its points still get the multiplier and the round
  // bonus.
  score.bonus = levelCompleted == 1 ? kStarBonus * outcome.stars : 0;
  DebugLog("bonus = " + std::to_string(score.bonus));
  score.roundScore = player.roundScore;
  DebugLog("roundscore = " + std::to_string(score.roundScore));
  DebugLog("Mbonus     = " + FloatToText(player.bonus));
  const double scored = (static_cast<double>(score.roundScore) + score.bonus) * static_cast<double>(player.bonus);
  // Replaces the points as played with the final total. With 3 stars, 400 points, multiplier 1.5
  // and round bonus 20: (400 + 150) * 1.5 = 825, plus 20 is 845. The sum is made in double, so it
  // cannot overflow before it is clamped.
  player.roundScore = ClampToInt(static_cast<double>(ClampToInt(std::trunc(scored))) + outcome.roundBonus);
  save.levelScore = player.roundScore;
  DebugLog("Total round score = " + std::to_string(save.levelScore));
  player.Score = ClampToInt(static_cast<double>(player.Score) + player.roundScore);
  DebugLog("After calcscore = " + std::to_string(player.Score));
  save.highestRun = std::max(save.highestRun, outcome.highestRun);
  return score;
}

TRoundMove MoveRound(TPlayer& player, int stars, int withStars) {
  TSaveData& save = player.SaveData;
  TRoundMove move;
  DebugLog("MoveRound - start");
  // RoundIndex clamps a bad level or round to a valid index, so without this check the stars would
  // land in another round's entry.
  const bool slotKnown = LevelInRange(player.Level) && RoundInRange(save.round);
  if (withStars && slotKnown) {
    const int i = TSaveData::RoundIndex(player.Level, save.round);
    DebugLog("Setting stars for round " + std::to_string(i) + " with " + std::to_string(stars) + " stars");
    int& best = save.roundNoOfStars[static_cast<size_t>(i)];
    best = std::max(best, stars);
  }
  save.round += 1;
  DebugLog("GameScreen.Player.SaveData.round = " + std::to_string(save.round));
  DebugLog("MAXROUNDS                        = " + std::to_string(kRounds));

  if (save.round > kRounds) {
    LogLevelFlags(save, "");
    // Only a round the level has can complete it.
    int* done = RoundInRange(save.round - 1) ? LevelCompleteEntry(save, player.Level) : nullptr;
    DebugLog("GameScreen.Player.level = " + std::to_string(player.Level));
    if (done) {
      DebugLog("GameScreen.Player.SaveData.levelComplete[" + std::to_string(player.Level - 1) +
               "] = " + std::to_string(*done));
    }
    // Replaying a level that is already complete skips the unlocking, but still resets the values
    // and leads to the map.
    if (done && *done == 0) {
      *done = 1;
      DebugLog("GameScreen.Player.level    = " + std::to_string(player.Level));
      DebugLog("GameScreen.Player.Unlocked = " + std::to_string(player.Unlocked));
      // With level 3 and Unlocked 3, level 4 is unlocked and entered if it is not past the last.
      // With Unlocked 5 neither value changes, although the level still counts as just completed.
      if (player.Level + 1 > player.Unlocked) {
        DebugLog("Unlocking the next level..." + std::to_string(player.Unlocked));
        player.Unlocked = player.Level + 1;
        // Past the last level there is none to move on to: the player stays on the last one.
        player.Level = std::min(player.Unlocked, LastLevel());
        move.levelIncreased = 1;
      }
      move.levelJustCompleted = 1;
    }
    LogLevelFlags(save, "2");
    // The round number stays past the last round here, and LastRoundOfGamePassed relies on that
    // when SettleRound calls it; the reset is left to the caller.
    move.resetValues = 1;
    DebugLog("setting destination to levelselectscreen...");
    move.destination = kToMap;
  } else {
    if (LevelInRange(player.Level) && RoundInRange(save.round)) {
      const int j = TSaveData::RoundIndex(player.Level, save.round);
      DebugLog("Unlocking round " + std::to_string(j));
      save.roundUnlocked[static_cast<size_t>(j)] = 1;
    }
    DebugLog("Levelcompletescreen - destination = gamescreen");
    move.destination = kToTable;
  }
  DebugLog("MoveRound - fin");
  return move;
}

TRoundSettlement SettleRound(TPlayer& player, const TRoundOutcome& outcome) {
  TSaveData& save = player.SaveData;
  TRoundSettlement result;
  result.levelCompleted = outcome.cleared != 0 ? 1 : 0;
  result.score = CalcRoundScore(player, result.levelCompleted, outcome);
  if (result.levelCompleted == 1) {
    DebugLog("Levelcompletescreen - 1");
    result.move = MoveRound(player, outcome.stars, 1);
  } else {
    DebugLog("Levelcompletescreen - 0");
  }
  DebugLog("Check game finished");
  DebugLog("noOfLevelsComplete                   = " + std::to_string(save.GetNoOfLevelsComplete()));
  DebugLog("Game.MaxLevels                       = " + std::to_string(Game.MaxLevels));
  DebugLog("GameScreen.Player.level              = " + std::to_string(player.Level));
  DebugLog("GameScreen.Player.SaveData.round     = " + std::to_string(save.round));
  DebugLog("GameScreen.Player.SaveData.levelComplete[" + std::to_string(LastLevel() - 1) +
           "]       = " + std::to_string(LastLevelCompleteFlag(save)));
  // Must follow MoveRound, which sets the completion flag and raises the round that this test
  // reads.
  if (LastRoundOfGamePassed(player)) {
    save.gameCompleted = 1;
    DebugLog("GAME FINISHED!!!!");
    result.gameFinished = 1;
    player.Level = LastLevel();
    // The game-over reset goes with the one write that follows, so the file never holds a
    // reset profile without the finished game's state.
    player.ProfileGameOver(Game.CurrentProfile, 0);
  }
  return result;
}
