#pragma once
// The difficulty curve of the level game: tables grow, more of them is dealt face down, hats
// arrive from level 2 and the blocker kinds one at a time, each with its tutorial level.
#include "round_plan.h"

class DifficultyPlan {
 public:
  static constexpr int kLevels = 24;
  static constexpr int kRounds = 10;
  // Most deck cards a layout may take: the draw pile keeps at least 10 cards.
  static constexpr int kMaxDeckSlots = 42;

  // The level that first deals blocker kind k (1..5).
  static int FirstLevelOfKind(int kind);
  static int StarsNeeded(int level);

  // Fixed by level and round alone, so the self-check can hold a file against its plan.
  static RoundPlan For(int level, int round);
};
