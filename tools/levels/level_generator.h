#pragma once
// Chooses, shapes and decorates the layout of each round of the level game.
#include <string>
#include <vector>

#include "layout.h"
#include "round_plan.h"

class LevelGenerator {
 public:
  // The ten rounds of a level, each from a different family where the plan allows.
  static std::vector<Layout> Level(int level);

 private:
  static Layout Round(const RoundPlan& plan, const std::vector<std::string>& usedInLevel);
};
