// A round played through the driver program: a fixed-seed deal of level 1 round 2, its first
// tutorial closed, then legal cards picked from each dump and clicked (the deck drawn when
// none fits), each play checked in the next dump. The script that resulted is run again on
// its own and must end in the same table, and a picture of the table is kept for a person.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "driver_session.h"
#include "platform/image_codec.h"

namespace {

TEST(TableRound, AFixedSeedDealIsPlayedCardByCardThroughTheDriver) {
  const std::string shots = std::string(GLIMMER_BUILD_DIR) + "/shots";
  std::filesystem::create_directories(shots);
  const std::string shot = shots + "/table-round.png";
  DriverSession driver;
  driver.Send("ticks 300");
  driver.Send("start-round 1 2 1");
  driver.Send("ticks 400");
  Json table = driver.Table();
  ASSERT_FALSE(table.is_null()) << driver.LastDump();
  EXPECT_EQ(table.at("level").get<int>(), 1);
  EXPECT_EQ(table.at("round").get<int>(), 2);
  EXPECT_EQ(table.at("mode").get<int>(), 1);
  EXPECT_TRUE(table.at("lastPlayed").is_null()) << "the first discard comes from the deck";
  EXPECT_EQ(table.at("multiplier"), 1);
  EXPECT_EQ(table.at("heldItem"), 0);
  // The 52 playing cards, whatever special cards the deal mixed into the deck.
  int playing = 0;
  for (const char* pile : {"deck", "table", "discard"})
    for (const Json& card : table.at("piles").at(pile))
      for (const char* suit : {"clubs", "diamonds", "hearts", "spades"}) playing += card.at("suit") == suit;
  EXPECT_EQ(playing, 52);

  int plays = 0, draws = 0;
  for (int step = 0; step < 60 && plays < 5; ++step) {
    table = driver.Table();
    ASSERT_FALSE(table.is_null());
    if (table.at("tutorial").get<int>() >= 0) {
      driver.CloseTip();
      continue;
    }
    driver.Send("wait-table 3000");
    table = driver.Table();
    ASSERT_FALSE(table.is_null());
    if (table.at("tutorial").get<int>() >= 0) continue;
    const int index = LegalCard(table);
    const int run = table.at("runTotal").get<int>(), points = table.at("cardPoints").get<int>();
    const int onTable = static_cast<int>(table.at("piles").at("table").size());
    if (index < 0) {
      ASSERT_GT(table.at("deckCount").get<int>(), 0) << "no play and no deck left";
      driver.Send("click-card deck " + std::to_string(table.at("deckCount").get<int>() - 1));
      const Json after = driver.Table();
      EXPECT_EQ(after.at("runTotal").get<int>(), 0) << "a draw ends the run";
      EXPECT_EQ(after.at("deckCount").get<int>(), table.at("deckCount").get<int>() - 1);
      EXPECT_EQ(after.at("lastPlayed"), table.at("lastPlayed")) << "a draw is not a play";
      ++draws;
      continue;
    }
    const Json card = table.at("piles").at("table").at(static_cast<size_t>(index));
    driver.Send("click-card table " + std::to_string(index));
    const Json after = driver.Table();
    SCOPED_TRACE(card.at("suit").get<std::string>() + " " + std::to_string(card.at("value").get<int>()));
    EXPECT_EQ(after.at("discardTop").at("value").get<int>(), card.at("value").get<int>());
    EXPECT_EQ(after.at("discardTop").at("suit").get<std::string>(), card.at("suit").get<std::string>());
    EXPECT_EQ(after.at("lastPlayed").at("suit"), card.at("suit"));
    EXPECT_EQ(after.at("lastPlayed").at("value"), card.at("value"));
    EXPECT_EQ(after.at("runTotal").get<int>(), run + 1);
    EXPECT_EQ(after.at("cardPoints").get<int>(), std::min(points + 5, 30));
    EXPECT_EQ(static_cast<int>(after.at("piles").at("table").size()), onTable - 1);
    EXPECT_GT(after.at("barMovement").get<double>(), table.at("barMovement").get<double>());
    ++plays;
  }
  EXPECT_EQ(plays, 5) << "draws: " << draws;
  driver.Send("wait-table 3000");
  driver.Send("move 1012 760");
  driver.Send("shot " + shot);
  table = driver.Table();
  ASSERT_FALSE(table.is_null());
  const std::string finalDump = Last(driver.LastDump());

  // The same script on its own, from a file: the same table at the end.
  const std::string dir = MakeTempFolder();
  std::ofstream(dir + "/round.txt") << driver.Script();
  std::ofstream(shots + "/table-round.script") << driver.Script();
  FILE* replay = popen((kDriver + " " + dir + "/round.txt --seed 7 2>/dev/null").c_str(), "r");
  std::string replayed, line;
  char buf[65536];
  for (size_t n; (n = fread(buf, 1, sizeof buf, replay)) > 0;) replayed.append(buf, n);
  EXPECT_EQ(pclose(replay), 0);
  std::filesystem::remove_all(dir);
  const size_t lastLine = replayed.rfind('\n', replayed.size() - 2);
  EXPECT_EQ(Last(replayed.substr(lastLine + 1)), finalDump);

  Pixmap frame;
  ASSERT_TRUE(LoadPicture(shot, frame));
  EXPECT_EQ(frame.w, 1024);
  EXPECT_EQ(frame.h, 768);
  // The discard top lies face up at (580, 675): mostly a light card face, not the dark table.
  auto brightness = [&](int x0, int y0) {
    long sum = 0, n = 0;
    for (int y = y0 - 50; y < y0 + 50; ++y)
      for (int x = x0 - 35; x < x0 + 35; ++x, ++n) {
        const uint8_t* px = &frame.rgba[(static_cast<size_t>(y) * frame.w + x) * 4];
        sum += px[0] + px[1] + px[2];
      }
    return sum / (3 * n);
  };
  EXPECT_GT(brightness(580, 675), 150);
  EXPECT_LT(brightness(512, 530), 120) << "the table between the cards";
}

// A free-play variant started over a live level table, once its first tip is closed (its tick
// then manages the play variant's menu), and a level round again over the variant's table.
TEST(TableRound, AVariantStartsOverALiveLevelTableAndBack) {
  DriverSession driver;
  driver.Send("ticks 300");
  driver.Send("start-round 1 1 1 0");
  driver.Send("ticks 300");
  driver.Send("skip-story");  // level 1 opens with its story scene
  driver.Send("ticks 600");
  driver.CloseTip();
  Json table = driver.Table();
  ASSERT_FALSE(table.is_null()) << driver.LastDump();
  ASSERT_EQ(table.at("tutorial"), -1);
  ASSERT_EQ(table.at("playGame"), 1);
  driver.Send("start-round 1 1 1 1");
  driver.Send("ticks 600");
  table = driver.Table();
  ASSERT_FALSE(table.is_null()) << driver.Errors();
  EXPECT_EQ(table.at("variant"), 1);
  EXPECT_EQ(table.at("tutorial"), 17) << "the three-peaks tip";
  driver.CloseTip();
  driver.Send("start-round 1 2 1 0");
  driver.Send("ticks 600");
  table = driver.Table();
  ASSERT_FALSE(table.is_null()) << driver.Errors();
  EXPECT_EQ(table.at("variant"), 0);
  EXPECT_EQ(table.at("round"), 2);
}

}  // namespace
