// The round's end on a dealt table: the banner and sound of each road, the cards' end effects,
// the deck paying for its cards at a won end, the perfect round counted once, the stars
// credited to the level, the snow of a won end, each road's log lines, and free play dealing again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_screen_fixture.h"
#include "platform/game.h"
#include "platform/sound.h"
#include "support/debug_log_lines.h"
#include "table/level.h"

namespace {

class EndEffects : public GameScreenTest {
 protected:
  // A level round in play with `tableCards` hearts on the table and a deck of `deckCards`.
  void PlayRound(int tableCards, int deckCards, int variant = 0) {
    Enter(2, 3, 0, variant);
    TickUntilPlay();
    TickUntilIdle();
    std::vector<std::pair<int, float>> table;
    for (int i = 0; i < tableCards; ++i) table.push_back({5 + i, 200.0f + 120.0f * static_cast<float>(i)});
    Lay(table, 10);
    while (level().deck->cards.Count() > deckCards) level().deck->PullCard(level().deck->cards.Count());
    TickUntilIdle();
    Audio.Events.clear();
    Audio.Record = true;
  }
  // The bank names its sounds in upper case.
  int Played(const std::string& name) const {
    int n = 0;
    for (const SoundEvent& e : Audio.Events)
      if (e.op == "play" && e.name == name) ++n;
    return n;
  }
  // Presses the round's end as the FINISH button does.
  void Finish() {
    screen().endRoundButtonClicked = 1;
    screen().fadeMenu = 2;
  }
  // Ticks until the outro has finished and the buttons have faded away.
  void TickThroughOutro() {
    for (int i = 0; i < 4000 && !(screen().OutroAnim->Finished && screen().menuFadeAmount <= 0); ++i) h.Ticks(1);
    h.Ticks(5);
  }
};

TEST_F(EndEffects, ClearedTableIsAPerfectWinCountedOnceWithItsStarsCredited) {
  PlayRound(0, 3);
  // The last plays filled the bar's target; the meter has not caught up yet.
  screen().barMovement = static_cast<float>(screen().fullBar->w);
  screen().barMeter = 0;
  h.Ticks(1);
  EXPECT_EQ(screen().WellDone, screen().perfect);
  EXPECT_EQ(Played("TADA"), 1);
  EXPECT_TRUE(screen().OutroAnim->Active);
  EXPECT_EQ(screen().noOfBonusStars, 3);
  const int starsBefore = screen().Player.SaveData.noOfStarsOnLevel;
  TickThroughOutro();
  h.Ticks(400);
  const TSaveData& save = screen().Player.SaveData;
  EXPECT_EQ(screen().perfectThisRound, 1);
  EXPECT_EQ(save.noOfPerfectsThisLevel, 1);
  EXPECT_EQ(save.totalNoOfPerfects, 1);
  EXPECT_EQ(save.levelPerfect[static_cast<size_t>(TSaveData::RoundIndex(2, 3))], 1);
  EXPECT_EQ(save.noOfStarsOnLevel, starsBefore + 3);
  EXPECT_EQ(Played("TADA"), 1) << "the end effect starts once";
}

struct FinishCase {
  const char* name;
  int hatsLeft;
  bool fullBar;
  int won;
};

class FinishRoad : public EndEffects, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishRoad, FinishDecidesBannerSoundAndEffect) {
  const FinishCase& c = GetParam();
  PlayRound(2, 0);
  const CardPtr discard = screen().DiscardTop();
  const float discardY = discard->y;
  screen().noOfChefHats = c.hatsLeft;
  screen().noOfStarsNeeded = 1;
  if (c.fullBar) screen().barMovement = screen().barMeter = 1.0e6f;
  h.Ticks(1);
  const SpritePtr welldone = screen().WellDone;
  const int starsBefore = screen().Player.SaveData.noOfStarsOnLevel;
  Finish();
  h.Ticks(1);
  EXPECT_EQ(screen().roundComplete, c.won) << c.name;
  EXPECT_EQ(screen().WellDone, c.won ? welldone : screen().nostars) << c.name;
  EXPECT_EQ(Played("TADA"), c.won) << c.name;
  EXPECT_EQ(Played("LEVELFAILED"), 1 - c.won) << c.name;
  EXPECT_EQ(screen().Player.canClick, 0) << c.name;
  // A lost round's discard pile sinks; a won round's fades where it lies.
  EXPECT_EQ(discard->ey, c.won ? discardY : discardY + 250) << c.name;
  EXPECT_EQ(discard->fadeOut, 1) << c.name;
  TickThroughOutro();
  // Only a cleared table credits the round's stars to the level.
  EXPECT_EQ(screen().Player.SaveData.noOfStarsOnLevel, starsBefore) << c.name;
  EXPECT_EQ(screen().Player.SaveData.noOfPerfectsThisLevel, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FinishRoad,
                         ::testing::Values(FinishCase{"objective met", 0, true, 1}, FinishCase{"hat left", 1, true, 0},
                                           FinishCase{"too few stars", 0, false, 0}),
                         [](const ::testing::TestParamInfo<FinishCase>& info) { return std::to_string(info.index); });

struct LogCase {
  const char* name;
  int tableCards;
  int hatsLeft;
  std::vector<std::string> lines;  // in this order, among the round's others
};

class EndLog : public EndEffects, public ::testing::WithParamInterface<LogCase> {};

// Each road's own lines, from the round's end to the level-complete dialog.
TEST_P(EndLog, EachRoadLogsItsSteps) {
  const LogCase& c = GetParam();
  PlayRound(c.tableCards, 3);
  screen().noOfChefHats = c.hatsLeft;
  screen().noOfStarsNeeded = 0;
  const auto lines = DebugLogLinesOf([&] {
    if (c.tableCards > 0) Finish();
    TickThroughOutro();
  });
  auto at = lines.begin();
  for (const std::string& line : c.lines) {
    at = std::find(at, lines.end(), line);
    ASSERT_NE(at, lines.end()) << c.name << ": " << line;
  }
  for (const char* other : {"FAILED LEVEL EFFECT STARTING...", "PERFECT! = 1", "delayTimer=21"}) {
    if (std::find(c.lines.begin(), c.lines.end(), other) == c.lines.end()) {
      EXPECT_EQ(std::find(lines.begin(), lines.end(), other), lines.end()) << c.name << ": " << other;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndLog,
    ::testing::Values(
        LogCase{"cleared table", 0, 0, {"delayTimer=21", "PERFECT! = 1", "levelCompleteDialog.Start()..."}},
        LogCase{"finish, won", 1, 0, {"delayTimer=21", "levelCompleteDialog.Start()..."}},
        LogCase{"finish, lost", 1, 1, {"FAILED LEVEL EFFECT STARTING...", "levelCompleteDialog.Start()..."}}),
    [](const ::testing::TestParamInfo<LogCase>& info) { return std::to_string(info.index); });

TEST_F(EndEffects, WonEndScattersTheDeckTopCardFirstPayingTenPointsEach) {
  PlayRound(1, 4);
  std::vector<CardPtr> deck;
  for (const CardPtr& card : level().deck->cards) deck.push_back(card);
  screen().noOfChefHats = 0;
  screen().noOfStarsNeeded = 0;
  Finish();
  h.Ticks(1);
  ASSERT_EQ(deck.size(), 4u);
  for (size_t i = 0; i < deck.size(); ++i) {
    EXPECT_EQ(deck[i]->addBonus, 1);
    EXPECT_EQ(deck[i]->tweenType, 4);
    // The top card (last) leaves at once, each next one 7 ticks later; one tick has passed.
    EXPECT_FLOAT_EQ(deck[i]->moveDelayTimer, 7.0f * static_cast<float>(3 - i) - 1) << i;
    EXPECT_EQ(deck[i]->moving, i == 3 ? 1 : 0) << i;
  }
  const int scoreBefore = screen().Player.roundScore;
  const float barBefore = screen().barMovement;
  for (int i = 0; i < 2000 && level().deck->AnyMoving(); ++i) h.Ticks(1);
  h.Ticks(300);
  EXPECT_EQ(screen().Player.roundScore, scoreBefore + 40);
  EXPECT_GT(screen().barMovement, barBefore);
}

TEST_F(EndEffects, SnowFallsOnlyOverAWonEnd) {
  for (const int won : {1, 0}) {
    PlayRound(1, 0);
    Particles.Clear();
    screen().noOfChefHats = won ? 0 : 1;
    screen().noOfStarsNeeded = 0;
    Finish();
    int flakes = 0;
    for (int i = 0; i < 150; ++i) {
      h.Ticks(1);
      for (const ParticlePtr& p : Particles)
        if (p->image && p->image == ImageBank.Find("snowflake") && p->UserMove) ++flakes;
    }
    EXPECT_EQ(flakes > 0, won == 1) << won;
  }
}

TEST(SnowParticle, FallsAndWobblesAboutItsCentre) {
  TParticle p;
  p.dx = 1;
  p.dy = 0;
  p.ygravity = 0.5f;
  p.centreX = 100;
  p.centreY = 10;
  p.sineAmount = 15;
  p.SineCounter.ratio = 0.5f;
  Delta = 1;
  SnowParticleMove(p);
  EXPECT_FLOAT_EQ(p.dy, 0.5f);
  EXPECT_FLOAT_EQ(p.centreX, 101);
  EXPECT_FLOAT_EQ(p.centreY, 10.5f);
  EXPECT_FLOAT_EQ(p.x, 108.5f);
  EXPECT_FLOAT_EQ(p.y, 10.5f);
  p.sineDirection = 1;
  SnowParticleMove(p);
  EXPECT_FLOAT_EQ(p.x, 102 - 7.5f);
}

TEST_F(EndEffects, FreePlayEndDealsTheSameVariantAgain) {
  PlayRound(0, 2, 1);
  for (int i = 0; i < 2000 && !Game.Fading(); ++i) h.Ticks(1);
  EXPECT_TRUE(Game.Fading());
  EXPECT_EQ(Game.DestinationTScreen, &GameScreen);
  EXPECT_EQ(screen().loadMusic, 1);
  EXPECT_EQ(screen().Player.SaveData.noOfPerfectsThisLevel, 0) << "free play counts no perfects";
}

// The next round's table takes no clicks while it fades in: play waits for its own count-down.
TEST_F(EndEffects, TheNextDealIsOutOfPlayUntilItsCountDown) {
  PlayRound(1, 2);
  ASSERT_EQ(screen().playGame, 1);
  Enter(2, 4, 0);
  EXPECT_EQ(screen().playGame, 0);
  EXPECT_GT(TickUntilPlay(), 1);
}

}  // namespace
