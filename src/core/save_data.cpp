#include "core/save_data.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

#include "core/checked_value.h"
#include "core/debug_log.h"
#include "core/session.h"
#include "platform/binary_stream.h"

namespace {

struct BlockWriter {
  TBinaryStream& out;
  void Value(int& v) { out.WriteInt(v); }
  void Value(float& v) { out.WriteFloat(v); }
  template <typename T, size_t N>
  void Values(std::array<T, N>& values, const char* = nullptr) {
    for (T& v : values) Value(v);
  }
};

// Each value goes straight into its field, so a stream that ends early keeps what was read.
struct BlockReader {
  TBinaryStream& in;
  void Value(int& v) { v = in.ReadInt(); }
  void Value(float& v) { v = in.ReadFloat(); }
  // With a name, every entry is logged as it is read.
  template <typename T, size_t N>
  void Values(std::array<T, N>& values, const char* loggedName = nullptr) {
    for (size_t i = 0; i < N; ++i) {
      Value(values[i]);
      if (loggedName) DebugLog(std::string(loggedName) + "[" + std::to_string(i) + "] = " + std::to_string(values[i]));
    }
  }
};

template <size_t N>
void CheckEntries(const char* name, std::array<int, N>& values, int lo, int hi, int fallback) {
  for (size_t i = 0; i < N; ++i)
    values[i] = CheckedValue(std::string(name) + "[" + std::to_string(i) + "]", values[i], lo, hi, fallback);
}

template <size_t N>
int CountOnes(const std::array<int, N>& values) {
  return static_cast<int>(std::count(values.begin(), values.end(), 1));
}

}  // namespace

int TSaveData::RoundIndex(int level, int round) {
  const int64_t index = (static_cast<int64_t>(level) - 1) * ROUNDS_PER_LEVEL + round - 1;
  return static_cast<int>(std::clamp<int64_t>(index, 0, NO_OF_ROUND_ENTRIES - 1));
}

int TSaveData::Init() {
  DebugLog("TSaveData - Init!!!!!!!!!!!!!!!!!");
  const int keptEggTimerAmount = eggTimerAmount;
  const int keptLastBgVal = lastBgVal;
  *this = TSaveData{};
  // Where a new profile differs from a new object.
  characterSelected = 1;
  noOfSlots = 6;
  achievementsLocked.fill(1);
  allowMinigames = 1;
  allowSnow = 1;
  multiplerCap = 2;
  eggTimerAmount = keptEggTimerAmount;
  lastBgVal = keptLastBgVal;
  return 0;
}

// The block in file order, which is not the declaration order. Save and Load both walk this
// one list, so the two cannot drift apart.
template <typename Walker>
void TSaveData::WalkBlock(Walker& w) {
  w.Value(cursor);
  w.Value(gameMode);
  w.Value(tutorial);
  w.Value(levelScore);
  w.Value(round);
  w.Value(noOfPerfectsThisLevel);
  w.Value(TimeTakenLevel);
  w.Value(noOfStarsOnLevel);
  w.Value(characterSelected);
  w.Value(noOfSlots);
  w.Value(cardsImage);
  w.Values(wildCards);
  w.Value(totalNoOfPerfects);
  w.Value(highestRun);
  w.Values(objectivesComplete);
  w.Value(gameCompleted);
  w.Values(achievementsLocked);
  w.Value(noOfWildCardsUsed);
  w.Value(noOfPotions);
  w.Value(noOfKeys);
  w.Value(noOfCleaverUsed);
  w.Value(noOfSpoonUsed);
  w.Value(noOfPepperGrinderUsed);
  w.Value(playHO);
  w.Value(backcardImage);
  w.Value(showBlurEffect);
  w.Value(cleaverAmount);
  w.Value(spoonAmount);
  w.Value(pepperGrinderAmount);
  w.Values(levelBought);
  w.Values(roundUnlocked);
  w.Values(levelComplete, "levelComplete");
  w.Values(roundNoOfStars);
  for (int* item : {&menuboard, &microwave, &mixer, &goggles, &frypan, &saucepan, &ladle, &blender, &eggtimer,
                    &pepperGrinder, &cleaver, &woodenspoon})
    w.Value(*item);
  w.Value(lastBgVal);
  w.Values(levelPerfect);
  w.Value(mouseImage);
  w.Value(allowMinigames);
  w.Value(allowSnow);
  w.Values(storeItem);
  w.Values(storeItemAmount);
  w.Value(multiplerCap);
  w.Values(noOfStoreItemUsed);
  w.Values(storeItemChargeAmount);
  w.Values(storeItemSelected);
}

int TSaveData::Load(TBinaryStream& in) {
  BlockReader reader{in};
  try {
    WalkBlock(reader);
  } catch (const StreamEnd&) {
    // A short file: the rest keeps the new profile's values. The profile keeps a copy of it.
  }
  ResetOutOfRange();
  return 0;
}

int TSaveData::Save(TBinaryStream& out) {
  saveProfile = 0;
  BlockWriter writer{out};
  WalkBlock(writer);
  return 0;
}

// Every value later used to index an array, pick a picture or choose a rule. Flags and
// counters need no check: any value has a meaning there.
void TSaveData::ResetOutOfRange() {
  gameMode = CheckedValue("gameMode", gameMode, 0, NO_OF_GAME_MODES, 0);
  round = CheckedValue("round", round, 1, LAST_ROUND_MARK, 1);
  cardsImage = CheckedValue("cardsImage", cardsImage, 1, NO_OF_CARD_FACES, 1);
  backcardImage = CheckedValue("backcardImage", backcardImage, 1, NO_OF_CARD_BACKS, 1);
  mouseImage = CheckedValue("mouseImage", mouseImage, 1, NO_OF_POINTERS, 1);
  lastBgVal = CheckedValue("lastBgVal", lastBgVal, 0, MAX_LEVELS, 0);
  CheckEntries("wildCards", wildCards, 0, MAX_WILD_CARD_VALUE, 0);
  CheckEntries("roundNoOfStars", roundNoOfStars, 0, MAX_STARS_PER_ROUND, 0);
}

int TSaveData::GetNoOfLevelsComplete() const { return CountOnes(levelComplete); }

int TSaveData::GetNoOfStars() const { return std::accumulate(roundNoOfStars.begin(), roundNoOfStars.end() - 1, 0); }

int TSaveData::GetNoOfRestaurantsBought() const {
  const int bought = CountOnes(levelBought);
  DebugLog("GetNoOfRestaurantsBought = " + std::to_string(bought));
  return bought;
}

int TSaveData::UnlockAllRestaurants() {
  Session.Player.Unlocked = MAX_LEVELS;
  levelBought.fill(1);
  roundUnlocked.fill(1);
  return 1;
}

int TSaveData::UnlockAllLevels() {
  Session.Player.Unlocked = MAX_LEVELS;
  return 1;
}

int TSaveData::CompleteAllRestaurants() {
  levelComplete.fill(1);
  return 1;
}

int TSaveData::GetNoOfStarsForLevel(int level) const {
  if (level < 1 || level > MAX_LEVELS) return 0;
  const auto first = roundNoOfStars.begin() + RoundIndex(level, 1);
  return std::accumulate(first, first + ROUNDS_PER_LEVEL, 0);
}
