// A fixed-seed round of level 1 played to its end through the driver: legal cards clicked,
// the deck drawn when none fits, FINISH pressed when the deck has run out; then the end
// effects, the round's result and what reached the player's file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/format_money.h"
#include "core/save_data.h"
#include "driver_session.h"
#include "platform/binary_stream.h"
#include "platform/game.h"
#include "platform/profile.h"
#include "run_driver.h"
#include "saved_player.h"

namespace {

std::string ShotPath(const std::string& name) {
  const std::string shots = std::string(GLIMMER_BUILD_DIR) + "/shots";
  std::filesystem::create_directories(shots);
  return shots + "/played-" + name + ".png";
}

// Plays until the round is over (with playCards false only the deck is drawn); false when the
// driver stopped or the round never ended.
bool PlayToTheEnd(DriverSession& driver, bool playCards = true) {
  for (int step = 0; step < 600; ++step) {
    const Json dump = driver.Dump();
    if (!dump.at("story").is_null()) {  // a story scene opens the level: skipped
      driver.Send("skip-story");
      driver.Send("ticks 120");
      continue;
    }
    Json table = dump.at("table");
    if (table.is_null()) return false;
    if (table.at("roundOver").get<int>()) return true;
    if (table.at("tutorial").get<int>() >= 0) {
      driver.CloseTip();
      continue;
    }
    driver.Send("wait-table 3000");
    if (SkipMiniGame(driver)) continue;
    table = driver.Table();
    if (table.is_null()) return false;
    if (table.at("roundOver").get<int>() || table.at("tutorial").get<int>() >= 0) continue;
    const int index = playCards ? LegalCard(table) : -1;
    if (index >= 0)
      driver.Send("click-card table " + std::to_string(index));
    else if (table.at("deckCount").get<int>() > 0)
      driver.Send("click-card deck " + std::to_string(table.at("deckCount").get<int>() - 1));
    else if (table.at("finish").get<int>())
      driver.Send("button FINISH");
    else
      driver.Send("ticks 20");  // FINISH comes once the deck's last card has landed
    driver.Send("ticks 2");
  }
  return false;
}

// Ticks until the dump names one of those dialogs, closing tips on the way; its dump, null
// when none came.
Json WaitForDialog(DriverSession& driver, const std::vector<std::string>& names) {
  for (int i = 0; i < 120; ++i) {
    Json dump = driver.Dump();
    if (dump.is_null()) return dump;
    for (const std::string& name : names)
      if (dump.at("dialog").get<std::string>() == name) return dump;
    if (dump.at("dialog").get<std::string>() == "tutorial") {
      driver.Send("ticks 80");
      driver.Send("key Escape");
    }
    driver.Send("ticks 50");
  }
  return {};
}

// The dump's labels of the dialog that takes input, by name.
std::map<std::string, std::string> Labels(const Json& dump) {
  std::map<std::string, std::string> labels;
  for (const Json& label : dump.at("labels")) labels[label.at("name")] = label.at("text");
  return labels;
}

// Closes the tips until the table takes a click; the table then, null when the driver stopped.
Json ReadyTable(DriverSession& driver) {
  for (int i = 0; i < 10; ++i) {
    driver.Send("wait-table 3000");
    if (SkipMiniGame(driver)) continue;
    Json table = driver.Table();
    if (table.is_null() || table.at("tutorial").get<int>() < 0) return table;
    driver.CloseTip();
  }
  return {};
}

// The index of the table's card of that suit and value; -1 when it is not on the table.
int TableIndex(const Json& table, const Json& card) {
  const Json& cards = table.at("piles").at("table");
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards.at(i).at("suit") == card.at("suit") && cards.at(i).at("value") == card.at("value"))
      return static_cast<int>(i);
  return -1;
}

TEST(PlayedRound, AFixedSeedRoundIsPlayedToItsEndAndTheNextOneFollows) {
  DriverSession driver;
  driver.Send("ticks 300");
  driver.Send("start-round 1 1 1");
  driver.Send("ticks 400");
  ASSERT_TRUE(PlayToTheEnd(driver)) << driver.LastDump();
  driver.Send("ticks 60");
  driver.Send("shot " + ShotPath("1-outro"));
  const Json table = driver.Table();
  ASSERT_FALSE(table.is_null());
  EXPECT_EQ(table.at("outro").get<int>(), 1);
  EXPECT_EQ(table.at("canClick").get<int>(), 0);
  driver.Send("ticks 140");
  driver.Send("shot " + ShotPath("2-scatter"));

  // The round's result: its dialog, with the stars flown in.
  const Json result = WaitForDialog(driver, {"levelcomplete"});
  ASSERT_FALSE(result.is_null()) << driver.LastDump();
  driver.Send("ticks 700");
  driver.Send("shot " + ShotPath("3-result"));
  const Json settled = driver.Dump();
  const Json& endTable = settled.at("table");
  EXPECT_EQ(settled.at("player").at("round").get<int>(), 2) << "the next round is the player's";
  const int stars = endTable.at("stars").get<int>();
  EXPECT_GE(stars, 1);

  // The settled round is on disk before the player goes on.
  const SavedPlayer saved = ReadSavedPlayer(driver.DataHome());
  EXPECT_EQ(saved.level, 1);
  EXPECT_EQ(saved.save.round, 2);
  EXPECT_EQ(saved.save.roundNoOfStars[0], stars);
  EXPECT_EQ(saved.save.roundUnlocked[1], 1);
  EXPECT_GT(saved.save.levelScore, 0);
  EXPECT_EQ(saved.score, saved.save.levelScore) << "a new player's cash is this round's score";

  // The result dialog shows the figures the table and the player hold.
  EXPECT_EQ(settled.at("player").at("cash").get<int>(), saved.score);
  const std::map<std::string, std::string> labels = Labels(settled);
  EXPECT_EQ(labels.at("TOTAL_CASH_VALUE"), FormatMoney(saved.score)) << settled.at("labels");
  EXPECT_EQ(labels.at("MULTIPLIER_VALUE"), "x" + FormatNumber(endTable.at("multiplier").get<double>(), 1, 0, 0));
  EXPECT_EQ(labels.at("AMOUNT_OF_STARS_VALUE"), std::to_string(settled.at("player").at("stars").get<int>()));
  EXPECT_FALSE(endTable.at("lastPlayed").is_null()) << "cards were played";

  driver.Send("button OK");
  driver.Send("ticks 400");
  driver.Send("expect-screen game");
  const Json next = driver.Table();
  ASSERT_FALSE(next.is_null()) << driver.Errors();
  EXPECT_EQ(next.at("round").get<int>(), 2);
  EXPECT_EQ(next.at("roundOver").get<int>(), 0);
  EXPECT_EQ(next.at("roundScore").get<int>(), 0);
  driver.Send("shot " + ShotPath("4-next-round"));
  driver.Table();
}

}  // namespace

// From a fresh start: the name prompt, a new game in Casual, the map, level 1; its ten rounds
// played out (a failed one replayed), the level-completed box, and back on the map with level 2
// open.
TEST(PlayedRound, AFreshPlayerPlaysLevelOneThroughToTheMap) {
  DriverSession driver;
  // Past the loading screen and, with a skip, the intro.
  for (const char* line : {"ticks 130", "key Space", "ticks 200", "type Holly", "key Return", "ticks 200",
                           "button play", "ticks 80", "button Casual", "ticks 260", "button ok", "ticks 80",
                           "click 130 635", "ticks 80", "button 1", "ticks 300", "expect-screen hidden"})
    driver.Send(line);
  // round 1 of level 1 opens its hidden-object scene first
  ASSERT_TRUE(driver.FinishHiddenObjects()) << driver.Errors();
  driver.Send("ticks 600");
  driver.Send("expect-screen game");
  int rounds = 0, replays = 0;
  for (; rounds < 20; ++rounds) {
    ASSERT_TRUE(PlayToTheEnd(driver)) << driver.LastDump();
    Json shown = WaitForDialog(driver, {"levelcomplete", "levelcompleted", "roundfailed"});
    ASSERT_FALSE(shown.is_null()) << driver.LastDump();
    if (shown.at("dialog").get<std::string>() == "roundfailed") {
      // The failure box first; the dialog's OK then replays the round.
      ++replays;
      driver.Send("shot " + ShotPath("5-round-failed"));
      driver.Send("ticks 100");
      driver.Send("button OK");
      shown = WaitForDialog(driver, {"levelcomplete"});
    }
    if (shown.at("player").at("round").get<int>() == 11) break;
    driver.Send("ticks 300");
    driver.Send("button OK");
    driver.Send("ticks 400");
    driver.Send("expect-screen game");
  }
  ASSERT_LT(rounds, 20) << "level 1 was never completed";
  EXPECT_EQ(rounds + 1 - replays, 10);
  // Level 1 completed for the first time: its box comes over the dialog.
  const Json box = WaitForDialog(driver, {"levelcompleted"});
  ASSERT_FALSE(box.is_null()) << driver.LastDump();
  driver.Send("ticks 100");
  driver.Send("shot " + ShotPath("6-level-completed"));
  driver.Send("button OK");
  const Json back = WaitForDialog(driver, {"levelcomplete"});
  ASSERT_FALSE(back.is_null()) << driver.LastDump();
  driver.Send("ticks 300");
  driver.Send("shot " + ShotPath("7-level-result"));
  driver.Send("button OK");
  driver.Send("ticks 600");
  driver.Send("expect-screen levelselect");
  driver.Send("shot " + ShotPath("8-map"));
  const Json map = driver.Dump();
  ASSERT_FALSE(map.is_null()) << driver.Errors();
  EXPECT_EQ(map.at("player").at("level").get<int>(), 2);
  EXPECT_EQ(map.at("player").at("unlocked").get<int>(), 2);
  const std::string markers = driver.LastDump();
  EXPECT_NE(markers.find("{\"level\":2,\"x\":280,\"y\":662,\"state\":\"unlocked\"}"), std::string::npos) << markers;
}

// A round whose deck is drawn out without a play fails: the failure box, the dialog's OK now
// reading RESTART beside SKIP, a skip declined and then confirmed, and the next round dealt.
TEST(PlayedRound, ADrawnOutRoundFailsAndCanBeSkipped) {
  DriverSession driver;
  driver.Send("ticks 300");
  driver.Send("start-round 3 4 1");
  driver.Send("ticks 400");
  // FINISH is locked while the deck holds cards: a try reports so and the round goes on.
  ASSERT_FALSE(ReadyTable(driver).is_null()) << driver.LastDump();
  driver.Send("try-button FINISH");
  const Json tried = driver.Dump();
  EXPECT_EQ(tried.at("tryButton").at("name"), "FINISH");
  EXPECT_EQ(tried.at("tryButton").at("clicked"), 0);
  EXPECT_NE(tried.at("tryButton").at("why").get<std::string>().find("not shown"), std::string::npos)
      << tried.at("tryButton");
  EXPECT_EQ(tried.at("table").at("roundOver"), 0);
  EXPECT_TRUE(driver.Dump().at("tryButton").is_null()) << "reported in the next dump only";
  driver.Send("try-button NOWHERE");
  EXPECT_NE(driver.Dump().at("tryButton").at("why").get<std::string>().find("no button 'NOWHERE'"), std::string::npos);
  ASSERT_TRUE(PlayToTheEnd(driver, false)) << driver.LastDump();
  const Json failed = WaitForDialog(driver, {"roundfailed"});
  ASSERT_FALSE(failed.is_null()) << driver.LastDump();
  EXPECT_EQ(failed.at("table").at("roundComplete").get<int>(), 0);
  EXPECT_EQ(failed.at("player").at("round").get<int>(), 4) << "a failed round does not advance";
  driver.Send("ticks 100");
  driver.Send("shot " + ShotPath("9-round-failed"));
  driver.Send("button OK");
  ASSERT_FALSE(WaitForDialog(driver, {"levelcomplete"}).is_null()) << driver.LastDump();
  driver.Send("ticks 300");
  driver.Send("shot " + ShotPath("10-failed-result"));
  driver.Send("button SKIP");
  ASSERT_FALSE(WaitForDialog(driver, {"confirm"}).is_null()) << driver.LastDump();
  driver.Send("ticks 100");
  driver.Send("shot " + ShotPath("11-skip-confirm"));
  driver.Send("button No");
  const Json declined = WaitForDialog(driver, {"levelcomplete"});
  ASSERT_FALSE(declined.is_null()) << driver.LastDump();
  EXPECT_EQ(declined.at("player").at("round").get<int>(), 4);
  driver.Send("ticks 100");
  driver.Send("button SKIP");
  ASSERT_FALSE(WaitForDialog(driver, {"confirm"}).is_null()) << driver.LastDump();
  driver.Send("ticks 100");
  driver.Send("button Yes");
  driver.Send("ticks 500");
  driver.Send("expect-screen game");
  const Json next = driver.Dump();
  ASSERT_FALSE(next.is_null()) << driver.Errors();
  EXPECT_EQ(next.at("table").at("round").get<int>(), 5) << "skipped on to the next round";
  EXPECT_EQ(next.at("table").at("roundOver").get<int>(), 0);
}

// A plain `button` on a locked or missing button fails the run.
TEST(PlayedRound, AButtonThatCannotBeClickedFailsTheScript) {
  std::string output;
  EXPECT_EQ(RunDriver("ticks 300\nstart-round 3 4 1\nticks 600\nbutton FINISH\ndump\n", output), 1);
  EXPECT_EQ(output, "") << "the run stopped at the button";
  EXPECT_EQ(RunDriver("ticks 300\nbutton NOWHERE\ndump\n", output), 1);
}

// Level 3's second round deals a chef hat, a card under a blocker and the card with the item
// that takes it off: the item picked up goes onto the pointer, and used on the blocked card
// it frees it.
TEST(PlayedRound, HatsBlockersAndThePointerItemShowInTheDump) {
  DriverSession driver;
  driver.Send("ticks 300");
  driver.Send("start-round 3 2 1");
  driver.Send("ticks 400");
  Json table = ReadyTable(driver);
  ASSERT_FALSE(table.is_null()) << driver.LastDump();
  Json hat, blocked, item;
  for (const Json& card : table.at("piles").at("table")) {
    if (card.at("chefHat") == 1) hat = card;
    if (!card.at("blockers").empty()) blocked = card;
    if (card.at("unblocker") != 0) item = card;
  }
  ASSERT_FALSE(hat.is_null() || blocked.is_null() || item.is_null()) << driver.LastDump();
  EXPECT_EQ(table.at("hats"), 1);
  EXPECT_EQ(blocked.at("blockers"), Json::array({1}));
  EXPECT_EQ(blocked.at("covered"), 1);
  EXPECT_EQ(item.at("unblocker"), 1) << "the item for the blocker of kind 1";
  EXPECT_EQ(table.at("heldItem"), 0);

  driver.Send("click-card table " + std::to_string(TableIndex(table, item)));
  driver.Send("ticks 100");
  table = ReadyTable(driver);
  ASSERT_FALSE(table.is_null()) << driver.LastDump();
  EXPECT_EQ(table.at("heldItem"), 1);
  EXPECT_EQ(TableIndex(table, item), -1) << "the item's card left the table";

  const int index = TableIndex(table, blocked);
  ASSERT_GE(index, 0);
  driver.Send("click-card table " + std::to_string(index));
  driver.Send("ticks 200");
  table = ReadyTable(driver);
  ASSERT_FALSE(table.is_null()) << driver.LastDump();
  EXPECT_EQ(table.at("heldItem"), 0) << "the item was used";
  const Json freed = table.at("piles").at("table").at(static_cast<size_t>(TableIndex(table, blocked)));
  EXPECT_TRUE(freed.at("blockers").empty()) << freed;
  EXPECT_EQ(freed.at("covered"), 0);
}
