/*
 * Carries the player's state between the game and a framework profile, and resets it to different
 * depths. ReadProfile copies a profile in and WriteProfile copies the same fields back and saves,
 * with money, time and levels kept from overflowing on the way. ResetProfile starts the player
 * over and writes at once, while NewLevelStats clears only what one level counts. It reads Score
 * and the store items, so the profile has to be loaded before it runs.
 */
#include "core/player.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "core/checked_value.h"
#include "core/debug_log.h"
#include "core/tester_names.h"
#include "platform/game.h"
#include "platform/profile.h"

namespace {

constexpr int kStoreItemBonus = 13;      // sets the multiplier to 1.2
constexpr int kStoreItemBonusPlus = 24;  // adds 0.1 to it

// The integer part, held inside the int's range: a damaged file's time must not turn into
// an undefined conversion.
int WholePart(double value) {
  // NaN fails both comparisons below and would reach the cast, so it is caught first.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

int SaturatingAdd(int a, int b) {
  // Two ints always fit in 64 bits, so the sum is exact before it is clamped: INT_MAX + 1 gives
  // INT_MAX.
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : sum));
}

}  // namespace

int TPlayer::InitStats() {
  DebugLog("++++++++++++InitStats+++++++++++++");
  Name.clear();
  Level = 0;
  lastLevel = 0;
  bonus = 1.0f;
  Unlocked = 1;
  Score = 1000;
  TotalTimeTaken = 0;
  roundScore = 0;
  canClick = 1;
  runTotal = 0;
  return 0;
}

int TPlayer::ReadProfile(const std::shared_ptr<TProfile>& profile, int load) {
  DebugLog("Reading profile...");
  if (!profile) return 0;
  // Loading has to come before the copying, or the fields below would be taken from before the
  // file was read.
  if (load) profile->Load();
  DebugLog("CurrentLevel = " + std::to_string(profile->CurrentLevel));
  Name = profile->Name;
  Level = CheckedValue("Level", profile->CurrentLevel, 0, TSaveData::MAX_LEVELS, 0);
  lastLevel = profile->TipsFlag;
  Score = profile->Score;
  TotalTimeTaken = WholePart(profile->TimeTaken);
  // The profile holds one more than Unlocked: a LockedLevel of 6 is read as 5, and WriteProfile
  // adds the 1 back. Widening before the subtraction keeps the lowest int from overflowing.
  Unlocked = CheckedValue("Unlocked", static_cast<int64_t>(profile->LockedLevel) - 1, 0, TSaveData::MAX_LEVELS, 1);
  // Every read adds the money again, so it stops at the largest amount instead of wrapping.
  if (IsTesterName(Name, TesterRole::Cheats)) Score = SaturatingAdd(Score, TESTER_MONEY);
  return 1;
}

int TPlayer::WriteProfile(const std::shared_ptr<TProfile>& profile) {
  DebugLog("Writing profile...");
  if (!profile) return 0;
  profile->Name = Name;
  profile->CurrentLevel = Level;
  profile->TipsFlag = lastLevel;
  profile->Score = Score;
  profile->TimeTaken = TotalTimeTaken;
  profile->LockedLevel = SaturatingAdd(Unlocked, 1);
  profile->Save();
  return 1;
}

int TPlayer::ProfileGameOver(const std::shared_ptr<TProfile>& profile, int save) {
  if (!profile) return 0;
  // Only the profile changes here. The player's own Score, Level and time stay, so a later
  // WriteProfile would put them back into it.
  profile->Score = 0;
  profile->CurrentLevel = 1;
  profile->Kills = 0;
  profile->TimeTaken = 0.0;
  if (save) profile->Save();
  return 1;
}

int TPlayer::ResetProfile(const std::shared_ptr<TProfile>& profile) {
  if (!profile) return 0;
  profile->Name = Name;
  Level = 1;
  Unlocked = 0;
  Score = 0;
  LevelStartScore = 0;
  TimeTaken = 0.0f;
  TotalTimeTaken = 0;
  SaveData = TSaveData{};
  lastLevel = 0;
  roundScore = 0;
  runTotal = 0;
  bonus = 1.0f;
  // Comes last so that the file receives the values reset above; an Unlocked of 0 is stored as a
  // LockedLevel of 1. The name is carried over.
  WriteProfile(profile);
  return 0;
}

int TPlayer::NewLevelStats() {
  DebugLog("Player - NewLevelStats");
  NoChecks = 0;
  LevelStartScore = Score;
  TimeTaken = 0.0f;
  bonus = 1.0f;
  roundScore = 0;
  canClick = 1;
  runTotal = 0;
  // One item sets the multiplier and the other adds to it, so the order matters: both give about
  // 1.3, the second alone 1.1. The other way round, the added 0.1 would be overwritten.
  if (SaveData.storeItem[kStoreItemBonus] != 0) bonus = 1.2f;
  if (SaveData.storeItem[kStoreItemBonusPlus] != 0) bonus += 0.1f;
  return 0;
}

int TPlayer::resetValues() {
  DebugLog("resetvalues!");
  SaveData.levelScore = 0;
  SaveData.noOfPerfectsThisLevel = 0;
  SaveData.TimeTakenLevel = 0;
  SaveData.noOfStarsOnLevel = 0;
  return 0;
}

int TPlayer::resetLevel(int level) {
  DebugLog("resetting level >" + std::to_string(level));
  WriteProfile(Game.CurrentProfile);
  return 0;
}

int TPlayer::UpdateTotals() {
  // In double: a float sum would start dropping time once the total passes 2^24.
  TotalTimeTaken = WholePart(static_cast<double>(TotalTimeTaken) + TimeTaken);
  return 0;
}
