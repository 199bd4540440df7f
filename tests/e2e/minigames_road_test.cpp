// Both built mini-games played to their end over a live table through the driver program:
// shown as a card would show them, their tutorial closed, then each move read off the last
// dump. Their points must land in the round score, and pictures are kept for a person.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "minigame_road.h"

namespace {
using namespace minigame_road;

// Plays one deliberate miss, then six pairs. WaitFor(driver, 0) is the gate between pairs: it
// wants state 0 with outro still 0. The round score is compared only once the panel has gone, and
// must have grown by the same 120 points.
TEST(MiniGameRoad, ThePairsGameIsPlayedToItsEndAndItsPointsGoToTheRound) {
  DriverSession driver;
  const int before = ShowOverTable(driver, "matchthemup");
  Json game = WaitFor(driver, 0);
  ASSERT_FALSE(game.is_null()) << driver.LastDump();
  EXPECT_EQ(game.at("kind"), "matchthemup");
  EXPECT_EQ(game.at("cards").size(), 12u);
  EXPECT_LT(game.at("seconds").get<int>(), 20) << "the clock has started";

  // A wrong pair first, once every card has turned down: both turn back, no points.
  driver.Send("ticks 80");
  // Refers into game, so it must not be read once game is assigned again below.
  const Json& cards = game.at("cards");
  int a = 0, b = 1;
  while (cards.at(b).at("id") == cards.at(a).at("id")) ++b;
  driver.Send("click-pair " + std::to_string(a));
  driver.Send("click-pair " + std::to_string(b));
  driver.Send("ticks 40");
  driver.Send("shot " + kShots + "/minigame-pairs-miss.png");
  EXPECT_EQ(driver.Dump().at("minigame").at("state"), 2) << "two cards turning";
  game = WaitFor(driver, 0);
  driver.Send("ticks 80");
  EXPECT_EQ(driver.Dump().at("minigame").at("points"), 0);

  for (int pair = 0; pair < 6; ++pair) {
    game = driver.Dump().at("minigame");
    ASSERT_FALSE(game.is_null());
    const Json& left = game.at("cards");
    // second doubles as the found flag: both loops stop once it is set, and a -1 left in it fails
    // the assertion below. Starting j at i + 1 keeps a card from pairing with itself.
    int first = -1, second = -1;
    for (size_t i = 0; i < left.size() && second < 0; ++i)
      for (size_t j = i + 1; j < left.size() && second < 0; ++j)
        if (left.at(i).at("id") == left.at(j).at("id") && left.at(i).at("removing") == 0 &&
            left.at(j).at("removing") == 0) {
          first = static_cast<int>(i);
          second = static_cast<int>(j);
        }
    ASSERT_GE(second, 0) << driver.LastDump();
    driver.Send("click-pair " + std::to_string(first));
    driver.Send("click-pair " + std::to_string(second));
    driver.Send("ticks 90");
    if (pair == 2) driver.Send("shot " + kShots + "/minigame-pairs-match.png");
    // This has to succeed before the outro begins, as WaitFor takes state 0 only while outro is 0.
    // After the last pair, the ticks that follow leave time for the outro checked below.
    ASSERT_FALSE(WaitFor(driver, 0).is_null()) << driver.LastDump();
    driver.Send("ticks 110");  // the pair spins away
  }
  game = driver.Dump().at("minigame");
  ASSERT_FALSE(game.is_null());
  EXPECT_EQ(game.at("points"), 120);
  EXPECT_EQ(game.at("outro"), 1) << "won: the well-done sign";
  driver.Send("ticks 60");
  driver.Send("shot " + kShots + "/minigame-pairs-won.png");
  driver.Send("ticks 400");
  EXPECT_TRUE(driver.Dump().at("minigame").is_null()) << "the panel closed";
  EXPECT_EQ(RoundScore(driver), before + 120);
}

// The first swap of neighbours that makes a line on a board of kinds, as [x, y, x2, y2].
std::array<int, 4> AMove(const Json& board) {
  auto kind = [&](int x, int y) { return board.at(y).at(x).get<int>(); };
  // Takes the board as a function, so a swap can be tried without changing or copying it. The x <=
  // 2 and y <= 2 tests come first to keep x + 2 and y + 2 on the 5 by 5 board.
  auto lineAt = [&](const std::function<int(int, int)>& k) {
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x) {
        if (x <= 2 && k(x, y) == k(x + 1, y) && k(x, y) == k(x + 2, y)) return true;
        if (y <= 2 && k(x, y) == k(x, y + 1) && k(x, y) == k(x, y + 2)) return true;
      }
    return false;
  };
  // Only the neighbours below and to the right are tried, as the other two directions repeat the
  // same pairs. A top row of 1 1 2 1 3 gives {2, 0, 3, 0}, unless an earlier swap makes a line:
  // exchanged, it reads 1 1 1 2 3.
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y)
      for (auto [dx, dy] : {std::pair{0, 1}, std::pair{1, 0}}) {
        const int x2 = x + dx, y2 = y + dy;
        if (x2 > 4 || y2 > 4) continue;
        auto swapped = [&](int cx, int cy) {
          if (cx == x && cy == y) return kind(x2, y2);
          if (cx == x2 && cy == y2) return kind(x, y);
          return kind(cx, cy);
        };
        if (lineAt(swapped)) return {x, y, x2, y2};
      }
  return {-1, -1, -1, -1};
}

TEST(MiniGameRoad, TheMatch3GameIsPlayedToItsEndAndItsPointsGoToTheRound) {
  DriverSession driver;
  const int before = ShowOverTable(driver, "match3");
  Json game;
  int moves = 0;
  for (; moves < 40; ++moves) {
    game = WaitFor(driver, 3);
    ASSERT_FALSE(game.is_null()) << driver.LastDump();
    if (game.at("outro") == 1 || game.at("fading") == 1) break;
    const std::array<int, 4> move = AMove(game.at("board"));
    ASSERT_GE(move[0], 0) << "a waiting board always has a move";
    const int points = game.at("points").get<int>();
    driver.Send("click-sweet " + std::to_string(move[0]) + " " + std::to_string(move[1]));
    driver.Send("click-sweet " + std::to_string(move[2]) + " " + std::to_string(move[3]));
    driver.Send("ticks 50");
    if (moves == 1) driver.Send("shot " + kShots + "/minigame-match3.png");
    // The outro may begin during this wait, and WaitFor then finds no state 3 with outro 0; so
    // null ends the loop here instead of failing the test.
    const Json after = WaitFor(driver, 3);
    if (after.is_null()) break;
    EXPECT_GE(after.at("points").get<int>(), points + 30) << "a line of three at least";
    if (after.at("outro") == 1) break;
    // An outro can also start just after state 3 was seen. It is caught here, because the next
    // pass would wait in vain for outro 0 and fail its assertion.
    driver.Send("ticks 5");
    const Json now = driver.Dump().at("minigame");
    if (now.is_null() || now.at("outro") == 1) break;
  }
  game = driver.Dump().at("minigame");
  ASSERT_FALSE(game.is_null()) << "the outro still shows";
  // Read before the panel closes, since the minigame entry is null afterwards. The total depends
  // on the lines made, so the round is held to this figure and not to a fixed one.
  const int points = game.at("points").get<int>();
  for (const Json& required : game.at("required")) EXPECT_EQ(required.at("amount"), 0) << "won";
  driver.Send("ticks 60");
  driver.Send("shot " + kShots + "/minigame-match3-won.png");
  driver.Send("ticks 400");
  EXPECT_TRUE(driver.Dump().at("minigame").is_null());
  EXPECT_EQ(RoundScore(driver), before + points);
}

}  // namespace
