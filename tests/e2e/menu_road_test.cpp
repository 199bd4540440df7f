// The in-game menu, the options, the credits and free play through the driver program: the
// card back changed from the menu over a round and seen on the table, the title's options and
// the credits' road there and back, and each free-play variant dealt and left through the
// menu. The screens are saved under the build folder's shots/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver_session.h"
#include "past_intro.h"

namespace {

std::string Shot(const std::string& name) {
  const std::string shots = std::string(GLIMMER_BUILD_DIR) + "/shots";
  std::filesystem::create_directories(shots);
  return shots + "/menu-" + name + ".png";
}

// Ticks until the round is in play with no tip or story scene up, closing them on the way; its
// dump.
Json UntilInPlay(DriverSession& driver) {
  for (int i = 0; i < 40; ++i) {
    Json dump = driver.Dump();
    if (dump.is_null()) return dump;
    if (!dump["story"].is_null()) {  // level 1 opens with its story scene
      driver.Send("skip-story");
      driver.Send("ticks 120");
      continue;
    }
    const Json& table = dump["table"];
    if (!table.is_null() && table.at("tutorial").get<int>() >= 0) {
      driver.CloseTip();
      continue;
    }
    if (!table.is_null() && table.at("playGame").get<int>() == 1 && dump.at("dialog").get<std::string>().empty())
      return dump;
    driver.Send("ticks 50");
  }
  ADD_FAILURE() << "the round never came into play: " << driver.LastDump();
  return {};
}

// Past the intro and the name prompt to the title menu, for a new player.
void ToTheTitle(DriverSession& driver) {
  driver.Send(kPastIntro);
  driver.Send("ticks 200");
  driver.Send("type Holly");
  driver.Send("key Return");
  driver.Send("ticks 200");
}

TEST(MenuRoad, TheCardBackChosenInTheInGameMenusOptionsIsOnTheTableAtOnce) {
  DriverSession driver;
  driver.Send("ticks 300");
  driver.Send("start-round 1 1 1");
  driver.Send("ticks 400");
  Json dump = UntilInPlay(driver);
  ASSERT_FALSE(dump.is_null());
  EXPECT_NE(dump.at("cardBack").get<std::string>().find("backcard1.png"), std::string::npos) << driver.LastDump();

  driver.Send("key Escape");
  driver.Send("ticks 60");
  EXPECT_EQ(driver.Dump().at("dialog").get<std::string>(), "gamemenu");
  driver.Send("shot " + Shot("1-in-game-menu"));
  driver.Send("button options");
  driver.Send("ticks 120");
  EXPECT_EQ(driver.Dump().at("dialog").get<std::string>(), "options");
  driver.Send("button back5");
  driver.Send("ticks 2");
  driver.Send("shot " + Shot("2-options-over-the-table"));
  driver.Send("button ok");
  driver.Send("ticks 80");
  dump = driver.Dump();
  EXPECT_EQ(dump.at("dialog").get<std::string>(), "gamemenu") << "ok closes the options, not the menu";
  EXPECT_EQ(dump.at("options").at("back").get<int>(), 5);
  driver.Send("button Resume");
  driver.Send("ticks 60");
  dump = driver.Dump();
  EXPECT_EQ(dump.at("dialog").get<std::string>(), "");
  EXPECT_NE(dump.at("cardBack").get<std::string>().find("backcard5.png"), std::string::npos) << driver.LastDump();
  driver.Send("shot " + Shot("3-table-with-the-new-back"));
}

TEST(MenuRoad, TheTitlesOptionsLeadToTheCreditsWhichScrollAndHandBack) {
  DriverSession driver;
  ToTheTitle(driver);
  driver.Send("button OPTIONS");
  driver.Send("ticks 120");
  EXPECT_EQ(driver.Dump().at("dialog").get<std::string>(), "options");
  driver.Send("shot " + Shot("4-options"));
  driver.Send("button credits");
  driver.Send("ticks 200");
  Json dump = driver.Dump();
  ASSERT_EQ(dump.at("screen").get<std::string>(), "credits") << driver.LastDump();
  const double y = dump.at("credits").at("scrollY").get<double>();
  EXPECT_GT(dump.at("credits").at("lines").get<int>(), 20);
  driver.Send("ticks 1200");
  dump = driver.Dump();
  EXPECT_NEAR(dump.at("credits").at("scrollY").get<double>(), y - 300, 1) << "50 pixels a second";
  driver.Send("shot " + Shot("5-credits"));
  driver.Send("key Escape");
  driver.Send("ticks 150");
  dump = driver.Dump();
  EXPECT_EQ(dump.at("screen").get<std::string>(), "title");
  EXPECT_EQ(dump.at("dialog").get<std::string>(), "options") << "back where the player was";
  driver.Send("key Escape");
  driver.Send("ticks 80");
  dump = driver.Dump();
  EXPECT_EQ(dump.at("screen").get<std::string>(), "title");
  EXPECT_EQ(dump.at("dialog").get<std::string>(), "");
}

TEST(MenuRoad, EachFreePlayVariantIsDealtAndLeftThroughTheInGameMenu) {
  DriverSession driver;
  ToTheTitle(driver);
  const char* buttons[] = {"TRIPEAKS", "FREEPLAY", "FIVEPEAKS"};
  for (int variant = 1; variant <= 3; ++variant) {
    SCOPED_TRACE(variant);
    driver.Send("button minigames");
    driver.Send("ticks 100");
    EXPECT_EQ(driver.Dump().at("dialog").get<std::string>(), "freeplay");
    if (variant == 1) driver.Send("shot " + Shot("6-free-play"));
    driver.Send(std::string("button ") + buttons[variant - 1]);
    driver.Send("ticks 300");
    Json dump = UntilInPlay(driver);
    ASSERT_FALSE(dump.is_null());
    EXPECT_EQ(dump.at("table").at("variant").get<int>(), variant);
    driver.Send("shot " + Shot("7-free-play-" + std::to_string(variant)));
    driver.Send("key Escape");
    driver.Send("ticks 60");
    EXPECT_EQ(driver.Dump().at("dialog").get<std::string>(), "gamemenu");
    driver.Send("button Quit");
    driver.Send("ticks 80");
    EXPECT_EQ(driver.Dump().at("dialog").get<std::string>(), "confirm");
    driver.Send("button Yes");
    driver.Send("ticks 250");
    dump = driver.Dump();
    EXPECT_EQ(dump.at("screen").get<std::string>(), "title") << driver.LastDump();
    EXPECT_EQ(dump.at("player").at("unlocked").get<int>(), 1) << "free play opens nothing";
  }
}

}  // namespace
