// The chocolate-box game played over a live table through the driver program: every strip
// dragged into its place from the driver's fixed seed fills the box, and its 90 points land in
// the round score. Pictures in play and of the full box are kept for a person.
#include <gtest/gtest.h>

#include <string>

#include "minigame_road.h"

namespace {
using namespace minigame_road;
constexpr int kPlay = 2, kFinish = 3;

TEST(ChocolateRoad, EveryStripDraggedIntoItsPlaceFillsTheBoxForNinety) {
  DriverSession driver;
  const int before = ShowOverTable(driver, "chocolate");
  Json game = WaitFor(driver, kPlay);
  ASSERT_FALSE(game.is_null()) << driver.LastDump();
  EXPECT_EQ(game.at("kind"), "chocolate");
  ASSERT_EQ(game.at("strips").size(), 9u);
  EXPECT_TRUE(game.at("held").is_null());
  driver.Send("ticks 200");  // the intro's sign has gone

  // A strip dropped beside the box stays there and is not locked.
  driver.Send("drag-strip 1 512 700");
  game = driver.Dump().at("minigame");
  EXPECT_EQ(game.at("strips").at(0).at("locked"), 0);
  EXPECT_EQ(game.at("strips").at(0).at("x"), 512);
  EXPECT_EQ(game.at("points"), 0);

  for (int n = 1; n <= 8; ++n) {
    const Json place = game.at("strips").at(n - 1).at("place");
    driver.Send("drag-strip " + std::to_string(n) + " " + std::to_string(place.at(0).get<int>() + 4) + " " +
                std::to_string(place.at(1).get<int>() - 3));
    game = driver.Dump().at("minigame");
    ASSERT_FALSE(game.is_null());
    EXPECT_EQ(game.at("strips").at(n - 1).at("locked"), 1) << "strip " << n;
    EXPECT_EQ(game.at("points"), 10 * n);
    if (n == 5) {
      driver.Send("ticks 110");  // the glowing copies have faded
      driver.Send("shot " + kShots + "/minigame-chocolate-play.png");
    }
  }
  // The last strip by hand: pressed at its centre, carried over its place and let go there.
  driver.Send("ticks 100");
  const Json last = game.at("strips").at(8);
  const int lx = last.at("place").at(0).get<int>(), ly = last.at("place").at(1).get<int>();
  driver.Send("press " + last.at("x").dump() + " " + last.at("y").dump());
  EXPECT_EQ(driver.Dump().at("minigame").at("held"), 9);
  driver.Send("move " + std::to_string(lx) + " " + std::to_string(ly - 20));
  driver.Send("ticks 3");
  game = driver.Dump().at("minigame");
  EXPECT_EQ(game.at("strips").at(8).at("fits"), 1) << "over its place";
  EXPECT_EQ(game.at("strips").at(0).at("fits"), 0) << "strip 1's place is elsewhere";
  driver.Send("shot " + kShots + "/minigame-chocolate-full.png");
  driver.Send("release " + std::to_string(lx) + " " + std::to_string(ly));
  game = driver.Dump().at("minigame");
  EXPECT_TRUE(game.at("held").is_null());
  EXPECT_EQ(game.at("points"), 90);
  EXPECT_EQ(game.at("state"), kFinish);
  EXPECT_EQ(game.at("outro"), 1) << "won: the well-done sign";
  driver.Send("ticks 60");
  driver.Send("shot " + kShots + "/minigame-chocolate-won.png");
  driver.Send("ticks 400");
  EXPECT_TRUE(driver.Dump().at("minigame").is_null()) << "the panel closed";
  EXPECT_EQ(RoundScore(driver), before + 90);
}

TEST(ChocolateRoad, TheClockRunningOutEndsTheGameAndKeepsThePointsOfTheStripsFitted) {
  DriverSession driver;
  const int before = ShowOverTable(driver, "chocolate");
  Json game = WaitFor(driver, kPlay);
  ASSERT_FALSE(game.is_null()) << driver.LastDump();
  for (int n : {4, 6}) {
    const Json place = game.at("strips").at(n - 1).at("place");
    driver.Send("drag-strip " + std::to_string(n) + " " + place.at(0).dump() + " " + place.at(1).dump());
  }
  for (int step = 0; step < 100 && game.at("state") != kFinish; ++step) {  // the clock's 35 s
    driver.Send("ticks 100");
    game = driver.Dump().at("minigame");
    ASSERT_FALSE(game.is_null()) << "the panel closed before the time was up";
  }
  EXPECT_EQ(game.at("seconds"), 0);
  EXPECT_EQ(game.at("outro"), 1) << "lost: the finish sign";
  EXPECT_EQ(game.at("points"), 20);
  driver.Send("ticks 400");
  EXPECT_TRUE(driver.Dump().at("minigame").is_null());
  EXPECT_EQ(RoundScore(driver), before + 20);
}

}  // namespace
