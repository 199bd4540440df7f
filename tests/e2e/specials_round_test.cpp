// Special cards through the driver program: a fixed-seed deal whose deck holds a wild card is
// drawn until the wild card lands, leaves the pile and becomes a token in the tray; the token
// is spent and becomes a clubs card on the discard pile, which cannot be undone; then a play
// is taken back with the undo button. Pictures of the tray and of the undo are kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver_session.h"

namespace {

int SavedTokens(const JsonValue& dump, int* place = nullptr, int* value = nullptr) {
  int held = 0;
  const auto& saved = dump["tokens"]["saved"].items;
  for (size_t i = 0; i < saved.size(); ++i) {
    if (saved[i].Int() <= 0) continue;
    ++held;
    if (place) *place = static_cast<int>(i);
    if (value) *value = saved[i].Int();
  }
  return held;
}

// Waits until the table takes a click, closing the tutorials that come up on the way.
void WaitForPlay(DriverSession& driver) {
  for (int i = 0; i < 10; ++i) {
    driver.Send("wait-table 3000");
    if (driver.Table()["tutorial"].Int() < 0) return;
    driver.CloseTip();
  }
}

TEST(SpecialsRound, AWildCardBecomesATokenThatIsSpentAndAPlayIsUndone) {
  const std::string shots = std::string(GLIMMER_BUILD_DIR) + "/shots";
  std::filesystem::create_directories(shots);
  DriverSession driver("11");
  driver.Send("ticks 300");
  driver.Send("start-round 1 2 1");
  driver.Send("ticks 400");
  JsonValue dump = driver.Dump();
  ASSERT_FALSE(dump["table"].IsNull()) << driver.LastDump();
  ASSERT_EQ(dump["deckSpecials"].items.size(), 1u) << driver.LastDump();
  EXPECT_EQ(dump["deckSpecials"][0]["suit"].string, "wild");
  EXPECT_EQ(SavedTokens(dump), 0);
  EXPECT_EQ(dump["undo"]["uses"].Int(), 1);
  EXPECT_EQ(dump["undo"]["disabled"].Int(), 1) << "one card on the pile: nothing to take back";

  // Draw until the wild card has come and gone (the table waits for it to leave the pile).
  for (int draw = 0; draw < 40; ++draw) {
    WaitForPlay(driver);
    dump = driver.Dump();
    if (dump["deckSpecials"].items.empty()) break;
    const int deck = dump["table"]["deckCount"].Int();
    ASSERT_GT(deck, 0) << "the deck ran out before its wild card came";
    driver.Send("click-card deck " + std::to_string(deck - 1));
  }
  int place = -1, value = 0;
  ASSERT_EQ(SavedTokens(dump, &place, &value), 1) << driver.LastDump();
  EXPECT_GE(value, 1);
  EXPECT_LE(value, 13);
  EXPECT_NE(dump["table"]["discardTop"]["suit"].string, "wild") << "the wild card left the pile";
  // It rises into the tray from below the screen.
  driver.Send("ticks 200");
  WaitForPlay(driver);
  dump = driver.Dump();
  ASSERT_EQ(dump["tokens"]["tray"].items.size(), 1u);
  const JsonValue token = dump["tokens"]["tray"][0];
  EXPECT_EQ(token["place"].Int(), place);
  EXPECT_EQ(token["status"].Int(), 0);
  EXPECT_EQ(token["y"].Int(), 758);
  driver.Send("move 700 400");
  driver.Send("shot " + shots + "/specials-token-tray.png");

  // Spent: it flies to the pile and becomes a clubs card of its value there.
  const int discard = dump["table"]["discardCount"].Int();
  driver.Send("use-token " + std::to_string(place));
  driver.Send("ticks 60");
  driver.Send("shot " + shots + "/specials-token-flying.png");
  driver.Send("ticks 70");
  dump = driver.Dump();
  EXPECT_EQ(dump["table"]["discardCount"].Int(), discard + 1);
  EXPECT_EQ(dump["table"]["discardTop"]["suit"].string, "clubs");
  EXPECT_EQ(dump["table"]["discardTop"]["value"].Int(), value);
  driver.Send("ticks 120");
  dump = driver.Dump();
  EXPECT_EQ(SavedTokens(dump), 0) << "spent: its place in the save data is free again";
  EXPECT_TRUE(dump["tokens"]["tray"].items.empty());
  EXPECT_EQ(dump["undo"]["disabled"].Int(), 1) << "a token's card cannot be taken back";

  // A play (or a draw when nothing fits) taken back.
  WaitForPlay(driver);
  JsonValue table = driver.Table();
  const int index = LegalCard(table);
  const int onTable = static_cast<int>(table["piles"]["table"].items.size());
  const int deck = table["deckCount"].Int();
  if (index >= 0)
    driver.Send("click-card table " + std::to_string(index));
  else
    driver.Send("click-card deck " + std::to_string(deck - 1));
  WaitForPlay(driver);
  dump = driver.Dump();
  ASSERT_EQ(dump["undo"]["disabled"].Int(), 0) << driver.LastDump();
  driver.Send("undo");
  driver.Send("ticks 30");
  driver.Send("shot " + shots + "/specials-undo.png");
  WaitForPlay(driver);
  dump = driver.Dump();
  table = dump["table"];
  EXPECT_EQ(static_cast<int>(table["piles"]["table"].items.size()), onTable);
  EXPECT_EQ(table["deckCount"].Int(), deck);
  EXPECT_EQ(table["discardTop"]["suit"].string, "clubs") << "the token's card is the top again";
  EXPECT_EQ(dump["undo"]["uses"].Int(), 0);
  EXPECT_EQ(dump["undo"]["disabled"].Int(), 1);
  driver.Send("move 934 640");
  driver.Send("ticks 200");
  driver.Send("shot " + shots + "/specials-undo-used.png");
  EXPECT_FALSE(driver.Table().IsNull()) << driver.Errors();
}

}  // namespace
