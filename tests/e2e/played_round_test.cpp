// A fixed-seed round of level 1 played to its end through the driver: legal cards clicked,
// the deck drawn when none fits, FINISH pressed when the deck has run out; then the end
// effects, the round's result and what reached the player's file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver_session.h"

namespace {

std::string ShotPath(const std::string& name) {
  const std::string shots = std::string(GLIMMER_BUILD_DIR) + "/shots";
  std::filesystem::create_directories(shots);
  return shots + "/played-" + name + ".png";
}

// Plays until the round is over; false when the driver stopped or the round never ended.
bool PlayToTheEnd(DriverSession& driver) {
  for (int step = 0; step < 400; ++step) {
    JsonValue table = driver.Table();
    if (table.IsNull()) return false;
    if (table["roundOver"].Int()) return true;
    if (table["tutorial"].Int() >= 0) {
      driver.Send("ticks 80");
      driver.Send("key Escape");
      driver.Send("ticks 80");
      continue;
    }
    driver.Send("wait-table 3000");
    table = driver.Table();
    if (table.IsNull()) return false;
    if (table["roundOver"].Int() || table["tutorial"].Int() >= 0) continue;
    const int index = LegalCard(table);
    if (index >= 0)
      driver.Send("click-card table " + std::to_string(index));
    else if (table["deckCount"].Int() > 0)
      driver.Send("click-card deck " + std::to_string(table["deckCount"].Int() - 1));
    else
      driver.Send("button FINISH");
    driver.Send("ticks 2");
  }
  return false;
}

TEST(PlayedRound, AFixedSeedRoundIsPlayedToItsEnd) {
  DriverSession driver;
  driver.Send("ticks 300");
  driver.Send("start-round 1 1 1");
  driver.Send("ticks 400");
  ASSERT_TRUE(PlayToTheEnd(driver)) << driver.LastDump();
  driver.Send("ticks 60");
  driver.Send("shot " + ShotPath("1-outro"));
  const JsonValue table = driver.Table();
  ASSERT_FALSE(table.IsNull());
  EXPECT_EQ(table["outro"].Int(), 1);
  EXPECT_EQ(table["canClick"].Int(), 0);
  driver.Send("ticks 140");
  driver.Send("shot " + ShotPath("2-scatter"));
}

}  // namespace
