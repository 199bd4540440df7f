#include "reading_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_checker.h"

namespace {

// Cards in one row, far enough apart that none touches another.
Layout SpacedRow(const std::vector<int>& angles) {
  Layout layout;
  for (size_t i = 0; i < angles.size(); ++i) {
    Slot s;
    s.x = 100 + 200 * static_cast<int>(i % 5);
    s.y = 150 + 200 * static_cast<int>(i / 5);
    s.z = 1;
    s.angle = angles[i];
    layout.slots.push_back(s);
  }
  return layout;
}

Slot Card(int x, int y, int z, int angle = 0) {
  Slot s;
  s.x = x;
  s.y = y;
  s.z = z;
  s.angle = angle;
  return s;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

}  // namespace

TEST(ReadingRules, TurnsPastThirtyAreForATenthOfTheCardsAndNeverPastFortyFive) {
  struct Case {
    const char* what;
    std::vector<int> angles;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"upright and gently turned cards", {0, 30, -30, 12, 0, 0, 0, 0, 0, 0}, {}},
      {"one steep card in ten", {0, 45, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
      {"two steep cards in ten",
       {0, 31, 0, 0, -40, 0, 0, 0, 0, 0},
       {"slot 2 is turned 31 degrees, and more than 1 cards turn past 30",
        "slot 5 is turned 40 degrees, and more than 1 cards turn past 30"}},
      {"one steep card in nine",
       {0, 31, 0, 0, 0, 0, 0, 0, 0},
       {"slot 2 is turned 31 degrees, and more than 0 cards turn past 30"}},
      {"a card past 45", {0, 0, -46, 0, 0, 0, 0, 0, 0, 0}, {"slot 3 is turned 46 degrees, more than 45"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadingRules::TurnProblems(SpacedRow(c.angles)), c.problems) << c.what;
}

TEST(ReadingRules, ACardOfTheSameDepthDrawnOverACornerIndexIsFoundAndReorderedAway) {
  // Two cards of a row 88 px apart: the left card's right edge lies on the right card's index
  // when the left one is drawn on top, which the earlier slot is.
  Layout row;
  row.slots = {Card(300, 300, 1), Card(388, 300, 1)};
  const CoverGraph graph(row);
  EXPECT_EQ(Joined(ReadingRules::IndexProblems(row, graph)),
            "slot 2's corner index lies under a card of its own depth\n");

  Layout reordered = row;
  ASSERT_TRUE(ReadingRules::OrderForReading(reordered));
  EXPECT_EQ(reordered.slots[0].x, 388) << "the right card goes on top";
  EXPECT_TRUE(ReadingRules::IndexProblems(reordered, CoverGraph(reordered)).empty());

  // Cards nearly on top of each other hide each other's index whichever is drawn on top.
  Layout stacked;
  stacked.slots = {Card(300, 300, 1), Card(306, 304, 1)};
  EXPECT_FALSE(ReadingRules::OrderForReading(stacked));
  EXPECT_FALSE(ReadingRules::IndexProblems(stacked, CoverGraph(stacked)).empty());

  // Turned so the right card's index slips under its neighbour: the outlines are turned too.
  Layout turned;
  turned.slots = {Card(300, 300, 1, 20), Card(395, 300, 1)};
  EXPECT_FALSE(ReadingRules::IndexClearOfItsDepth(turned, 1));
  turned.slots[0].angle = 0;
  EXPECT_TRUE(ReadingRules::IndexClearOfItsDepth(turned, 1));
}

TEST(ReadingRules, ACardDealtFaceUpUnderOthersMustShowItsCornerIndex) {
  // A card lying on the lower half of a face-up card leaves its index in sight; one lying on
  // its top left corner does not. Unblocker cards carry no rank and are let be.
  Layout layout;
  layout.slots = {Card(300, 300, 1), Card(300, 380, 2), Card(600, 300, 1), Card(560, 250, 2)};
  layout.slots[0].showFace = 1;
  layout.slots[2].showFace = 1;
  const CoverGraph graph(layout);
  ASSERT_TRUE(graph.Covered(0));
  ASSERT_TRUE(graph.Covered(2));
  EXPECT_TRUE(ReadingRules::IndexClearOfCoverers(layout, graph, 0));
  EXPECT_FALSE(ReadingRules::IndexClearOfCoverers(layout, graph, 2));
  EXPECT_EQ(Joined(ReadingRules::IndexProblems(layout, graph)),
            "slot 3 is dealt face up, but its corner index lies under a card on it\n");

  layout.slots[2].showFace = 0;
  layout.slots[2].unblocker[0] = 1;
  EXPECT_TRUE(ReadingRules::IndexProblems(layout, CoverGraph(layout)).empty());
}

TEST(ReadingRules, TheShippedLayoutsPassTheChecker) {
  EXPECT_EQ(LevelChecker(GLIMMER_TEST_DATA_DIR "/levels", false).Run(), 0);
}
