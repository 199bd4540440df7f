// The power-up bar through the driver program: a fixed-seed level round with the Ace and the
// Snowball power-ups, the Snowball nearly charged from the save data; played cards charge both
// slots until the Snowball is full, its click knocks a free card off the table, and the Ace,
// given full, puts an Ace on the discard pile. Pictures of the bar charging and firing are kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver_session.h"

namespace {

constexpr int kAce = 3, kSnowball = 16;

Json SlotOf(const Json& dump, int item) {
  for (const Json& slot : dump.at("powerUps"))
    if (slot.at("item").get<int>() == item) return slot;
  return Json();
}

// One play from the table, or a draw when nothing fits.
void PlayOne(DriverSession& driver) {
  WaitForPlay(driver);
  const Json table = driver.Table();
  const int index = LegalCard(table);
  if (index >= 0)
    driver.Send("click-card table " + std::to_string(index));
  else
    driver.Send("click-card deck " + std::to_string(table.at("deckCount").get<int>() - 1));
}

TEST(PowerUpsRound, PlayedCardsChargeTheSlotsAndFullSlotsFireOnAClick) {
  const std::string shots = std::string(GLIMMER_BUILD_DIR) + "/shots";
  std::filesystem::create_directories(shots);
  DriverSession driver("11");
  driver.Send("ticks 300");
  driver.Send("start-round 1 2 1");
  driver.Send("give-item " + std::to_string(kAce) + " 10");
  driver.Send("give-item " + std::to_string(kSnowball) + " 3");
  driver.Send("ticks 400");
  Json dump = driver.Dump();
  ASSERT_FALSE(dump.at("table").is_null()) << driver.LastDump();
  ASSERT_EQ(dump.at("powerUps").size(), 2u) << driver.LastDump();
  Json snowball = SlotOf(dump, kSnowball);
  EXPECT_EQ(snowball.at("charge").get<int>(), 3) << "kept from the save data";
  EXPECT_EQ(snowball.at("max").get<int>(), 6);
  EXPECT_EQ(snowball.at("full").get<int>(), 0);
  EXPECT_EQ(SlotOf(dump, kAce).at("full").get<int>(), 1);

  // Played cards charge the Snowball step by step.
  WaitForPlay(driver);
  for (int play = 0; play < 12 && SlotOf(driver.Dump(), kSnowball).at("full").get<int>() == 0; ++play) {
    PlayOne(driver);
    if (play == 0) {
      driver.Send("ticks 40");
      driver.Send("move 700 400");
      driver.Send("shot " + shots + "/powerups-charging.png");
    }
    driver.Send("ticks 150");
  }
  dump = driver.Dump();
  snowball = SlotOf(dump, kSnowball);
  ASSERT_EQ(snowball.at("full").get<int>(), 1) << driver.LastDump();
  EXPECT_EQ(snowball.at("charge").get<int>(), 6);
  driver.Send("move " + std::to_string(snowball.at("x").get<int>()) + " " +
              std::to_string(snowball.at("y").get<int>()));
  driver.Send("ticks 200");
  driver.Send("shot " + shots + "/powerups-full.png");

  // The Snowball's projectile knocks one free card off the table.
  WaitForPlay(driver);
  const int onTable = static_cast<int>(driver.Table().at("piles").at("table").size());
  driver.Send("power-up " + std::to_string(kSnowball));
  driver.Send("ticks 60");
  driver.Send("shot " + shots + "/powerups-snowball.png");
  driver.Send("ticks 200");
  dump = driver.Dump();
  EXPECT_EQ(static_cast<int>(dump.at("table").at("piles").at("table").size()), onTable - 1) << driver.LastDump();
  EXPECT_EQ(SlotOf(dump, kSnowball).at("charge").get<int>(), 0);

  // The Ace flies onto the discard pile.
  WaitForPlay(driver);
  const int discard = driver.Table().at("discardCount").get<int>();
  driver.Send("power-up " + std::to_string(kAce));
  driver.Send("ticks 50");
  driver.Send("shot " + shots + "/powerups-ace-flying.png");
  WaitForPlay(driver);
  dump = driver.Dump();
  EXPECT_EQ(dump.at("table").at("discardCount").get<int>(), discard + 1);
  EXPECT_EQ(dump.at("table").at("discardTop").at("value").get<int>(), 1);
  EXPECT_NE(dump.at("table").at("discardTop").at("suit").get<std::string>(), "clubs");
  EXPECT_EQ(SlotOf(dump, kAce).at("charge").get<int>(), 0);
  driver.Send("move 700 400");
  driver.Send("ticks 100");
  driver.Send("shot " + shots + "/powerups-ace-landed.png");
  EXPECT_FALSE(driver.Table().is_null()) << driver.Errors();
}

}  // namespace
