#pragma once
// A mini-game shown over a live table of level 1 round 1 through the driver program, as its card
// would show it, for each game's end-to-end test.
#include <filesystem>
#include <string>

#include "driver_session.h"

namespace minigame_road {

inline const std::string kShots = std::string(GLIMMER_BUILD_DIR) + "/shots";

// A table of level 1 round 1 on the screen, taking clicks, with its story and tutorials closed.
inline void OpenTable(DriverSession& driver) {
  driver.Send("start-round 1 1 1");
  for (int step = 0; step < 10; ++step) {
    driver.Send("wait-table 3000");
    if (!driver.Dump().at("story").is_null()) {  // level 1 opens with its story scene
      driver.Send("skip-story");
      driver.Send("ticks 120");
      continue;
    }
    const Json table = driver.Table();
    ASSERT_FALSE(table.is_null()) << driver.LastDump();
    if (table.at("tutorial").get<int>() < 0) return;
    driver.CloseTip();
  }
  FAIL() << "the table's tutorials never closed";
}

// Ticks in steps until the mini-game is in that state; its dump, null when it never got there.
inline Json WaitFor(DriverSession& driver, int state, int limit = 60) {
  for (int step = 0; step < limit; ++step) {
    const Json game = driver.Dump().at("minigame");
    if (game.is_null() || (game.at("state") == state && game.at("outro") == 0)) return game;
    driver.Send("ticks 10");
  }
  return {};
}

inline int RoundScore(DriverSession& driver) { return driver.Table().at("roundScore").get<int>(); }

// The mini-game shown over a fresh table with its tutorial closed; the round score before it.
inline int ShowOverTable(DriverSession& driver, const std::string& kind) {
  std::filesystem::create_directories(kShots);
  OpenTable(driver);
  const int before = RoundScore(driver);
  driver.Send("show-minigame " + kind);
  driver.CloseTip();
  return before;
}

}  // namespace minigame_road
