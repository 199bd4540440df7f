// Special cards through the driver program: a fixed-seed deal whose deck holds a wild card is
// drawn until the wild card lands, leaves the pile and becomes a token in the tray; the token
// is spent and becomes a clubs card on the discard pile, which cannot be undone; then a play
// is taken back with the undo button. Pictures of the tray and of the undo are kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver_session.h"

namespace {

int SavedTokens(const Json& dump, int* place = nullptr, int* value = nullptr) {
  int held = 0;
  const Json& saved = dump.at("tokens").at("saved");
  for (size_t i = 0; i < saved.size(); ++i) {
    if (saved[i].get<int>() <= 0) continue;
    ++held;
    if (place) *place = static_cast<int>(i);
    if (value) *value = saved[i].get<int>();
  }
  return held;
}

TEST(SpecialsRound, AWildCardBecomesATokenThatIsSpentAndAPlayIsUndone) {
  const std::string shots = std::string(GLIMMER_BUILD_DIR) + "/shots";
  std::filesystem::create_directories(shots);
  DriverSession driver("11");
  driver.Send("ticks 300");
  driver.Send("start-round 1 2 1");
  driver.Send("ticks 400");
  Json dump = driver.Dump();
  ASSERT_FALSE(dump.at("table").is_null()) << driver.LastDump();
  ASSERT_EQ(dump.at("deckSpecials").size(), 1u) << driver.LastDump();
  EXPECT_EQ(dump.at("deckSpecials")[0].at("suit").get<std::string>(), "wild");
  EXPECT_EQ(SavedTokens(dump), 0);
  EXPECT_EQ(dump.at("undo").at("uses").get<int>(), 1);
  EXPECT_EQ(dump.at("undo").at("disabled").get<int>(), 1) << "one card on the pile: nothing to take back";

  // Draw until the wild card has come and gone (the table waits for it to leave the pile).
  for (int draw = 0; draw < 40; ++draw) {
    WaitForPlay(driver);
    dump = driver.Dump();
    if (dump.at("deckSpecials").empty()) break;
    const int deck = dump.at("table").at("deckCount").get<int>();
    ASSERT_GT(deck, 0) << "the deck ran out before its wild card came";
    driver.Send("click-card deck " + std::to_string(deck - 1));
  }
  int place = -1, value = 0;
  ASSERT_EQ(SavedTokens(dump, &place, &value), 1) << driver.LastDump();
  EXPECT_GE(value, 1);
  EXPECT_LE(value, 13);
  EXPECT_NE(dump.at("table").at("discardTop").at("suit").get<std::string>(), "wild") << "the wild card left the pile";
  // It rises into the tray from below the screen.
  driver.Send("ticks 200");
  WaitForPlay(driver);
  dump = driver.Dump();
  ASSERT_EQ(dump.at("tokens").at("tray").size(), 1u);
  const Json token = dump.at("tokens").at("tray")[0];
  EXPECT_EQ(token.at("place").get<int>(), place);
  EXPECT_EQ(token.at("status").get<int>(), 0);
  EXPECT_EQ(token.at("y").get<int>(), 758);
  driver.Send("move 700 400");
  driver.Send("shot " + shots + "/specials-token-tray.png");

  // Spent: it flies to the pile and becomes a clubs card of its value there.
  const int discard = dump.at("table").at("discardCount").get<int>();
  driver.Send("use-token " + std::to_string(place));
  driver.Send("ticks 60");
  driver.Send("shot " + shots + "/specials-token-flying.png");
  driver.Send("ticks 70");
  dump = driver.Dump();
  EXPECT_EQ(dump.at("table").at("discardCount").get<int>(), discard + 1);
  EXPECT_EQ(dump.at("table").at("discardTop").at("suit").get<std::string>(), "clubs");
  EXPECT_EQ(dump.at("table").at("discardTop").at("value").get<int>(), value);
  driver.Send("ticks 120");
  dump = driver.Dump();
  EXPECT_EQ(SavedTokens(dump), 0) << "spent: its place in the save data is free again";
  EXPECT_TRUE(dump.at("tokens").at("tray").empty());
  EXPECT_EQ(dump.at("undo").at("disabled").get<int>(), 1) << "a token's card cannot be taken back";

  // A play (or a draw when nothing fits) taken back.
  WaitForPlay(driver);
  Json table = driver.Table();
  const int index = LegalCard(table);
  const int onTable = static_cast<int>(table.at("piles").at("table").size());
  const int deck = table.at("deckCount").get<int>();
  if (index >= 0)
    driver.Send("click-card table " + std::to_string(index));
  else
    driver.Send("click-card deck " + std::to_string(deck - 1));
  WaitForPlay(driver);
  dump = driver.Dump();
  ASSERT_EQ(dump.at("undo").at("disabled").get<int>(), 0) << driver.LastDump();
  driver.Send("undo");
  driver.Send("ticks 30");
  driver.Send("shot " + shots + "/specials-undo.png");
  WaitForPlay(driver);
  dump = driver.Dump();
  table = dump.at("table");
  EXPECT_EQ(static_cast<int>(table.at("piles").at("table").size()), onTable);
  EXPECT_EQ(table.at("deckCount").get<int>(), deck);
  EXPECT_EQ(table.at("discardTop").at("suit").get<std::string>(), "clubs") << "the token's card is the top again";
  EXPECT_EQ(dump.at("undo").at("uses").get<int>(), 0);
  EXPECT_EQ(dump.at("undo").at("disabled").get<int>(), 1);
  driver.Send("move 934 640");
  driver.Send("ticks 200");
  driver.Send("shot " + shots + "/specials-undo-used.png");
  EXPECT_FALSE(driver.Table().is_null()) << driver.Errors();
}

}  // namespace
