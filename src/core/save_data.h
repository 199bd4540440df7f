#pragma once
// Everything the game keeps about one player between runs: mode and options, progress per
// level and round, stars, perfect rounds, wild cards, store items and their charge, locked
// achievements and achievement counters. One instance serves whichever profile is current;
// it lives in the profile file as one block right after the framework's own fields.
#include <array>
#include <cstddef>

class TBinaryStream;

class TSaveData {
 public:
  static constexpr int NO_OF_STORE_ITEMS = 25;
  // 1 for the store items that are power-ups (3, 5, 8, 9, 16, 20 and 21), 0 for the passive ones.
  static int IsPowerUp(int item) {
    return item == 3 || item == 5 || item == 8 || item == 9 || item == 16 || item == 20 || item == 21;
  }
  // The file's per-level arrays hold this many levels (the game's Game.MaxLevels).
  static constexpr int MAX_LEVELS = 25;
  static constexpr int ROUNDS_PER_LEVEL = 10;
  // One entry per round of every level and a last one that belongs to no level.
  static constexpr int NO_OF_ROUND_ENTRIES = MAX_LEVELS * ROUNDS_PER_LEVEL + 1;
  static constexpr int maxNoOfWildCards = 5;
  static constexpr int maxObjectives = 1000;
  static constexpr int maxAchievements = 21;
  // 1997 four-byte values, nothing between them.
  static constexpr size_t BLOCK_SIZE = 7988;

  // What the game can use, and so what a profile read keeps.
  static constexpr int NO_OF_GAME_MODES = 3;  // 0 none, 1 Casual, 2 Normal, 3 Hard
  static constexpr int LAST_ROUND_MARK = 11;  // a finished level's round counter
  static constexpr int NO_OF_CARD_FACES = 3;
  static constexpr int NO_OF_CARD_BACKS = 12;
  static constexpr int NO_OF_POINTERS = 4;
  static constexpr int MAX_WILD_CARD_VALUE = 13;  // a token holds a card value, 0 an empty place
  static constexpr int MAX_STARS_PER_ROUND = 3;

  // The per-round slot of a round of a level, both counted from 1: (level - 1) * 10 + round - 1,
  // never below 0 and never past the last entry.
  static int RoundIndex(int level, int round);

  // The values a new profile starts from. Leaves eggTimerAmount and lastBgVal alone.
  int Init();
  // Reads the block; a stream that ends early leaves the rest as it was. Afterwards every value
  // used as an index, a design number or a mode is reset to its default when out of range.
  int Load(TBinaryStream& in);
  // Clears saveProfile and writes the block.
  int Save(TBinaryStream& out);

  int GetNoOfLevelsComplete() const;
  // Stars of every round of every level (the last entry is no round's).
  int GetNoOfStars() const;
  int GetNoOfRestaurantsBought() const;
  // Tester shortcuts of the level map; they open levels for Session.Player.
  int UnlockAllRestaurants();
  int UnlockAllLevels();
  int CompleteAllRestaurants();
  // 0 for a level outside 1..MAX_LEVELS.
  int GetNoOfStarsForLevel(int level) const;

  // The initialisers are the values of a new object; WalkBlock holds the order in the file.
  int cursor = 0;       // 1 = the system mouse pointer
  int saveProfile = 0;  // not stored; the achievement check asks for a profile write with it
  int gameMode = 0;
  int tutorial = 1;
  int playHO = 1;  // hidden-object levels are played
  int levelScore = 0;
  int round = 1;
  int noOfPerfectsThisLevel = 0;
  int TimeTakenLevel = 0;
  int noOfStarsOnLevel = 0;
  int characterSelected = 0;
  int noOfSlots = 0;
  int cardsImage = 1;
  int backcardImage = 1;
  int mouseImage = 1;
  std::array<int, maxNoOfWildCards> wildCards{};
  int totalNoOfPerfects = 0;
  int highestRun = 0;
  std::array<int, maxObjectives> objectivesComplete{};
  int gameCompleted = 0;
  std::array<int, maxAchievements> achievementsLocked{};
  int noOfWildCardsUsed = 0;
  int noOfPotions = 0;
  int noOfKeys = 0;
  int noOfCleaverUsed = 0, noOfSpoonUsed = 0, noOfPepperGrinderUsed = 0;
  int showBlurEffect = 1;
  int cleaverAmount = 0, spoonAmount = 0, pepperGrinderAmount = 0;
  std::array<int, MAX_LEVELS> levelBought{};
  std::array<int, NO_OF_ROUND_ENTRIES> roundUnlocked{};
  std::array<int, MAX_LEVELS> levelComplete{};
  std::array<int, NO_OF_ROUND_ENTRIES> levelPerfect{};
  std::array<int, NO_OF_ROUND_ENTRIES> roundNoOfStars{};
  int menuboard = 0, microwave = 0, mixer = 0, goggles = 0, frypan = 0, saucepan = 0, ladle = 0, blender = 0;
  int eggtimer = 0;  // not 0: each mini-game grants eggTimerAmount of extra time
  int pepperGrinder = 0, cleaver = 0, woodenspoon = 0;
  int eggTimerAmount = 10;  // not stored
  int lastBgVal = 0;
  int allowMinigames = 0;
  int allowSnow = 0;
  std::array<int, NO_OF_STORE_ITEMS> storeItem{};
  std::array<float, NO_OF_STORE_ITEMS> storeItemAmount{};
  int multiplerCap = 0;
  std::array<int, NO_OF_STORE_ITEMS> noOfStoreItemUsed{};
  std::array<int, NO_OF_STORE_ITEMS> storeItemChargeAmount{};
  std::array<int, NO_OF_STORE_ITEMS> storeItemSelected{};

 private:
  template <typename Walker>
  void WalkBlock(Walker& walker);
  void ResetOutOfRange();
};
