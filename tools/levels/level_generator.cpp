#include "level_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "common/seeded_random.h"
#include "cover_graph.h"
#include "difficulty_plan.h"
#include "greedy_solver.h"
#include "layout_decorator.h"
#include "layout_metrics.h"
#include "reading_rules.h"
#include "shape_family.h"
#include "table_placement.h"
#include "table_solvability.h"
#include "touch_separator.h"

namespace {

struct Candidate {
  Layout layout;
  bool jitter;
  float score;
};

constexpr uint64_t kSeed = 0x476c696d6d657231ull;
constexpr int kFinalists = 14;
constexpr int kGreedyDeals = 60;
// Score points per unit of win-rate miss: twelve points off the plan cost about what using
// a family a second time in the level does.
constexpr float kGreedyWeight = 250.0f;

// A family's variant placed on the table and measured, ready for any round that asks for
// the same card count.
struct Prepared {
  Layout layout;
  LayoutMetrics metrics;
  bool jitter;
};

// Checks that do not depend on decorations (near touches are resolved before this point).
bool Playable(const LayoutMetrics& m, const RoundPlan& plan) {
  return m.inBounds && m.bottomFree && m.free >= plan.minFree && m.cards >= plan.minCards && m.cards <= plan.maxCards &&
         m.deckSlots <= DifficultyPlan::kMaxDeckSlots;
}

bool Playable(const Layout& layout, const RoundPlan& plan) {
  CoverGraph graph(layout);
  return graph.MarginalPairs().empty() && Playable(LayoutMetrics::Measure(layout, graph), plan);
}

// Many rounds ask for the same card count, and the variants do not depend on anything else.
// Levels are laid out on several threads at once; a cached entry never moves once made.
const std::vector<Prepared>& Variants(const ShapeRequest& request) {
  static std::mutex lock;
  static std::map<std::pair<int, int>, std::vector<Prepared>> cache;
  const std::lock_guard<std::mutex> hold(lock);
  auto key = std::make_pair(request.targetCards, request.tolerance);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  std::vector<Prepared>& out = cache[key];
  for (const ShapeFamily& family : ShapeFamily::All()) {
    for (Layout& layout : family.build(request)) {
      if (layout.Cards() > CoverGraph::kMaxSlots) continue;
      CentreOnTable(layout);
      if (!TouchSeparator::Separate(layout) || !ReadingRules::OrderForReading(layout)) continue;
      CoverGraph graph(layout);
      LayoutMetrics m = LayoutMetrics::Measure(layout, graph);
      out.push_back({std::move(layout), m, family.jitter});
    }
  }
  return out;
}

float Score(const Layout& layout, const LayoutMetrics& m, const RoundPlan& plan, const std::vector<std::string>& used) {
  // The face-up helps can lower the face-down share by up to showFaceMax cards.
  const float lowest = static_cast<float>(std::max(0, m.faceDown - plan.showFaceMax)) / m.cards;
  float share = m.FaceDownShare();
  if (share > plan.faceDownTarget) share = std::max(plan.faceDownTarget, lowest);
  float score = 4.0f * std::abs(m.cards - plan.targetCards) + 100.0f * std::abs(share - plan.faceDownTarget);
  score += 30.0f * static_cast<float>(std::count(used.begin(), used.end(), layout.shape));
  if (!used.empty() && used.back() == layout.shape) score += 100.0f;
  return score;
}

void Jitter(Layout& layout, int degrees, SeededRandom& rng) {
  for (Slot& s : layout.slots) s.angle += rng.Int(-degrees, degrees);
}

}  // namespace

std::vector<Layout> LevelGenerator::Level(int level) {
  std::vector<Layout> rounds;
  std::vector<std::string> used;
  for (int round = 1; round <= DifficultyPlan::kRounds; ++round) {
    rounds.push_back(Round(DifficultyPlan::For(level, round), used));
    used.push_back(rounds.back().shape);
  }
  return rounds;
}

Layout LevelGenerator::Round(const RoundPlan& plan, const std::vector<std::string>& usedInLevel) {
  SeededRandom rng(kSeed ^ (static_cast<uint64_t>(plan.level) * 1000 + plan.round) * 0x9E3779B97F4A7C15ull);
  ShapeRequest request;
  request.targetCards = plan.targetCards;
  request.tolerance = plan.maxCards - plan.targetCards;
  std::vector<Candidate> candidates;
  for (const Prepared& p : Variants(request)) {
    if (Playable(p.metrics, plan))
      candidates.push_back({p.layout, p.jitter, Score(p.layout, p.metrics, plan, usedInLevel)});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
  // The best few by shape are decorated and played by the greedy player; the one whose win
  // rate is nearest the plan's, all else counted, is the round.
  std::vector<std::pair<float, Layout>> finalists;
  for (const Candidate& c : candidates) {
    if (static_cast<int>(finalists.size()) == kFinalists) break;
    Layout layout = c.layout;
    if (c.jitter && plan.jitter > 0) {
      Layout tilted = layout;
      Jitter(tilted, plan.jitter, rng);
      if (TouchSeparator::Separate(tilted) && ReadingRules::OrderForReading(tilted) && Playable(tilted, plan))
        layout = tilted;
    }
    CoverGraph graph(layout);
    LayoutDecorator decorator(layout, graph, rng);
    if (!decorator.Apply(plan)) continue;
    if (!TableSolvability::Problems(layout, graph).empty()) continue;
    GreedyOutcome g =
        GreedySolver(layout, graph, plan.starsNeeded).Run(kGreedyDeals, kSeed + plan.level * 100 + plan.round);
    finalists.emplace_back(c.score + kGreedyWeight * std::abs(g.casualWins - plan.greedyTarget), std::move(layout));
  }
  std::stable_sort(finalists.begin(), finalists.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [score, layout] : finalists) {
    // Hard's three stars must stay within a greedy player's reach on the checker's own deals.
    if (plan.starsNeeded == 3 && GreedySolver::StarCheck(layout, plan.level, plan.round) <= 0) continue;
    return std::move(layout);
  }
  throw std::runtime_error("no layout fits level " + std::to_string(plan.level) + " round " +
                           std::to_string(plan.round));
}
