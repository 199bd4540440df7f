// The intro and the outro played by the driver program: the intro's pictures, subtitles and
// snow, its skip to the snowy title, the outro from the title's tester key to its greeting
// and on to the title at its end, and snow over the table only where the level has it.
// Each stage is saved under the build folder's shots/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver_session.h"

namespace {

std::string Shot(const std::string& name) {
  std::filesystem::create_directories(std::string(GLIMMER_BUILD_DIR) + "/shots");
  return std::string(GLIMMER_BUILD_DIR) + "/shots/story-" + name + ".png";
}

TEST(StoryRoad, TheIntroPlaysWithSubtitlesAndSnowAndASkipLeadsToTheSnowyTitle) {
  DriverSession driver;
  driver.Send("ticks 480");
  driver.Send("expect-screen intro");
  driver.Send("shot " + Shot("intro-1"));
  Json dump = driver.Dump();
  EXPECT_EQ(dump.at("slideshow").at("picture").get<int>(), 0) << driver.LastDump();
  EXPECT_EQ(dump.at("slideshow").at("phase").get<std::string>(), "hold");
  EXPECT_EQ(dump.at("slideshow").at("subtitle").get<std::string>(),
            "High above Frostfall Lane, the Midwinter Star has always shone over the snowy peaks.");
  EXPECT_EQ(dump.at("snow").at("flakes").get<int>(), 0) << "the first picture is a clear night";
  driver.Send("ticks 1700");
  driver.Send("shot " + Shot("intro-2"));
  dump = driver.Dump();
  EXPECT_EQ(dump.at("slideshow").at("picture").get<int>(), 1) << driver.LastDump();
  EXPECT_GT(dump.at("snow").at("flakes").get<int>(), 100) << "snow falls from the second picture on";
  EXPECT_EQ(dump.at("slideshow").at("subtitle").get<std::string>().rfind("But this winter", 0), 0u)
      << driver.LastDump();
  driver.Send("ticks 3400");
  driver.Send("shot " + Shot("intro-4"));
  driver.Send("key Space");
  driver.Send("ticks 200");
  driver.Send("expect-screen title");
  driver.Send("shot " + Shot("title-snow"));
  dump = driver.Dump();
  EXPECT_TRUE(dump.at("slideshow").is_null()) << driver.LastDump();
  EXPECT_GT(dump.at("snow").at("flakes").get<int>(), 100) << driver.LastDump();
}

TEST(StoryRoad, TheOutroGreetsAndEndsAtTheTitle) {
  DriverSession driver;
  driver.Send("ticks 130");
  driver.Send("key Space");
  driver.Send("ticks 200");
  driver.Send("type MapleTub");
  driver.Send("key Return");
  driver.Send("ticks 200");
  driver.Send("key 2");
  driver.Send("ticks 200");
  driver.Send("expect-screen outro");
  driver.Send("ticks 7400");
  driver.Send("shot " + Shot("outro-greeting"));
  Json dump = driver.Dump();
  EXPECT_EQ(dump.at("slideshow").at("picture").get<int>(), 4) << driver.LastDump();
  EXPECT_GT(dump.at("snow").at("flakes").get<int>(), 100);
  driver.Send("ticks 2600");
  driver.Send("shot " + Shot("outro-fireside"));
  dump = driver.Dump();
  EXPECT_EQ(dump.at("slideshow").at("picture").get<int>(), 5) << driver.LastDump();
  EXPECT_EQ(dump.at("snow").at("flakes").get<int>(), 0) << "indoors by the fire";
  // The show's end, without a skip.
  driver.Send("ticks 2200");
  driver.Send("expect-screen title");
  EXPECT_TRUE(driver.Dump().at("slideshow").is_null()) << driver.LastDump();
}

TEST(StoryRoad, SnowFallsOverTheTableOnlyOnLevelsThatHaveIt) {
  DriverSession driver;
  driver.Send("ticks 300");
  driver.Send("start-round 3 1 1");
  driver.Send("ticks 400");
  driver.Send("expect-screen game");
  driver.Send("shot " + Shot("table-snow"));
  EXPECT_GT(driver.Dump().at("snow").at("flakes").get<int>(), 0) << driver.LastDump();
  driver.Send("start-round 1 1 1");
  driver.Send("ticks 400");
  EXPECT_EQ(driver.Dump().at("snow").at("flakes").get<int>(), 0) << driver.LastDump();
}

}  // namespace
