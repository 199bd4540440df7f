// Round 1 of level 1 through the driver program: the map opens the hidden-object scene, the
// script reads where the trinkets are from the dumps and clicks each one, the well-done finish
// plays and the table of that round follows. Each step is saved under the build folder's shots/.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver_session.h"
#include "platform/image_codec.h"

namespace {

std::string Shot(const std::string& name) { return std::string(GLIMMER_BUILD_DIR) + "/shots/hidden-" + name + ".png"; }

// The const lookups need both keys to be present, as nlohmann's const operator[] does not check
// for a missing one.
int Collectables(const Json& hidden) {
  int n = 0;
  for (const Json& item : hidden["items"]) n += item["collectable"].get<int>() != 0;
  return n;
}

TEST(HiddenObjectRoad, RoundOneOfLevelOneIsASceneToFinishBeforeTheTable) {
  std::filesystem::create_directories(std::string(GLIMMER_BUILD_DIR) + "/shots");
  DriverSession driver;
  // Send only writes, so nothing is checked here; a step that fails shows at the first Dump, which
  // waits for an answer. The ticks between the inputs let fades and screen changes finish, since a
  // pop-up ignores input while it fades in.
  for (const char* line : {"ticks 130", "key Space", "ticks 200", "type Holly", "key Return", "ticks 200",
                           "button play", "ticks 80", "button Casual", "ticks 260", "button ok", "ticks 80",
                           "click 130 635", "ticks 80", "button 1", "ticks 300", "expect-screen hidden", "ticks 100"})
    driver.Send(line);
  driver.Send("shot " + Shot("1-dialog"));
  Json dump = driver.Dump();
  ASSERT_EQ(dump["screen"], "hidden") << dump;
  Json hidden = dump["hidden"];
  EXPECT_EQ(hidden["level"], 1);
  EXPECT_EQ(hidden["dialog"], 1);
  EXPECT_EQ(dump["dialog"], "hodialog");
  // Taken from the dump so that the loop below follows the scene; with 16 trinkets the checks ask
  // for at least 26 items.
  const int trinkets = hidden["left"].get<int>();
  EXPECT_GE(trinkets, 15);
  EXPECT_EQ(Collectables(hidden), trinkets);
  EXPECT_GE(hidden["items"].size() - trinkets, 10u) << "decoys stand among the trinkets";

  driver.Send("button ok");
  driver.Send("ticks 100");
  driver.Send("shot " + Shot("2-scene"));
  dump = driver.Dump();
  EXPECT_EQ(dump["hidden"]["dialog"], 0);
  EXPECT_EQ(dump["hidden"]["stageText"], "Trinkets left to find: " + std::to_string(trinkets));

  // Index 0 is right each time because a found trinket drops out of the numbering and the next one
  // moves up.
  for (int found = 1; found <= trinkets; ++found) {
    driver.Send("click-item 0");
    driver.Send("ticks 3");
    // Whole-number halving: 16 trinkets stop at 8 with 8 left, 15 stop at 7 with 8 left.
    if (found == trinkets / 2) {
      driver.Send("shot " + Shot("3-half"));
      dump = driver.Dump();
      EXPECT_EQ(dump["hidden"]["left"], trinkets - found);
    }
  }
  // Long enough for the finish to start but not for the scene to leave; the 500 ticks further down
  // carry it over to the table.
  driver.Send("ticks 150");
  driver.Send("shot " + Shot("4-all-found"));
  dump = driver.Dump();
  EXPECT_EQ(dump["hidden"]["left"], 0);
  EXPECT_EQ(dump["hidden"]["outro"], 1);
  EXPECT_EQ(dump["hidden"]["leaving"], 0) << "the well-done holds before the table";

  driver.Send("ticks 500");
  driver.Send("expect-screen game");
  driver.Send("shot " + Shot("5-table"));
  dump = driver.Dump();
  EXPECT_EQ(dump["screen"], "game") << driver.Errors();
  EXPECT_TRUE(dump["hidden"].is_null());
  EXPECT_EQ(dump["table"]["level"], 1);
  EXPECT_EQ(dump["table"]["round"], 1);
  // The pictures are read only now, after the last Dump was answered: the driver works through its
  // script in order, so the shots sent before it are done.
  for (const char* name : {"1-dialog", "2-scene", "3-half", "4-all-found", "5-table"}) {
    Pixmap frame;
    EXPECT_TRUE(LoadPicture(Shot(name), frame) && !frame.rgba.empty()) << name;
  }
}

}  // namespace
