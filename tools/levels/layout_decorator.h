#pragma once
// Puts a round's blockers with their unblocker cards, its chef hats and its face-up helps on
// a bare layout.
#include <vector>

#include "common/seeded_random.h"
#include "cover_graph.h"
#include "layout.h"
#include "round_plan.h"

class LayoutDecorator {
 public:
  LayoutDecorator(Layout& layout, const CoverGraph& graph, SeededRandom& rng)
      : layout_(layout), graph_(graph), rng_(rng) {}

  // False when the layout has no room for what the plan asks.
  bool Apply(const RoundPlan& plan);

 private:
  bool PlaceBlocker(int kind, const RoundPlan& plan);
  int FindUnblocker(int blocked, int kind, int minDepth) const;
  bool PlaceHats(const RoundPlan& plan);
  void PlaceShowFaces(const RoundPlan& plan);
  // Picks `count` of the candidates, each as far as possible from those already picked and
  // from `avoid`; fewer when there are not enough.
  std::vector<int> Spread(std::vector<int> candidates, int count, const std::vector<int>& avoid);
  bool Plain(int i) const;
  float Distance(int a, int b) const;

  Layout& layout_;
  const CoverGraph& graph_;
  SeededRandom& rng_;
  std::vector<int> hats_;
};
