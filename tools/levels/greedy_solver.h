#pragma once
// A plain greedy player over many shuffled deals, to see how hard a layout plays: it sees
// only face-up cards, plays whenever it can (preferring plays that keep a run going), uses an
// unblocker as soon as its blocked card is free, and draws otherwise. The game's extra deck
// cards, wild tokens and power-ups are left out, so real play does better.
#include <cstdint>

#include "cover_graph.h"
#include "layout.h"

struct GreedyOutcome {
  float casualWins = 0;  // share of deals that meet the objective in Casual
  float hardWins = 0;    // in Hard: no King-Ace wrap, higher star marks
  float clears = 0;      // share of deals that clear the table (Casual)
};

class GreedySolver {
 public:
  GreedySolver(const Layout& layout, const CoverGraph& graph, int starsNeeded)
      : layout_(layout), graph_(graph), starsNeeded_(starsNeeded) {}

  GreedyOutcome Run(int deals, uint64_t seed) const;

  // The share of kStarCheckDeals seeded deals in which the greedy player earns Hard's three
  // stars on this round; the generator and the checker play the same deals.
  static constexpr int kStarCheckDeals = 1000;
  static float StarCheck(const Layout& layout, int level, int round);

 private:
  struct DealResult {
    int played = 0;  // plain cards played
    int hats = 0;    // hat cards played
    bool cleared = false;
  };
  DealResult Play(const int* deck, bool wrap) const;

  const Layout& layout_;
  const CoverGraph& graph_;
  int starsNeeded_;
};
