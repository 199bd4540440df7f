// The power-up choice through the driver: a snow globe bought in the store, then a round
// chosen on the map opens the choice, a toggle and OK lead on into the round.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver_session.h"
#include "past_intro.h"
#include "saved_player.h"

namespace {

std::string Shot(const std::string& name) {
  const std::string shots = std::string(GLIMMER_BUILD_DIR) + "/shots";
  std::filesystem::create_directories(shots);
  return shots + "/power-up-choice-" + name + ".png";
}

Json Globe(const Json& store) {
  for (const Json& item : store.at("items"))
    if (item.at("code") == "6") return item;
  return {};
}

TEST(PowerUpChoice, TheMapOpensTheChoiceBeforeARoundAndOkStartsIt) {
  DriverSession driver;
  driver.Send(kPastIntro);
  for (const char* line :
       {"ticks 200", "type Mapletub", "key Return", "ticks 200", "button play", "ticks 80", "button Casual",
        "ticks 260", "button ok", "ticks 80", "button SHOP", "ticks 120", "button OK", "ticks 80"})
    driver.Send(line);
  const Json globe = Globe(driver.Dump().at("store"));
  ASSERT_TRUE(globe.is_object());
  const std::string at = std::to_string(globe.at("x").get<float>()) + " " + std::to_string(globe.at("y").get<float>());
  for (const std::string& line :
       {"click " + at, std::string("ticks 80"), std::string("button Buy"), std::string("ticks 120"),
        std::string("key Escape"), std::string("ticks 120"), std::string("click 130 635"), std::string("ticks 80"),
        std::string("button 1"), std::string("ticks 120"), std::string("ticks 80")})
    driver.Send(line);
  Json choice = driver.Dump().at("powerUpChoice");
  ASSERT_TRUE(choice.is_object()) << driver.LastDump();
  ASSERT_EQ(choice.at("slots").size(), 7u);
  for (const Json& slot : choice.at("slots")) EXPECT_EQ(slot.at("notBought"), slot.at("id") == 5 ? 0 : 1);
  for (const Json& toggle : choice.at("toggles")) {
    EXPECT_EQ(toggle.at("disabled"), toggle.at("item") == 5 ? 0 : 1);
    EXPECT_EQ(toggle.at("checked"), toggle.at("item") == 5 ? 1 : 0) << "a power-up bought comes chosen";
  }
  driver.Send("shot " + Shot("1-tip"));
  driver.Send("click 512 557");  // the choice's tip, shown once, on top until its OK
  driver.Send("ticks 60");
  driver.Send("move 329 360");  // over the snow globe: its tool tip
  driver.Send("ticks 60");
  driver.Send("shot " + Shot("2-open"));
  driver.Send("toggle-power-up 2");
  driver.Send("ticks 2");
  choice = driver.Dump().at("powerUpChoice");
  EXPECT_EQ(choice.at("toggles").at(1).at("checked"), 0);
  driver.Send("shot " + Shot("3-unchecked"));
  driver.Send("toggle-power-up 2");
  driver.Send("ticks 2");
  EXPECT_EQ(driver.Dump().at("powerUpChoice").at("toggles").at(1).at("checked"), 1);
  driver.Send("confirm-power-ups");
  driver.Send("ticks 300");
  driver.Send("expect-screen hidden");  // level 1's first round opens with its hidden-object scene
  driver.Send("shot " + Shot("4-round"));
  EXPECT_TRUE(driver.Dump().at("powerUpChoice").is_null());
  const SavedPlayer saved = ReadSavedPlayer(driver.DataHome(), "Mapletub");
  EXPECT_EQ(saved.save.storeItemSelected[5], 1);
}

}  // namespace
