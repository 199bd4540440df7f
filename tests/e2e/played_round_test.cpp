// A fixed-seed round of level 1 played to its end through the driver: legal cards clicked,
// the deck drawn when none fits, FINISH pressed when the deck has run out; then the end
// effects, the round's result and what reached the player's file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/save_data.h"
#include "driver_session.h"
#include "platform/binary_stream.h"
#include "platform/game.h"
#include "platform/profile.h"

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
    JsonValue table = driver.Table();
    if (table.IsNull()) return false;
    if (table["roundOver"].Int()) return true;
    if (table["tutorial"].Int() >= 0) {
      driver.CloseTip();
      continue;
    }
    driver.Send("wait-table 3000");
    table = driver.Table();
    if (table.IsNull()) return false;
    if (table["roundOver"].Int() || table["tutorial"].Int() >= 0) continue;
    const int index = playCards ? LegalCard(table) : -1;
    if (index >= 0)
      driver.Send("click-card table " + std::to_string(index));
    else if (table["deckCount"].Int() > 0)
      driver.Send("click-card deck " + std::to_string(table["deckCount"].Int() - 1));
    else if (table["finish"].Int())
      driver.Send("button FINISH");
    else
      driver.Send("ticks 20");  // FINISH comes once the deck's last card has landed
    driver.Send("ticks 2");
  }
  return false;
}

// Ticks until the dump names one of those dialogs, closing tips on the way; its dump, null
// when none came.
JsonValue WaitForDialog(DriverSession& driver, const std::vector<std::string>& names) {
  for (int i = 0; i < 120; ++i) {
    JsonValue dump = driver.Dump();
    if (dump.IsNull()) return dump;
    for (const std::string& name : names)
      if (dump["dialog"].string == name) return dump;
    if (dump["dialog"].string == "tutorial") {
      driver.Send("ticks 80");
      driver.Send("key Escape");
    }
    driver.Send("ticks 50");
  }
  return {};
}

// The driver's player as its file holds it.
struct SavedPlayer {
  int level = 0, score = 0;
  TSaveData save;
};

SavedPlayer ReadSavedPlayer(const std::string& dataHome) {
  HeadlessGame h;
  Game.ProfilePath = dataHome + "/Quillmoor/Glimmerdeck/profiles/";
  SavedPlayer saved;
  auto profile = TProfile::Create("Player");
  profile->LoadUserFunction = [&saved](TBinaryStream& in) { return saved.save.Load(in); };
  profile->Load();
  saved.level = profile->CurrentLevel;
  saved.score = profile->Score;
  return saved;
}

TEST(PlayedRound, AFixedSeedRoundIsPlayedToItsEndAndTheNextOneFollows) {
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

  // The round's result: its dialog, with the stars flown in.
  const JsonValue result = WaitForDialog(driver, {"levelcomplete"});
  ASSERT_FALSE(result.IsNull()) << driver.LastDump();
  driver.Send("ticks 700");
  driver.Send("shot " + ShotPath("3-result"));
  const JsonValue settled = driver.Dump();
  const JsonValue& endTable = settled["table"];
  EXPECT_EQ(settled["player"]["round"].Int(), 2) << "the next round is the player's";
  const int stars = endTable["stars"].Int();
  EXPECT_GE(stars, 1);

  // The settled round is on disk before the player goes on.
  const SavedPlayer saved = ReadSavedPlayer(driver.DataHome());
  EXPECT_EQ(saved.level, 1);
  EXPECT_EQ(saved.save.round, 2);
  EXPECT_EQ(saved.save.roundNoOfStars[0], stars);
  EXPECT_EQ(saved.save.roundUnlocked[1], 1);
  EXPECT_GT(saved.save.levelScore, 0);
  EXPECT_EQ(saved.score, saved.save.levelScore) << "a new player's cash is this round's score";

  driver.Send("button OK");
  driver.Send("ticks 400");
  driver.Send("expect-screen game");
  const JsonValue next = driver.Table();
  ASSERT_FALSE(next.IsNull()) << driver.Errors();
  EXPECT_EQ(next["round"].Int(), 2);
  EXPECT_EQ(next["roundOver"].Int(), 0);
  EXPECT_EQ(next["roundScore"].Int(), 0);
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
  for (const char* line : {"ticks 130", "key Space", "ticks 200", "type Holly", "key Return", "ticks 200", "button play", "ticks 80",
                           "button Casual", "ticks 260", "button ok", "ticks 80", "click 130 635", "ticks 80",
                           "button 1", "ticks 300", "expect-screen game"})
    driver.Send(line);
  int rounds = 0, replays = 0;
  for (; rounds < 20; ++rounds) {
    ASSERT_TRUE(PlayToTheEnd(driver)) << driver.LastDump();
    JsonValue shown = WaitForDialog(driver, {"levelcomplete", "levelcompleted", "roundfailed"});
    ASSERT_FALSE(shown.IsNull()) << driver.LastDump();
    if (shown["dialog"].string == "roundfailed") {
      // The failure box first; the dialog's OK then replays the round.
      ++replays;
      driver.Send("shot " + ShotPath("5-round-failed"));
      driver.Send("ticks 100");
      driver.Send("button OK");
      shown = WaitForDialog(driver, {"levelcomplete"});
    }
    if (shown["player"]["round"].Int() == 11) break;
    driver.Send("ticks 300");
    driver.Send("button OK");
    driver.Send("ticks 400");
    driver.Send("expect-screen game");
  }
  ASSERT_LT(rounds, 20) << "level 1 was never completed";
  EXPECT_EQ(rounds + 1 - replays, 10);
  // Level 1 completed for the first time: its box comes over the dialog.
  const JsonValue box = WaitForDialog(driver, {"levelcompleted"});
  ASSERT_FALSE(box.IsNull()) << driver.LastDump();
  driver.Send("ticks 100");
  driver.Send("shot " + ShotPath("6-level-completed"));
  driver.Send("button OK");
  const JsonValue back = WaitForDialog(driver, {"levelcomplete"});
  ASSERT_FALSE(back.IsNull()) << driver.LastDump();
  driver.Send("ticks 300");
  driver.Send("shot " + ShotPath("7-level-result"));
  driver.Send("button OK");
  driver.Send("ticks 600");
  driver.Send("expect-screen levelselect");
  driver.Send("shot " + ShotPath("8-map"));
  const JsonValue map = driver.Dump();
  ASSERT_FALSE(map.IsNull()) << driver.Errors();
  EXPECT_EQ(map["player"]["level"].Int(), 2);
  EXPECT_EQ(map["player"]["unlocked"].Int(), 2);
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
  ASSERT_TRUE(PlayToTheEnd(driver, false)) << driver.LastDump();
  const JsonValue failed = WaitForDialog(driver, {"roundfailed"});
  ASSERT_FALSE(failed.IsNull()) << driver.LastDump();
  EXPECT_EQ(failed["table"]["roundComplete"].Int(), 0);
  EXPECT_EQ(failed["player"]["round"].Int(), 4) << "a failed round does not advance";
  driver.Send("ticks 100");
  driver.Send("shot " + ShotPath("9-round-failed"));
  driver.Send("button OK");
  ASSERT_FALSE(WaitForDialog(driver, {"levelcomplete"}).IsNull()) << driver.LastDump();
  driver.Send("ticks 300");
  driver.Send("shot " + ShotPath("10-failed-result"));
  driver.Send("button SKIP");
  ASSERT_FALSE(WaitForDialog(driver, {"confirm"}).IsNull()) << driver.LastDump();
  driver.Send("ticks 100");
  driver.Send("shot " + ShotPath("11-skip-confirm"));
  driver.Send("button No");
  const JsonValue declined = WaitForDialog(driver, {"levelcomplete"});
  ASSERT_FALSE(declined.IsNull()) << driver.LastDump();
  EXPECT_EQ(declined["player"]["round"].Int(), 4);
  driver.Send("ticks 100");
  driver.Send("button SKIP");
  ASSERT_FALSE(WaitForDialog(driver, {"confirm"}).IsNull()) << driver.LastDump();
  driver.Send("ticks 100");
  driver.Send("button Yes");
  driver.Send("ticks 500");
  driver.Send("expect-screen game");
  const JsonValue next = driver.Dump();
  ASSERT_FALSE(next.IsNull()) << driver.Errors();
  EXPECT_EQ(next["table"]["round"].Int(), 5) << "skipped on to the next round";
  EXPECT_EQ(next["table"]["roundOver"].Int(), 0);
}
