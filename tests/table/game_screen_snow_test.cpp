// The table's snow: off on the indoor levels, light with dry spells elsewhere, and moved and
// drawn only while the player's option allows it.
#include <gtest/gtest.h>

#include "core/snow_list.h"
#include "game_screen_fixture.h"
#include "platform/random.h"

namespace {

// Checks two separate gates on a table's snow: the level decides whether it is switched on, and
// the player's option whether it moves and draws. The first test only reads the settings after
// entry, while the second flips the option on one running table and compares the draw records.
class TableSnow : public GameScreenTest {};

TEST_F(TableSnow, IndoorLevelsAreDryAndTheRestSnowLightlyWithDrySpells) {
  // Levels 3, 8 and 23 each sit next to a dry one, so a range in place of the exact levels would
  // fail.
  for (int level : {1, 2, 3, 7, 8, 14, 23, 24}) {
    Enter(level, 1, 1);
    ASSERT_TRUE(screen().snowList) << level;
    const TSnowList& snow = *screen().snowList;
    const bool dry = level == 1 || level == 2 || level == 7 || level == 14 || level == 24;
    EXPECT_EQ(snow.snowOn, dry ? 0 : 1) << level;
    EXPECT_EQ(snow.noOfSnowFlakes, 100) << level;
    EXPECT_EQ(snow.alwaysSnow, 0) << level;
    screen().Kill();
  }
}

TEST_F(TableSnow, TheOptionDecidesWhetherTheSnowMovesAndShows) {
  SeedEngineRandom(7);
  Enter(3, 1, 1);
  TickUntilPlay();
  TSnowList& snow = *screen().snowList;
  screen().Player.SaveData.allowSnow = 1;
  h.Ticks(1);
  EXPECT_GT(screen().SnowFlakesShown(), 0);
  h.draws.clear();
  screen().Draw();
  int flakes = 0;
  for (const DrawRecord& r : h.draws) flakes += r.image == "SNOWPARTICLES" ? 1 : 0;
  EXPECT_EQ(flakes, snow.VisibleFlakes());

  screen().Player.SaveData.allowSnow = 0;
  // Position and timer are both kept, so the snow must pause as a whole and not just go undrawn.
  const float y = snow.arr[0]->y, timer = snow.timer;
  h.Ticks(5);
  EXPECT_EQ(snow.arr[0]->y, y) << "the snow waits while the option is off";
  EXPECT_EQ(snow.timer, timer);
  EXPECT_EQ(screen().SnowFlakesShown(), 0);
  h.draws.clear();
  screen().Draw();
  for (const DrawRecord& r : h.draws) EXPECT_NE(r.image, "SNOWPARTICLES");
}

}  // namespace
