// The store through the driver: from the map's SHOP button to the catalogue, its tip, a tool
// tip, the buy dialog with too little cash and with enough, the second page, and back to the
// map with the purchase in the player's file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver_session.h"
#include "saved_player.h"

namespace {

// The folder is made on each call, so a test run by itself can still save its pictures.
std::string Shot(const std::string& name) {
  const std::string shots = std::string(GLIMMER_BUILD_DIR) + "/shots";
  std::filesystem::create_directories(shots);
  return shots + "/store-" + name + ".png";
}

// The entry is a copy, so it outlives the dump it came from. An unknown code gives a value that is
// not an object, which the first test asserts on before it reads any coordinates.
Json Item(const Json& store, const std::string& code) {
  for (const Json& item : store.at("items"))
    if (item.at("code") == code) return item;
  return {};
}

// A new player called `name` on the map, then in the store with its tip closed.
void ToTheStore(DriverSession& driver, const std::string& name) {
  driver.Send("ticks 130");  // past the intro
  driver.Send("key Space");
  const std::vector<std::string> road = {"ticks 200",   "type " + name, "key Return",    "ticks 200",
                                         "button play", "ticks 80",     "button Casual", "ticks 260",
                                         "button ok",   "ticks 80",     "button SHOP",   "ticks 120"};
  // The store's tip is still open when this returns, so each test sends its own "button OK" before
  // it touches an item.
  for (const std::string& line : road) driver.Send(line);
}

TEST(Store, FromTheMapToABuyAndBack) {
  DriverSession driver;
  ToTheStore(driver, "Mapletub");  // the tester's million coins
  Json dump = driver.Dump();
  ASSERT_EQ(dump.at("screen"), "store");
  EXPECT_EQ(dump.at("dialog"), "tutorial") << "the store's tip greets a first visit";
  driver.Send("shot " + Shot("1-tip"));
  driver.Send("button OK");
  driver.Send("ticks 80");
  const Json globe = Item(driver.Dump().at("store"), "6");
  ASSERT_TRUE(globe.is_object());
  // Moving without a click brings up the tool tip. The position comes from the dump, so the test
  // does not depend on where the catalogue places the item.
  driver.Send("move " + std::to_string(globe.at("x").get<float>()) + " " + std::to_string(globe.at("y").get<float>()));
  driver.Send("ticks 40");
  driver.Send("shot " + Shot("2-tooltip"));
  driver.Send("click " + std::to_string(globe.at("x").get<float>()) + " " + std::to_string(globe.at("y").get<float>()));
  driver.Send("ticks 80");
  dump = driver.Dump();
  EXPECT_EQ(dump.at("dialog"), "buy");
  EXPECT_EQ(dump.at("store").at("buying"), "6");
  driver.Send("shot " + Shot("3-buy"));
  // Read while the buy dialog is open, before any money is spent, so that the difference after Buy
  // is exactly the item's cost.
  const int cash = dump.at("player").at("cash");
  driver.Send("button Buy");
  driver.Send("ticks 120");
  dump = driver.Dump();
  EXPECT_EQ(dump.at("dialog"), "") << "the dialog closed on the purchase";
  EXPECT_EQ(dump.at("player").at("cash"), cash - globe.at("cost").get<int>());
  EXPECT_EQ(Item(dump.at("store"), "6").at("bought"), 1);
  driver.Send("shot " + Shot("4-bought"));

  driver.Send("button RIGHT");
  driver.Send("ticks 130");
  dump = driver.Dump();
  EXPECT_EQ(dump.at("store").at("page"), 1);
  EXPECT_EQ(Item(dump.at("store"), "14").at("x"), 220) << "the second page slid into place";
  // A press that is expected to have no effect goes through try-button, whose outcome the next
  // dump reports as "clicked": 0 here because the second page is the last.
  driver.Send("try-button RIGHT");
  EXPECT_EQ(driver.Dump().at("tryButton").at("clicked"), 0) << "no third page";
  driver.Send("shot " + Shot("5-page2"));
  // No dialog is open at this point, so Escape leaves the store itself. With the buy dialog open
  // it would close only that, as the next test shows.
  driver.Send("key Escape");
  driver.Send("ticks 120");
  EXPECT_EQ(driver.Dump().at("screen"), "levelselect") << "Esc goes back where the store was opened";

  const SavedPlayer saved = ReadSavedPlayer(driver.DataHome(), "Mapletub");
  // The saved arrays are indexed by the item's code less one, so code "6" is found at 5.
  EXPECT_EQ(saved.save.storeItem[5], 3) << "the snow globe's uses";
  EXPECT_EQ(saved.save.storeItemSelected[5], 1) << "a power-up bought is chosen for the next round";
  EXPECT_EQ(saved.save.storeItemChargeAmount[5], 14);
}

TEST(Store, TooLittleCashLeavesBuyDisabledAndTheItemDimmed) {
  DriverSession driver;
  ToTheStore(driver, "Holly");
  driver.Send("button OK");
  // The wait lets the darkening run to its end, since the brightness is compared with an exact
  // value.
  driver.Send("ticks 400");
  const Json store = driver.Dump().at("store");
  const Json mittens = Item(store, "2");
  EXPECT_EQ(mittens.at("brightness"), 125) << "an unaffordable item darkens to 125";
  // An item the player cannot afford still opens the buy dialog; it is the Buy button inside that
  // refuses the press.
  driver.Send("click " + std::to_string(mittens.at("x").get<float>()) + " " +
              std::to_string(mittens.at("y").get<float>()));
  driver.Send("ticks 80");
  driver.Send("try-button Buy");
  const Json dump = driver.Dump();
  EXPECT_EQ(dump.at("tryButton").at("clicked"), 0);
  driver.Send("key Escape");
  driver.Send("ticks 80");
  EXPECT_EQ(driver.Dump().at("screen"), "store") << "Esc closes the buy dialog, not the store behind it";
}

TEST(Store, AFifthPowerUpIsBoughtButNotChosenAndTheTipSaysSo) {
  DriverSession driver;
  ToTheStore(driver, "Mapletub");
  driver.Send("button OK");
  driver.Send("ticks 80");
  // Each purchase looks its item up in a fresh dump, because the position must be the one on the
  // page now showing. The tip has to be closed beforehand, and the last wait gives the buy dialog
  // time to close before the next click.
  auto buy = [&](const std::string& code) {
    const Json item = Item(driver.Dump().at("store"), code);
    driver.Send("click " + std::to_string(item.at("x").get<float>()) + " " + std::to_string(item.at("y").get<float>()));
    driver.Send("ticks 80");
    driver.Send("button Buy");
    driver.Send("ticks 120");
  };
  // Four power-ups fill the choice. The empty dialog afterwards shows that the fourth brings no
  // tip, so the one seen later belongs to the fifth.
  for (const char* code : {"4", "6", "9", "10"}) buy(code);
  EXPECT_EQ(driver.Dump().at("dialog"), "");
  driver.Send("button RIGHT");
  driver.Send("ticks 130");
  // Code "17" is bought only after the page has been turned and has had time to slide in.
  buy("17");
  EXPECT_EQ(driver.Dump().at("dialog"), "tutorial") << "the tip says four power-ups are already chosen";
  driver.Send("shot " + Shot("6-fifth-power-up"));
  driver.Send("button OK");
  driver.Send("ticks 80");
  driver.Send("button BACK");
  driver.Send("ticks 120");
  const SavedPlayer saved = ReadSavedPlayer(driver.DataHome(), "Mapletub");
  // Codes 4, 6, 9 and 10 less one give 3, 5, 8 and 9, and code 17 gives 16. The first four must
  // stay chosen: the fifth replaces none of them.
  for (int item : {3, 5, 8, 9}) EXPECT_EQ(saved.save.storeItemSelected[static_cast<size_t>(item)], 1) << item;
  EXPECT_EQ(saved.save.storeItem[16], 3) << "the fifth is owned";
  EXPECT_EQ(saved.save.storeItemSelected[16], 0) << "but not chosen";
}

}  // namespace
