// The find-the-pudding game over a live table through the driver program: the pudding followed
// through the dump and picked, which adds its 50 to the round, then a second show picked wrong,
// which shows the pudding and adds nothing. Pictures are kept for a person.
#include <gtest/gtest.h>

#include <string>

#include "minigame_road.h"

namespace {
using namespace minigame_road;
// Values of the minigame's "state" in the dump: 9 while the face-down cards change places, 0 once
// they rest and a pick can be made.
constexpr int kMoving = 9, kWaitingForThePick = 0;

TEST(MiniGameRoad, ThePuddingIsFollowedAndFoundAndASecondShowPickedWrongScoresNothing) {
  DriverSession driver;
  const int before = ShowOverTable(driver, "findpudding");
  Json game = WaitFor(driver, kMoving);
  ASSERT_FALSE(game.is_null()) << driver.LastDump();
  EXPECT_EQ(game.at("kind"), "findpudding");
  EXPECT_TRUE(game.at("seconds").is_null()) << "no clock";
  // The state must still be kMoving after these 150 ticks, so the face-down check below looks at
  // cards in mid-shuffle and not at a finished row.
  driver.Send("ticks 150");
  game = driver.Dump().at("minigame");
  ASSERT_EQ(game.at("state"), kMoving) << driver.LastDump();
  for (const Json& card : game.at("cards")) EXPECT_EQ(card.at("faceDown"), 1);
  driver.Send("shot " + kShots + "/minigame-findpudding-shuffling.png");

  game = WaitFor(driver, kWaitingForThePick, 200);
  ASSERT_FALSE(game.is_null()) << driver.LastDump();
  // A reference into game, good only until game is assigned the next dump, after the pick.
  const Json& row = game.at("cards");
  ASSERT_EQ(row.size(), 3u);
  const float xs[] = {309, 507, 705};
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(row.at(slot).at("x").get<float>(), xs[slot]) << "at rest on its slot";
  // The loop above showed that the cards are listed in slot order, so this one number serves both
  // as the slot to click and as the index into "cards".
  const int pudding = game.at("puddingSlot").get<int>();
  ASSERT_EQ(row.at(pudding).at("pudding"), 1);
  driver.Send("shot " + kShots + "/minigame-findpudding-pick.png");
  driver.Send("click-pudding-card " + std::to_string(pudding));
  driver.Send("ticks 100");
  game = driver.Dump().at("minigame");
  ASSERT_FALSE(game.is_null());
  EXPECT_EQ(game.at("points"), 50);
  EXPECT_EQ(game.at("outro"), 1) << "won: the well-done sign";
  EXPECT_EQ(game.at("cards").at(pudding).at("faceDown"), 0);
  driver.Send("ticks 160");  // the sign has shrunk off the cards
  driver.Send("shot " + kShots + "/minigame-findpudding-won.png");
  driver.Send("ticks 240");
  EXPECT_TRUE(driver.Dump().at("minigame").is_null()) << "the panel closed";
  // The score is read once the panel has closed, 500 ticks after the pick: 100, then 160, then
  // 240.
  EXPECT_EQ(RoundScore(driver), before + 50);

  driver.Send("show-minigame findpudding");
  game = WaitFor(driver, kWaitingForThePick, 300);
  ASSERT_FALSE(game.is_null()) << driver.LastDump();
  // Adding one modulo three gives a slot other than the pudding's for each position: 0 gives 1, 1
  // gives 2 and 2 wraps to 0.
  const int found = game.at("puddingSlot").get<int>(), wrong = (found + 1) % 3;
  driver.Send("click-pudding-card " + std::to_string(wrong));
  driver.Send("ticks 150");
  game = driver.Dump().at("minigame");
  ASSERT_FALSE(game.is_null());
  EXPECT_EQ(game.at("cards").at(wrong).at("faceDown"), 0);
  EXPECT_EQ(game.at("cards").at(found).at("faceDown"), 0) << "the pudding shows where it was";
  EXPECT_EQ(game.at("points"), 0);
  driver.Send("shot " + kShots + "/minigame-findpudding-missed.png");
  driver.Send("ticks 500");
  EXPECT_TRUE(driver.Dump().at("minigame").is_null());
  // The sum is still the first show's 50 on top of the starting score, so this would catch both a
  // wrongly paid miss and a win that was lost or paid twice.
  EXPECT_EQ(RoundScore(driver), before + 50) << "nothing for the wrong pick";
}

}  // namespace
