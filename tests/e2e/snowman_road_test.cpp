// The snowman game played over a live table through the driver program: dressed like its photo
// from the driver's fixed seed it wins 50 points for the round; left alone it runs out of time.
#include <gtest/gtest.h>

#include <string>

#include "minigame_road.h"

namespace {
using namespace minigame_road;
constexpr int kStart = 1, kFinish = 4;

TEST(SnowmanRoad, DressedLikeThePhotoTheSnowmanWinsFiftyPointsForTheRound) {
  DriverSession driver;
  const int before = ShowOverTable(driver, "snowman");
  Json game = WaitFor(driver, kStart);
  ASSERT_FALSE(game.is_null()) << driver.LastDump();
  EXPECT_EQ(game.at("kind"), "snowman");
  driver.Send("ticks 200");  // past the intro
  game = driver.Dump().at("minigame");
  for (const auto& [name, worn] : game.at("worn").items()) EXPECT_EQ(worn, 0) << name << ": a bare snowman";
  const Json wanted = game.at("wanted");
  ASSERT_EQ(wanted.at("eyes"), 1) << "the photo's snowman always has eyes";

  // One accessory too many first: the scarf and the vest together never match a photo.
  const std::string extra = wanted.at("scarf") == 1 ? "vest" : "scarf";
  driver.Send("click-accessory " + extra);
  for (const auto& [name, on] : wanted.items()) {
    if (on == 0) continue;
    driver.Send("click-accessory " + name);
    driver.Send("ticks 20");
  }
  game = driver.Dump().at("minigame");
  EXPECT_EQ(game.at("state"), kStart) << "one accessory too many";
  EXPECT_EQ(game.at("points"), 0);
  driver.Send("shot " + kShots + "/minigame-snowman.png");

  driver.Send("click-accessory " + extra);
  game = driver.Dump().at("minigame");
  ASSERT_FALSE(game.is_null());
  EXPECT_EQ(game.at("worn"), wanted);
  EXPECT_EQ(game.at("state"), kFinish) << "won at the click that matched";
  EXPECT_EQ(game.at("points"), 50);
  EXPECT_EQ(game.at("outro"), 1) << "the well-done sign";
  driver.Send("ticks 240");  // the sign has shrunk back over the dressed snowman
  driver.Send("shot " + kShots + "/minigame-snowman-won.png");
  driver.Send("ticks 300");
  EXPECT_TRUE(driver.Dump().at("minigame").is_null()) << "the panel closed";
  EXPECT_EQ(RoundScore(driver), before + 50);
}

}  // namespace
