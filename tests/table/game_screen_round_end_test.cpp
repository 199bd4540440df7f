// The round's end seen through the tick on a dealt table: the objective met while play goes
// on, and the cleared table ending the round (in the level game and in free play) and
// crediting the stars the bar has lit.
#include <gtest/gtest.h>

#include <string>

#include "game_screen_fixture.h"
#include "platform/game.h"
#include "platform/input.h"
#include "table/level.h"

namespace {

struct EndCase {
  const char* name;
  int mode;
  bool clearTable;
  int hatsLeft;
  bool fullBar;  // all three stars lit
  int starsNeeded;
  int roundComplete;
  int roundOver;
  int bonusStars;
};

class RoundEnd : public GameScreenTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoundEnd, OneTickDecidesTheRound) {
  const EndCase& c = GetParam();
  screen().playGame = 0;
  Enter(1, 2, c.mode);
  TickUntilPlay();
  TickUntilIdle();
  ASSERT_EQ(screen().playGame, 1);
  if (c.clearTable)
    Lay({}, 10);
  else
    Lay({{5, 200.0f}}, 10);
  if (c.fullBar) screen().barMeter = screen().barMovement = 1.0e6f;
  TickUntilIdle();
  screen().endRoundButtonClicked = 0;
  screen().roundComplete = 0;
  screen().noOfBonusStars = 0;
  screen().noOfChefHats = c.hatsLeft;
  screen().noOfStarsNeeded = c.starsNeeded;
  h.Ticks(1);
  EXPECT_EQ(screen().roundComplete, c.roundComplete) << c.name;
  EXPECT_EQ(screen().endRoundButtonClicked, c.roundOver) << c.name;
  EXPECT_EQ(screen().noOfBonusStars, c.bonusStars) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundEnd,
                         ::testing::Values(
                             // A cleared table ends the round even with a hat still flying and too few stars.
                             EndCase{"cleared table, empty bar", 0, true, 1, false, 1, 1, 1, 0},
                             EndCase{"cleared table, full bar", 0, true, 0, true, 3, 1, 1, 3},
                             EndCase{"objective met, cards left", 0, false, 0, true, 3, 1, 0, 0},
                             EndCase{"hat left", 0, false, 1, true, 3, 0, 0, 0},
                             EndCase{"too few stars", 0, false, 0, false, 1, 0, 0, 0},
                             EndCase{"free play, cleared table", 1, true, 0, true, 0, 1, 1, 3}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::to_string(info.index); });

// The tester's keys: Space fills the bar, takes the hats and ends the round; "1" does not end it.
TEST_F(GameScreenTest, TesterKeysFillTheBarAndTakeTheHats) {
  for (const int key : {static_cast<int>(VK_SPACE), static_cast<int>('1')}) {
    screen().playGame = 0;
    Enter(1, 2, 0);
    TickUntilPlay();
    TickUntilIdle();
    screen().Player.Name = "MapleTub";
    auto cards = Lay({{5, 200.0f}, {6, 400.0f}}, 10);
    cards[0]->chefHat = 1;
    screen().noOfChefHats = 1;
    screen().endRoundButtonClicked = 0;
    Game.Keys.Press(key, false);
    h.Ticks(1);
    Game.Keys.Release(key);
    EXPECT_EQ(screen().noOfChefHats, 0) << key;
    EXPECT_EQ(cards[0]->chefHat, 0) << key;
    EXPECT_EQ(screen().barMovement, static_cast<float>(screen().fullBar->w)) << key;
    EXPECT_EQ(screen().endRoundButtonClicked, key == VK_SPACE ? 1 : 0) << key;
  }
}

TEST_F(GameScreenTest, OtherPlayersKeysLeaveTheRoundAlone) {
  Enter(1, 2, 0);
  TickUntilPlay();
  TickUntilIdle();
  screen().Player.Name = "Holly";
  auto cards = Lay({{5, 200.0f}}, 10);
  cards[0]->chefHat = 1;
  screen().noOfChefHats = 1;
  screen().endRoundButtonClicked = 0;
  Game.Keys.Press(VK_SPACE, false);
  h.Ticks(1);
  Game.Keys.Release(VK_SPACE);
  EXPECT_EQ(screen().noOfChefHats, 1);
  EXPECT_EQ(screen().endRoundButtonClicked, 0);
}

}  // namespace
