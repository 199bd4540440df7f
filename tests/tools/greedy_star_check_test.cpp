#include <gtest/gtest.h>

#include "greedy_solver.h"

namespace {

// A column of cards, each lying on the one above it: only the lowest is free at any time.
Layout Column(int cards) {
  Layout layout;
  for (int i = 0; i < cards; ++i) {
    Slot s;
    s.x = 500;
    s.y = 120 + 12 * i;
    s.z = 1 + i;
    layout.slots.push_back(s);
  }
  return layout;
}

}  // namespace

TEST(GreedyStarCheck, ALongBuriedColumnNeverEarnsHardsThreeStarsAndAShortOneDoes) {
  EXPECT_EQ(GreedySolver::StarCheck(Column(34), 16, 1), 0.0f);
  EXPECT_GT(GreedySolver::StarCheck(Column(3), 16, 1), 0.0f);
  // The same round plays the same deals every time, so the generator and checker agree.
  EXPECT_EQ(GreedySolver::StarCheck(Column(8), 20, 3), GreedySolver::StarCheck(Column(8), 20, 3));
}
