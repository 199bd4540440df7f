// Every level layout in the build's data folder loads, deals and lands with a playable card.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/strings.h"
#include "platform/xml.h"
#include "support/debug_log_lines.h"
#include "table/level.h"
#include "table_fixture.h"

namespace {

namespace fs = std::filesystem;

// The slots of a layout file and how many of them take a card from the deck.
struct Counted {
  int slots = 0, fromDeck = 0;
};
// Reads the expected numbers straight from the XML, apart from the level loader under test. A slot
// with any non-zero unblocker attribute counts as a slot but takes no deck card: 30 slots with 2
// unblockers give fromDeck 28, so 24 of the 52 cards stay in the deck.
Counted CountSlots(const TxmlNode& root) {
  Counted n;
  for (const TxmlNode& child : root.getChildren()) {
    if (child.getName() != "cards") continue;
    for (const TxmlNode& slot : child.getChildren()) {
      ++n.slots;
      bool unblocker = false;
      for (const char* k : {"unblocker1", "unblocker2", "unblocker3", "unblocker4", "unblocker5"})
        unblocker = unblocker || StrToInt(slot.getAttribute(k)) != 0;
      if (!unblocker) ++n.fromDeck;
    }
  }
  return n;
}

class ShippedLevels : public TableTest {};

TEST_F(ShippedLevels, EveryLayoutLoadsDealsAndLeavesACardToPlay) {
  const fs::path data = GLIMMER_TEST_DATA_DIR;
  const fs::path folder = data / "levels";
  std::vector<std::string> names;
  // Iterating a missing folder would throw, so it is tested first and an empty list then fails
  // with a readable message.
  if (fs::is_directory(folder))
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".xml") names.push_back(e.path().stem().string());
  // Directory order is unspecified; sorting keeps the order of the runs the same everywhere.
  std::sort(names.begin(), names.end());
  ASSERT_FALSE(names.empty()) << "no level layouts in " << folder;
  EXPECT_TRUE(std::find(names.begin(), names.end(), "5peaks") != names.end()) << "every layout's fallback";

  Game.DataPrefix = data.parent_path().string() + "/";
  Game.CurrentTScreen = &screen;  // a wrong root is fatal, as in play
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    TxmlDoc doc;
    ASSERT_TRUE(doc.parseFile((folder / (name + ".xml")).string()));
    const Counted expected = CountSlots(doc.getRootElement());
    auto level = std::make_shared<TLevel>();
    screen.level = level;
    std::vector<std::string> log;
    // A layout that throws is recorded as a failure and skipped, so the remaining ones are still
    // tried.
    try {
      log = DebugLogLinesOf([&] { level->LoadLevel(name); });
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return StartsWith(l, "!!!"); }), 0);
    EXPECT_GT(expected.slots, 0);
    EXPECT_EQ(level->gameCardPile->cards.Count(), expected.slots);
    EXPECT_EQ(level->deck->cards.Count(), 52 - expected.fromDeck);
    EXPECT_GE(level->deck->cards.Count(), 1) << "the round needs a deck card to draw";
    // The cards must have landed before the overlap check is asked for. The further hundred ticks
    // let it run, and only then is canClickOn read.
    for (int tick = 0; tick < 201; ++tick) level->Manage();
    EXPECT_EQ(TLevel::CardsMoving(*level), 0);
    level->enableCheckOverlapTimer = 1;
    for (int tick = 0; tick < 100; ++tick) level->Manage();
    int open = 0;
    for (const CardPtr& card : level->gameCardPile->cards) open += card->canClickOn;
    EXPECT_GT(open, 0);
  }
  // The pointer refers to the fixture's own screen, so it is cleared before that screen goes away.
  Game.CurrentTScreen = nullptr;
}

}  // namespace
