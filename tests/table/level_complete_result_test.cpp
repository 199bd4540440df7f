// The round's result as the level-complete dialog settles it: the score, the stars kept, the
// round or level opened next, the end of the game, the player's later choices and where each
// leads, and the profile on disk.
#include <gtest/gtest.h>

#include <string>

#include "frontend/level_select_screen.h"
#include "frontend/outro_screen.h"
#include "level_complete_fixture.h"
#include "platform/game.h"

namespace {

struct ScoreCase {
  int roundScore;
  float multiplier;
  bool won;
  int stars;
  int bonus;
  int final;
};

TEST_F(LevelCompleteTest, CalcScoreAddsTheStarBonusForAWinThenAppliesTheMultiplier) {
  const ScoreCase cases[] = {
      {100, 1.0f, true, 2, 100, 200},
      {100, 1.0f, false, 2, 0, 100},
      {101, 1.5f, true, 0, 0, 151},  // 151.5 is cut, not rounded
      {0, 1.2f, true, 3, 150, 180},
  };
  Deal(1, 3);
  TLevelCompleteDialog& d = dialog();
  for (const ScoreCase& c : cases) {
    screen().roundComplete = c.won ? 1 : 0;
    screen().noOfStars = c.stars;
    screen().highestRunThisHand = 7;
    player().roundScore = c.roundScore;
    player().bonus = c.multiplier;
    player().Score = 1000;
    player().TimeTaken = 250.75f;
    save().TimeTakenLevel = 100;
    save().highestRun = 9;
    d.CheckObjectives();
    d.CalcScore();
    const std::string name = std::to_string(c.roundScore) + (c.won ? " won" : " lost");
    EXPECT_EQ(d.bonus, c.bonus) << name;
    EXPECT_EQ(d.roundScore, c.roundScore) << name << ": the dialog shows the score before bonus and multiplier";
    EXPECT_EQ(player().roundScore, c.final) << name;
    EXPECT_EQ(save().levelScore, c.final) << name;
    EXPECT_EQ(player().Score, 1000 + c.final) << name;
    EXPECT_EQ(save().TimeTakenLevel, 350) << name;
    EXPECT_EQ(save().highestRun, 9) << name << ": a shorter run keeps the record";
  }
  screen().highestRunThisHand = 12;
  d.CalcScore();
  EXPECT_EQ(save().highestRun, 12);
}

struct IndexCase {
  int level, round;
  int starSlot;    // -1: no star may be written anywhere
  int openedSlot;  // -1: no round may be opened
};

// Level 1 round 1 is slot 0 and level 3 round 7 slot 26; a damaged profile's level or round
// outside the game writes nothing (level 0 would otherwise land on level 1's first round).
TEST_F(LevelCompleteTest, MoveRoundWritesOnlyTheRoundsItMayWrite) {
  const IndexCase cases[] = {
      {1, 1, 0, 1}, {3, 7, 26, 27}, {0, 4, -1, -1}, {26, 2, -1, -1}, {2, 0, -1, 10}, {2, 12, -1, -1},
  };
  Deal(1, 3);
  TLevelCompleteDialog& d = dialog();
  for (const IndexCase& c : cases) {
    save().roundNoOfStars.fill(0);
    save().roundUnlocked.fill(0);
    save().levelComplete.fill(0);
    player().Level = c.level;
    player().Unlocked = 30;
    save().round = c.round;
    screen().noOfStars = 2;
    d.MoveRound(1);
    const std::string name = "level " + std::to_string(c.level) + " round " + std::to_string(c.round);
    for (int i = 0; i < TSaveData::NO_OF_ROUND_ENTRIES; ++i) {
      const auto slot = static_cast<size_t>(i);
      EXPECT_EQ(save().roundNoOfStars[slot], i == c.starSlot ? 2 : 0) << name << " slot " << i;
      EXPECT_EQ(save().roundUnlocked[slot], i == c.openedSlot ? 1 : 0) << name << " slot " << i;
    }
    for (int flag : save().levelComplete) EXPECT_EQ(flag, 0) << name;
    EXPECT_EQ(save().round, c.round + 1) << name;
  }
}

struct ProgressCase {
  const char* name;
  int level, round, unlocked;
  bool alreadyComplete;  // the level was completed before
  bool won;
  int stars;
  // Expected:
  int round_, level_, unlocked_;
  bool toMap;
  int box;     // 1 the level-completed box, 2 the failure box, 0 none
  int resets;  // resetValues + 2 x resetLevel
  int gameFinished;
};

class Progress : public LevelCompleteTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(Progress, StartSettlesTheRound) {
  const ProgressCase& c = GetParam();
  Deal(c.level, c.round);
  player().Unlocked = c.unlocked;
  save().levelComplete[static_cast<size_t>(c.level - 1)] = c.alreadyComplete ? 1 : 0;
  save().gameCompleted = 0;
  TLevelCompleteDialog& d = StartDialog(c.won, c.stars);
  EXPECT_EQ(save().round, c.round_);
  EXPECT_EQ(player().Level, c.level_);
  EXPECT_EQ(player().Unlocked, c.unlocked_);
  EXPECT_EQ(save().levelComplete[static_cast<size_t>(c.level - 1)],
            c.alreadyComplete || (c.won && c.round == 10) ? 1 : 0);
  EXPECT_EQ(d.Destination, c.toMap ? static_cast<TScreen*>(LevelSelectScreenPtr) : GameScreenPtr);
  EXPECT_EQ(d.CreateDialog ? (d.createStateComplete ? 1 : 2) : 0, c.box);
  EXPECT_EQ(d.resetValues + 2 * d.resetLevel, c.resets);
  EXPECT_EQ(d.restart, c.won ? 0 : 1);
  EXPECT_EQ(d.levelcomplete, c.won ? 1 : 0);
  EXPECT_EQ(screen().LevelCompleteFlag(), c.won ? 1 : 0);
  EXPECT_EQ(d.GameFinished, c.gameFinished);
  EXPECT_EQ(save().gameCompleted, c.gameFinished);
  EXPECT_EQ(save().roundNoOfStars[static_cast<size_t>(Slot(c.level, c.round))], c.won ? c.stars : 0);
  if (c.won && c.round < 10) {
    EXPECT_EQ(save().roundUnlocked[static_cast<size_t>(Slot(c.level, c.round + 1))], 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Progress,
    ::testing::Values(ProgressCase{"next round opened", 1, 3, 1, false, true, 2, 4, 1, 1, false, 0, 0, 0},
                      ProgressCase{"last round opens the next level", 2, 10, 2, false, true, 3, 11, 3, 3, true, 1, 1,
                                   0},
                      ProgressCase{"level completed before", 2, 10, 3, true, true, 1, 11, 2, 3, true, 0, 1, 0},
                      ProgressCase{"level behind the furthest", 2, 10, 5, false, true, 1, 11, 2, 5, true, 1, 1, 0},
                      ProgressCase{"the game's last round", 24, 10, 24, false, true, 3, 11, 24, 25, true, 1, 1, 1},
                      ProgressCase{"the last round again", 24, 10, 25, true, true, 0, 11, 24, 25, true, 0, 1, 1},
                      ProgressCase{"failed", 1, 3, 1, false, false, 3, 3, 1, 1, false, 2, 3, 0},
                      ProgressCase{"failed last round", 24, 10, 24, false, false, 0, 10, 24, 24, false, 2, 3, 0}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::to_string(info.index); });

TEST_F(LevelCompleteTest, AReplayKeepsTheRoundsBestStars) {
  const std::pair<int, int> beforeAndWon[] = {{3, 1}, {1, 3}, {2, 2}};
  for (const auto& [before, won] : beforeAndWon) {
    Deal(4, 5);
    save().roundNoOfStars[static_cast<size_t>(Slot(4, 5))] = before;
    StartDialog(true, won);
    EXPECT_EQ(save().roundNoOfStars[static_cast<size_t>(Slot(4, 5))], std::max(before, won)) << before << " " << won;
    screen().Kill();
  }
}

enum Goes { kTable, kMap, kOutro };

TScreen* ScreenOf(Goes goes) {
  if (goes == kMap) return LevelSelectScreenPtr;
  if (goes == kOutro) return OutroScreenPtr;
  return GameScreenPtr;
}

// What the player does once the dialog is up, and where the table sends them when it has gone.
struct ChoiceCase {
  const char* name;
  int level, round, unlocked;
  bool won;
  int choice;  // 0 OK, 1 replay confirmed, 2 skip confirmed
  int round_, level_;
  int restart;
  Goes goesTo;
  int gameCompleted;
};

class Choice : public LevelCompleteTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choice, LeadsWhereTheRoundSays) {
  const ChoiceCase& c = GetParam();
  Deal(c.level, c.round);
  player().Unlocked = c.unlocked;
  TLevelCompleteDialog& d = StartDialog(c.won, 2);
  if (c.choice == 0) d.OkClick(0, d.restart);
  if (c.choice == 1) TLevelCompleteDialog::RestartRound();
  if (c.choice == 2) TLevelCompleteDialog::SkipRound();
  TickUntilClosed();
  ReadThroughStory();  // the last level ends with a scene before the table moves on
  EXPECT_EQ(d.CloseResult, 1);
  EXPECT_EQ(save().round, c.round_);
  EXPECT_EQ(player().Level, c.level_);
  EXPECT_EQ(d.restart, c.restart);
  EXPECT_EQ(Game.DestinationTScreen, ScreenOf(c.goesTo));
  EXPECT_EQ(save().gameCompleted, c.gameCompleted);
  EXPECT_TRUE(Game.GameFade.Active) << "the table fades out";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Choice,
    ::testing::Values(ChoiceCase{"won, OK", 1, 3, 1, true, 0, 4, 1, 0, kTable, 0},
                      ChoiceCase{"won last round, OK", 1, 10, 1, true, 0, 11, 2, 0, kMap, 0},
                      ChoiceCase{"won, replay", 1, 3, 1, true, 1, 3, 1, 1, kTable, 0},
                      ChoiceCase{"won last round, replay", 1, 10, 1, true, 1, 10, 1, 1, kTable, 0},
                      ChoiceCase{"game finished, OK", 24, 10, 24, true, 0, 11, 24, 0, kOutro, 1},
                      // The round that finished the game is replayed on its own level, not the one before.
                      ChoiceCase{"game finished, replay", 24, 10, 24, true, 1, 10, 24, 1, kTable, 1},
                      ChoiceCase{"failed, OK replays", 1, 3, 1, false, 0, 3, 1, 1, kTable, 0},
                      ChoiceCase{"failed, skip", 1, 3, 1, false, 2, 4, 1, 0, kTable, 0},
                      ChoiceCase{"failed last round, skip", 5, 10, 5, false, 2, 11, 6, 0, kMap, 0},
                      // Skipping the game's last round ends the game as a win does, on the last level.
                      ChoiceCase{"failed game's last round, skip", 24, 10, 24, false, 2, 11, 24, 0, kOutro, 0}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::to_string(info.index); });

// With a story after the round, going on waits for the story; a replay does not.
TEST_F(LevelCompleteTest, AnEndStoryComesBeforeTheMoveOnButNotBeforeAReplay) {
  for (const bool won : {true, false}) {
    Deal(1, 10);
    screen().showStoryAtEnd = 1;
    screen().showStoryAtEndFinished = 0;
    Game.DestinationTScreen = nullptr;
    TLevelCompleteDialog& d = StartDialog(won, 1);
    d.OkClick(0, d.restart);
    TickUntilClosed();
    EXPECT_EQ(screen().showStoryAtEnd, won ? 0 : 1) << won;
    EXPECT_EQ(screen().showStoryAtEndFinished, won ? 1 : 0) << won;
    EXPECT_EQ(Game.DestinationTScreen, won ? nullptr : GameScreenPtr) << won;
    EXPECT_EQ(screen().levelCompleteDialogShown, 1) << won;
    screen().Kill();
  }
}

}  // namespace
