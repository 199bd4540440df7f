// The round's settlement as plain rules, without a table or a dialog: the outcome in, the
// score, the progress and where the player goes next out.
#include "core/round_settlement.h"

#include <gtest/gtest.h>

#include <string>

#include "support/headless_game.h"

namespace {

// Feeds made-up outcomes to SettleRound and checks the returned settlement together with the
// changes it makes to the player. StandOn places the player on a level and round; the outcome's
// first three values are whether the round was won, its stars and its round bonus. Progress is
// kept in SaveData, which SetUp initialises, while Game.MaxLevels sets where the game ends.
class Settlement : public ::testing::Test {
 protected:
  HeadlessGame h;
  TPlayer player;

  void SetUp() override {
    Game.MaxLevels = 25;
    player.SaveData.Init();
  }
  void StandOn(int level, int round, int unlocked) {
    player.Level = level;
    player.Unlocked = unlocked;
    player.SaveData.round = round;
  }
};

// One row of the table: where the player stands and how the round ended, then what must come out.
// The fields are filled by position, so their order must match the rows.
struct Road {
  std::string name;
  int level, round, unlocked;
  bool playedBefore;  // the level was completed once already
  TRoundOutcome outcome;
  int levelCompleted, nextLevel, nextRound, nextUnlocked;
  std::string destination;  // "" when the round was lost and nothing moved
};

TEST_F(Settlement, EachRoadMovesThePlayerWhereTheRoundSends) {
  // Round numbers run on across levels here: after the tenth the player stands on 11, even when
  // the level does not change.
  const Road roads[] = {
      {"a won round inside a level", 3, 4, 3, false, {1, 2, 0, 5}, 1, 3, 5, 3, kToTable},
      {"the tenth round opens the next level", 3, 10, 3, false, {1, 3, 0, 5}, 1, 4, 11, 4, kToMap},
      {"a level played again opens nothing new", 2, 10, 5, true, {1, 1, 0, 5}, 1, 2, 11, 5, kToMap},
      {"a lost round stays where it is", 3, 4, 3, false, {0, 0, 0, 5}, 0, 3, 4, 3, ""},
  };
  for (const Road& r : roads) {
    // All rows share one player, so progress left by the previous row has to be wiped first.
    player.SaveData.Init();
    // Levels count from 1 and the array from 0, so level 2 is entry 1.
    if (r.playedBefore) player.SaveData.levelComplete[static_cast<size_t>(r.level - 1)] = 1;
    StandOn(r.level, r.round, r.unlocked);
    const TRoundSettlement s = SettleRound(player, r.outcome);
    EXPECT_EQ(s.levelCompleted, r.levelCompleted) << r.name;
    EXPECT_EQ(player.Level, r.nextLevel) << r.name;
    EXPECT_EQ(player.SaveData.round, r.nextRound) << r.name;
    EXPECT_EQ(player.Unlocked, r.nextUnlocked) << r.name;
    EXPECT_EQ(s.move.destination, r.destination) << r.name;
    EXPECT_EQ(s.gameFinished, 0) << r.name;
  }
}

TEST_F(Settlement, AWonRoundKeepsItsBestStarsAndOpensTheNextRound) {
  StandOn(1, 2, 1);
  // The round already has three stars, and the replay below earns one.
  player.SaveData.roundNoOfStars[TSaveData::RoundIndex(1, 2)] = 3;
  SettleRound(player, {1, 1, 0, 0});
  EXPECT_EQ(player.SaveData.roundNoOfStars[TSaveData::RoundIndex(1, 2)], 3) << "a worse replay keeps the best";
  EXPECT_EQ(player.SaveData.roundUnlocked[TSaveData::RoundIndex(1, 3)], 1);
}

TEST_F(Settlement, TheScoreAddsTheStarBonusThenTheMultiplierThenTheRoundBonus) {
  StandOn(1, 1, 1);
  player.roundScore = 101;
  player.bonus = 1.5f;
  player.Score = 1000;
  const TRoundSettlement s = SettleRound(player, {1, 2, 7, 0});
  EXPECT_EQ(s.score.bonus, 2 * kStarBonus);
  // The settlement reports the points from before bonuses, while the player's own roundScore ends
  // up holding the full total of 308, which is also what Score gains.
  EXPECT_EQ(s.score.roundScore, 101);
  EXPECT_EQ(player.roundScore, 308) << "(101 + 100) * 1.5 = 301.5 cut to 301, then 7";
  EXPECT_EQ(player.Score, 1308);
}

TEST_F(Settlement, TheLastRoundOfTheLastLevelFinishesTheGame) {
  // The last playable level is one below MaxLevels, so 24 with the 25 set above.
  const int last = Game.MaxLevels - 1;
  StandOn(last, 10, last);
  const TRoundSettlement s = SettleRound(player, {1, 3, 0, 0});
  EXPECT_EQ(s.gameFinished, 1);
  EXPECT_EQ(player.SaveData.gameCompleted, 1);
  EXPECT_EQ(player.Level, last) << "no level past the last is entered";
}

TEST_F(Settlement, ADamagedLevelOrRoundWritesNothingOutsideTheSaveData) {
  // The pairs break one limit at a time: level 0, round 0, a level far too high and a round far
  // too high. Level 0 would give entry -1 in an array counted from 0.
  for (const auto& [level, round] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{99, 10}, std::pair{3, 42}}) {
    player.SaveData.Init();
    StandOn(level, round, 3);
    // This is a full copy taken after StandOn, so a stray write to either array shows up as a
    // difference.
    const TSaveData before = player.SaveData;
    SettleRound(player, {1, 3, 0, 0});
    EXPECT_EQ(player.SaveData.roundNoOfStars, before.roundNoOfStars) << level << "/" << round;
    EXPECT_EQ(player.SaveData.levelComplete, before.levelComplete) << level << "/" << round;
  }
}

}  // namespace
