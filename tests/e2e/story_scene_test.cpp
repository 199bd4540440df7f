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
  JsonValue story = driver.Dump()["story"];
  ASSERT_FALSE(story.IsNull()) << driver.LastDump() << driver.Errors();
  EXPECT_EQ(story["step"].Int(), 1);
  EXPECT_EQ(story["lastStep"].Int(), 3);
  ASSERT_EQ(story["actors"].items.size(), 1u);
  EXPECT_EQ(story["actors"][0]["name"].string, "pip");
  EXPECT_EQ(story["actors"][0]["inPlace"].Int(), 0);
  const double fullMusic = story["music"].number;

  driver.Send("ticks 250");
  story = driver.Dump()["story"];
  EXPECT_EQ(story["actors"][0]["inPlace"].Int(), 1);
  EXPECT_EQ(story["actors"][0]["x"].number, 200);
  EXPECT_EQ(story["text"].string, "It snowed all night! I built a snowman with a crown of twigs.");
  EXPECT_EQ(story["textAlpha"].number, 1);
  EXPECT_EQ(story["voice"].string, "l01_start_1");
  EXPECT_EQ(story["voicePlaying"].Int(), 1);
  EXPECT_LT(story["music"].number, fullMusic / 2 + 0.001) << "the music waits at half";
  EXPECT_GT(story["music"].number, fullMusic / 2 - 0.004);
  driver.Send("shot " + shots + "/story-scene-1.png");

  driver.Send("key Return");
  driver.Send("ticks 250");
  story = driver.Dump()["story"];
  EXPECT_EQ(story["step"].Int(), 2);
  ASSERT_EQ(story["actors"].items.size(), 2u);
  EXPECT_EQ(story["actors"][0]["name"].string, "frostwig_wave");
  EXPECT_EQ(story["actors"][0]["x"].number, 824);
  EXPECT_EQ(story["voice"].string, "l01_start_2");
  driver.Send("shot " + shots + "/story-scene-2.png");

  driver.Send("skip-story");
  driver.Send("ticks 120");
  const JsonValue dump = driver.Dump();
  EXPECT_TRUE(dump["story"].IsNull()) << driver.LastDump();
  ASSERT_FALSE(dump["table"].IsNull());
  // The round's own intro follows the scene, then play.
  driver.Send("wait-table 3000");
  EXPECT_FALSE(driver.Table().IsNull()) << driver.Errors();
}

}  // namespace
