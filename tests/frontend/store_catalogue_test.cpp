// The store's catalogue file: items laid out four a row and twelve a page, owned ones marked,
// entries that name no store item skipped, and the file's errors.
#include <gtest/gtest.h>

#include <string>

#include "core/game_ui_fixture.h"
#include "frontend/store_screen.h"
#include "platform/errors.h"
#include "platform/support/temp_folder.h"

namespace {

// Has the store screen read catalogues that the tests write to a temporary folder, and checks the
// items it builds. SetUp provides the pictures and texts the entries refer to and points the
// global data prefix at the folder; TearDown puts the prefix back before the base fixture is taken
// down.
class StoreCatalogue : public GameUi {
 protected:
  TempFolder folder;
  std::string dataPrefix;
  TStoreScreen store;

  void SetUp() override {
    GameUi::SetUp();
    images.Load("store/tooltip.png");
    images.Load("store/store_item1.png");
    for (int i = 1; i <= 25; ++i) Text.Insert("store_item" + std::to_string(i) + "_max_amount", i == 4 ? "15" : "0");
    Text.Insert("N", "Bells");
    dataPrefix = Game.DataPrefix;
    Game.DataPrefix = folder.Path() + "/";
  }
  void TearDown() override {
    Game.DataPrefix = dataPrefix;
    GameUi::TearDown();
  }
  void WriteCatalogue(const std::string& items, const std::string& root = "store") {
    folder.Write("data/graphics/store/store.xml", "<" + root + "><items>" + items + "</items></" + root + ">");
  }
  // All entries share one text key and one picture, so they differ only in code, cost and uses.
  static std::string Entry(const std::string& code, int cost = 100, const std::string& uses = "1") {
    return "<item nameKey=\"N\" imageBankName=\"store_item1\" descKey=\"N\" toolTipDescKey=\"N\" cost=\"" +
           std::to_string(cost) + "\" uses=\"" + uses + "\" codeName=\"" + code + "\" amount=\"0\"/>";
  }
};

TEST_F(StoreCatalogue, ItemsFillFourARowTwelveAPageAndOwnedOnesAreSoldOut) {
  std::string items;
  for (int i = 1; i <= 14; ++i) items += Entry(std::to_string(i));
  WriteCatalogue(items);
  // The slots count from 0 and the codes from 1, so slot 3 belongs to code 4, the item at index 3.
  data().storeItem[3] = 2;
  store.LoadStoreText();
  ASSERT_EQ(store.ShopItems->Count(), 14);
  const struct {
    int index;
    float x, y;
  } places[] = {{0, 220, 280}, {3, 820, 280}, {4, 220, 440}, {11, 820, 600}, {12, 1294, 280}, {13, 1494, 280}};
  // Columns are 200 apart and rows 160: index 11 is column 3 of row 2, at 220 + 3 * 200 = 820 and
  // 280 + 2 * 160 = 600. Index 12 opens the second page, 1074 further right and back on the top
  // row.
  for (const auto& p : places) {
    const ShopItemPtr item = store.ShopItems->ValueAtIndex(p.index);
    EXPECT_EQ(item->x, p.x) << p.index;
    EXPECT_EQ(item->y, p.y) << p.index;
  }
  const ShopItemPtr cracker = store.ShopItems->ValueAtIndex(3);
  EXPECT_EQ(cracker->bought, 1);
  EXPECT_EQ(cracker->col, 150) << "an owned item starts dimmed";
  EXPECT_EQ(cracker->chargeAmount, 15);
  EXPECT_EQ(store.ShopItems->ValueAtIndex(0)->bought, 0);
}

TEST_F(StoreCatalogue, EntriesThatWouldSellNothingAreSkippedOrGivenOneUse) {
  // WILDCARD is no number, 01 has a leading zero and 26 lies past the 25 items, so these three are
  // dropped.
  WriteCatalogue(Entry("WILDCARD") + Entry("01") + Entry("26") + Entry("7", 100, "0") + Entry("3"));
  store.LoadStoreText();
  ASSERT_EQ(store.ShopItems->Count(), 2);
  EXPECT_EQ(store.ShopItems->ValueAtIndex(0)->codeName, "7");
  EXPECT_EQ(store.ShopItems->ValueAtIndex(0)->noOfUses, 1) << "a purchase must leave the item owned";
  EXPECT_EQ(store.ShopItems->ValueAtIndex(1)->codeName, "3");
}

TEST_F(StoreCatalogue, AFileThatDoesNotParseOrHasTheWrongRootIsAnError) {
  folder.Write("data/graphics/store/store.xml", "<store><items>");
  EXPECT_THROW(store.LoadStoreText(), RunTimeError);
  // This file parses, so the root's name is all that can be refused.
  WriteCatalogue(Entry("1"), "shop");
  try {
    store.LoadStoreText();
    ADD_FAILURE() << "a wrong root was read";
  } catch (const RunTimeError& e) {
    EXPECT_STREQ(e.what(), "Not a store file!");
  }
}

}  // namespace
