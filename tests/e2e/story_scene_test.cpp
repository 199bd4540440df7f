// The story scene of level 1 through the driver: round 1 opens with it, its characters come in
// and speak, Enter moves on, SKIP ends it and the round goes on; pictures of two of its steps
// are kept for a person.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver_session.h"

namespace {

TEST(StoryScene, LevelOneOpensWithItsSceneWhichEnterMovesOnAndSkipEnds) {
  const std::string shots = std::string(GLIMMER_BUILD_DIR) + "/shots";
  std::filesystem::create_directories(shots);
  DriverSession driver;
  driver.Send("ticks 300");
  driver.Send("start-round 1 1 1");
  driver.Send("ticks 150");
  Json story = driver.Dump().at("story");
  ASSERT_FALSE(story.is_null()) << driver.LastDump() << driver.Errors();
  EXPECT_EQ(story.at("step").get<int>(), 1);
  EXPECT_EQ(story.at("lastStep").get<int>(), 3);
  ASSERT_EQ(story.at("actors").size(), 1u);
  EXPECT_EQ(story.at("actors").at(0).at("name").get<std::string>(), "pip");
  EXPECT_EQ(story.at("actors").at(0).at("inPlace").get<int>(), 0);
  const double fullMusic = story.at("music").get<double>();

  driver.Send("ticks 250");
  story = driver.Dump().at("story");
  EXPECT_EQ(story.at("actors").at(0).at("inPlace").get<int>(), 1);
  EXPECT_EQ(story.at("actors").at(0).at("x").get<double>(), 200);
  EXPECT_EQ(story.at("text").get<std::string>(), "It snowed all night! I built a snowman with a crown of twigs.");
  EXPECT_EQ(story.at("textAlpha").get<double>(), 1);
  EXPECT_EQ(story.at("voice").get<std::string>(), "l01_start_1");
  EXPECT_EQ(story.at("voicePlaying").get<int>(), 1);
  EXPECT_LT(story.at("music").get<double>(), fullMusic / 2 + 0.001) << "the music waits at half";
  EXPECT_GT(story.at("music").get<double>(), fullMusic / 2 - 0.004);
  driver.Send("shot " + shots + "/story-scene-1.png");

  driver.Send("key Return");
  driver.Send("ticks 250");
  story = driver.Dump().at("story");
  EXPECT_EQ(story.at("step").get<int>(), 2);
  ASSERT_EQ(story.at("actors").size(), 2u);
  EXPECT_EQ(story.at("actors").at(0).at("name").get<std::string>(), "frostwig_wave");
  EXPECT_EQ(story.at("actors").at(0).at("x").get<double>(), 824);
  EXPECT_EQ(story.at("voice").get<std::string>(), "l01_start_2");
  driver.Send("shot " + shots + "/story-scene-2.png");

  driver.Send("skip-story");
  driver.Send("ticks 120");
  const Json dump = driver.Dump();
  EXPECT_TRUE(dump.at("story").is_null()) << driver.LastDump();
  ASSERT_FALSE(dump.at("table").is_null());
  // The round's own intro follows the scene, then play.
  driver.Send("wait-table 3000");
  EXPECT_FALSE(driver.Table().is_null()) << driver.Errors();
}

}  // namespace
