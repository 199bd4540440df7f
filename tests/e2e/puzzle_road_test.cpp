// The holiday puzzle over a live table through the driver program: solved from the fixed seed
// by turning each piece home, and lost by letting the clock run out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigame_road.h"

namespace {
using namespace minigame_road;
constexpr int kPlay = 2;

// The indexes of the pieces not standing upright.
std::vector<int> Crooked(const Json& game) {
  std::vector<int> out;
  const Json& pieces = game.at("pieces");
  for (size_t i = 0; i < pieces.size(); ++i)
    if (pieces.at(i).at("angle").get<double>() != 0) out.push_back(static_cast<int>(i));
  return out;
}

TEST(PuzzleRoad, ThePuzzleIsSolvedByTurningEveryPieceHomeAndItsFiftyPointsGoToTheRound) {
  DriverSession driver;
  const int before = ShowOverTable(driver, "puzzle");
  Json game = WaitFor(driver, kPlay);
  ASSERT_FALSE(game.is_null()) << driver.LastDump();
  EXPECT_EQ(game.at("kind"), "puzzle");
  EXPECT_EQ(game.at("picture"), 1) << "a player of level 1 sees the first picture";
  ASSERT_EQ(game.at("pieces").size(), 16u);
  EXPECT_EQ(Crooked(game).size(), 16u) << "no piece starts upright";

  for (int round = 0; round < 3; ++round) {
    game = driver.Dump().at("minigame");
    ASSERT_FALSE(game.is_null());
    bool lastTurns = true;
    for (int i : Crooked(game)) {
      driver.Send("click-piece " + std::to_string(i));
      lastTurns = lastTurns && game.at("pieces").at(i).at("angle") == 270;
    }
    if (round == 0) {
      driver.Send("ticks 10");
      driver.Send("shot " + kShots + "/minigame-puzzle-play.png");
    }
    if (lastTurns) {  // the last pieces a hair from home: the picture whole, before the well-done sign
      driver.Send("ticks 48");
      driver.Send("shot " + kShots + "/minigame-puzzle-solved.png");
    }
    driver.Send("ticks 60");  // every quarter turn has ended
    game = driver.Dump().at("minigame");
    ASSERT_FALSE(game.is_null());
    if (game.at("outro") == 1) break;
    EXPECT_EQ(game.at("points"), 0);
  }
  game = driver.Dump().at("minigame");
  ASSERT_FALSE(game.is_null());
  EXPECT_EQ(game.at("state"), 3);
  EXPECT_EQ(game.at("outro"), 1) << "won: the well-done sign";
  EXPECT_EQ(game.at("points"), 50);
  driver.Send("shot " + kShots + "/minigame-puzzle-won.png");
  driver.Send("ticks 400");
  EXPECT_TRUE(driver.Dump().at("minigame").is_null()) << "the panel closed";
  EXPECT_EQ(RoundScore(driver), before + 50);
}

TEST(PuzzleRoad, ThePuzzleLeftAloneEndsWhenTheClockRunsOutWithNoPoints) {
  DriverSession driver;
  const int before = ShowOverTable(driver, "puzzle");
  ASSERT_FALSE(WaitFor(driver, kPlay).is_null()) << driver.LastDump();
  driver.Send("click-piece 0");
  driver.Send("ticks 6000");  // thirty seconds
  const Json game = driver.Dump().at("minigame");
  ASSERT_FALSE(game.is_null()) << "the outro still shows";
  EXPECT_EQ(game.at("state"), 3);
  EXPECT_EQ(game.at("seconds"), 0);
  EXPECT_EQ(game.at("points"), 0);
  driver.Send("ticks 400");
  EXPECT_TRUE(driver.Dump().at("minigame").is_null());
  EXPECT_EQ(RoundScore(driver), before);
}

}  // namespace
