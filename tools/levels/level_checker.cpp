/*
 * Loads each round's file, measures it, and holds it against the table rules and the plan for its
 * level and round, then does the same for the two classic tables with their own rules. Problems
 * are counted and printed but do not stop the run, so one run lists them all. Three-star rounds
 * are set aside during the loop and played together afterwards on the worker pool. The figures
 * kept per level feed the summary's curve, and each loaded layout goes onto the contact sheet,
 * which is written last.
 */
#include "level_checker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>

#include "ascii_preview.h"
#include "common/worker_pool.h"
#include "difficulty_plan.h"
#include "layout_reader.h"
#include "reading_rules.h"
#include "table_solvability.h"

namespace {

constexpr int kGreedyDeals = 200;

std::string RoundName(int level, int round) { return std::to_string(level) + "-" + std::to_string(round); }

// Counts slots per kind, not flag values, and makes an entry for each kind even when it is zero.
std::map<int, int> KindCounts(const Layout& layout) {
  std::map<int, int> kinds;
  for (const Slot& s : layout.slots)
    for (int k = 1; k <= Slot::kKinds; ++k) kinds[k] += s.blocker[k - 1] > 0 ? 1 : 0;
  return kinds;
}

}  // namespace

void LevelChecker::Problem(const std::string& name, const std::string& what) {
  std::cerr << "levels: " << name << ".xml: " << what << "\n";
  ++problems_;
}

bool LevelChecker::Load(const std::string& name, Layout& layout) {
  std::string error;
  if (!LayoutReader::Read(folder_ + "/" + name + ".xml", layout, error)) {
    // The reader's message already names the file, so it is printed as it is and counted here
    // instead of through Problem.
    std::cerr << "levels: " << error << "\n";
    ++problems_;
    return false;
  }
  // Must come before a CoverGraph is built, which Run does right after a successful load.
  if (layout.Cards() == 0 || layout.Cards() > CoverGraph::kMaxSlots) {
    Problem(name, "holds " + std::to_string(layout.Cards()) + " slots");
    return false;
  }
  return true;
}

// The rules shared by rounds and classic tables, needing no plan.
void LevelChecker::CheckTable(const std::string& name, const Layout& layout, const CoverGraph& graph,
                              const LayoutMetrics& m) {
  if (m.deckSlots > DifficultyPlan::kMaxDeckSlots)
    Problem(name, std::to_string(m.deckSlots) + " deck slots leave too small a draw pile");
  if (!m.inBounds) Problem(name, "a card leaves the table area");
  if (!m.bottomFree) Problem(name, "the front row is not free at the deal");
  // Covering is decided by geometry, so a pair on the edge of touching could come out differently
  // in other arithmetic. Slots are reported counting from 1.
  for (auto [a, b] : graph.MarginalPairs())
    Problem(name, "slots " + std::to_string(a + 1) + " and " + std::to_string(b + 1) +
                      " nearly touch, so rounding decides their cover");
  for (int i = 0; i < graph.Size(); ++i) {
    const Slot& s = layout.slots[i];
    if (s.showFace && !graph.Covered(i))
      Problem(name, "slot " + std::to_string(i + 1) + " shows a face that is free anyway");
    if (s.chef < 0 || s.chef > 1 || s.showFace < 0 || s.showFace > 1)
      Problem(name, "slot " + std::to_string(i + 1) + " has a flag other than 0 or 1");
  }
  for (const std::string& what : ReadingRules::TurnProblems(layout)) Problem(name, what);
  for (const std::string& what : ReadingRules::IndexProblems(layout, graph)) Problem(name, what);
  // An empty answer means there is nothing to report.
  std::string why = TableSolvability::Problems(layout, graph);
  if (!why.empty()) Problem(name, why);
}

// Compares a round with the same plan that DifficultyPlan gives for its level and round, so a file
// made under older plan figures shows up here.
void LevelChecker::CheckRound(int level, int round, const Layout& layout, const LayoutMetrics& m) {
  const std::string name = RoundName(level, round);
  const RoundPlan plan = DifficultyPlan::For(level, round);
  if (m.cards < plan.minCards || m.cards > plan.maxCards)
    Problem(name, std::to_string(m.cards) + " cards, the plan asks " + std::to_string(plan.minCards) + ".." +
                      std::to_string(plan.maxCards));
  if (m.hats != plan.hats) Problem(name, std::to_string(m.hats) + " hats, the plan asks " + std::to_string(plan.hats));
  if (m.free < plan.minFree) Problem(name, "only " + std::to_string(m.free) + " cards free at the deal");
  if (m.showFaces > plan.showFaceMax) Problem(name, "too many face-up helps");
  std::map<int, int> planned;
  // The plan's blockers depend on the number of cards, so the count actually read is used, not the
  // planned range.
  for (int k : plan.BlockersFor(m.cards)) ++planned[k];
  std::map<int, int> dealt = KindCounts(layout);
  for (int k = 1; k <= Slot::kKinds; ++k) {
    // A kind the plan does not mention reads as 0 from the map, so blockers of an unplanned kind
    // are caught too.
    if (dealt[k] != planned[k])
      Problem(name, "blocker kind " + std::to_string(k) + ": " + std::to_string(dealt[k]) + " dealt, the plan asks " +
                        std::to_string(planned[k]));
    if (dealt[k] > 0 && level < DifficultyPlan::FirstLevelOfKind(k))
      Problem(name, "blocker kind " + std::to_string(k) + " before its first level");
  }
  // The small addition guards the cut to a whole number: a product meant to be 3 but computed as
  // 2.9999998 would otherwise allow only 2.
  if (m.unblockers > static_cast<int>(plan.maxUnblockerShare * m.cards + 1e-4f))
    Problem(name, "too many unblocker cards for the star bar");
}

void LevelChecker::CheckClassic(const std::string& name, const Layout& layout, const LayoutMetrics& m,
                                const std::vector<int>& rows) {
  if (m.hats || m.blockerFlags || m.unblockers || m.showFaces) Problem(name, "carries hats, blockers or helps");
  std::vector<int> found(rows.size(), 0);
  for (const Slot& s : layout.slots) {
    // Depth serves as the index into found, so a depth outside the rows ends the check before it
    // can reach past the vector.
    if (s.z < 1 || s.z > static_cast<int>(rows.size())) {
      Problem(name, "a card of depth " + std::to_string(s.z));
      return;
    }
    ++found[s.z - 1];
  }
  // For rows of 3, 6, 9 and 10, exactly 3 cards must have depth 1 and 10 cards depth 4; the right
  // total spread differently still fails.
  if (found != rows) Problem(name, "the rows do not hold the classic card counts");
}

int LevelChecker::Run() {
  std::vector<std::vector<Figures>> levels(DifficultyPlan::kLevels);
  std::vector<std::pair<std::string, Layout>> threeStarRounds;
  LayoutContactSheet sheet;
  for (int level = 1; level <= DifficultyPlan::kLevels; ++level) {
    if (summary_) std::printf("Level %d\n", level);
    for (int round = 1; round <= DifficultyPlan::kRounds; ++round) {
      const std::string name = RoundName(level, round);
      Layout layout;
      // The problem is already counted. The round is missing from the curve and the sheet, and the
      // others go on.
      if (!Load(name, layout)) continue;
      CoverGraph graph(layout);
      LayoutMetrics m = LayoutMetrics::Measure(layout, graph);
      CheckTable(name, layout, graph, m);
      CheckRound(level, round, layout, m);
      // The greedy figures stay at their defaults without the summary, which alone prints them.
      Figures f{layout.shape, m, {}};
      if (summary_) {
        f.greedy =
            GreedySolver(layout, graph, DifficultyPlan::StarsNeeded(level)).Run(kGreedyDeals, level * 100 + round);
        std::printf(
            " %-6s %-9s cards %2d  deck %2d  face-down %3.0f%%  depth %d  hats %d  blockers %d  greedy casual %3.0f%% "
            "hard %3.0f%% clear %3.0f%%\n",
            name.c_str(), f.shape.c_str(), m.cards, m.deckSlots, 100 * m.FaceDownShare(), m.maxDepth, m.hats,
            m.blockerFlags, 100 * f.greedy.casualWins, 100 * f.greedy.hardWins, 100 * f.greedy.clears);
        std::printf("%s", AsciiPreview::Render(layout, graph).c_str());
      }
      levels[level - 1].push_back(f);
      // Uses the same seed formula as the greedy deals, so each round has its own repeatable deal
      // in the picture.
      sheet.Add(name + " " + layout.shape, layout, level * 100 + round);
      if (DifficultyPlan::StarsNeeded(level) == 3) threeStarRounds.emplace_back(name, layout);
    }
  }
  // Runs with or without the summary, since a round without any three-star win counts as a
  // problem.
  CheckStarRates(threeStarRounds);
  // Three peaks: rows of 3, 6, 9 and 10 (28 cards). Five peaks: 5 tips, 10, a base of 11 and
  // a front ridge of 10 (36 cards, within the 40 the fallback table may hold).
  const std::pair<const char*, std::vector<int>> classics[] = {{"3peaks", {3, 6, 9, 10}}, {"5peaks", {5, 10, 11, 10}}};
  for (const auto& [name, rows] : classics) {
    Layout layout;
    if (!Load(name, layout)) continue;
    CoverGraph graph(layout);
    LayoutMetrics m = LayoutMetrics::Measure(layout, graph);
    CheckTable(name, layout, graph, m);
    CheckClassic(name, layout, m, rows);
    sheet.Add(name, layout, 1);
    if (summary_) {
      std::printf("%s: cards %d, face-down %.0f%%, depth %d\n%s", name, m.cards, 100 * m.FaceDownShare(), m.maxDepth,
                  AsciiPreview::Render(layout, graph).c_str());
    }
  }
  // A level whose rounds all failed to load is still in the list, as an empty entry.
  if (summary_) PrintCurve(levels);
  if (!sheetPath_.empty() && !sheet.Write(sheetPath_)) {
    std::cerr << "levels: cannot write " << sheetPath_ << "\n";
    ++problems_;
  }
  // Read last, so that a sheet that could not be written counts as well.
  return problems_;
}

void LevelChecker::CheckStarRates(const std::vector<std::pair<std::string, Layout>>& rounds) {
  std::vector<float> rates(rounds.size());
  // Each job writes only its own element of a vector sized beforehand, so the jobs need no lock.
  // Problem changes a plain counter and is therefore called only from the loops after the pool has
  // returned.
  const std::vector<JobFailure> failures = WorkerPool::Run(rounds.size(), [&](size_t i) {
    int level = 0, round = 0;
    // The name carries the numbers: "12-3" gives level 12 and round 3.
    std::sscanf(rounds[i].first.c_str(), "%d-%d", &level, &round);
    rates[i] = GreedySolver::StarCheck(rounds[i].second, level, round);
  });
  for (const JobFailure& f : failures) Problem(rounds[f.index].first, f.what);
  std::map<int, std::vector<float>> byLevel;
  for (size_t i = 0; i < rounds.size(); ++i) {
    // A job that failed before storing its rate leaves 0 here, so its round is reported for that
    // as well.
    if (rates[i] <= 0)
      Problem(rounds[i].first, "the greedy player never earns Hard's three stars in " +
                                   std::to_string(GreedySolver::kStarCheckDeals) + " deals");
    // atoi stops at the dash, so "12-3" is filed under level 12.
    byLevel[std::atoi(rounds[i].first.c_str())].push_back(rates[i]);
  }
  // A level gets its entry together with its first rate, so no list is empty and the division and
  // the min and max below always have a value. Each round weighs the same in the mean.
  for (const auto& [level, list] : byLevel) {
    float sum = 0;
    for (float r : list) sum += r;
    std::printf("levels: level %d, greedy three stars in Hard: %4.1f%% of %d deals a round (%.1f%% .. %.1f%%)\n", level,
                100 * sum / list.size(), GreedySolver::kStarCheckDeals,
                100 * *std::min_element(list.begin(), list.end()), 100 * *std::max_element(list.begin(), list.end()));
  }
}

// Prints one line per level from the rounds that loaded: range of cards, deepest depth, number of
// different shapes, and means for the rest.
void LevelChecker::PrintCurve(const std::vector<std::vector<Figures>>& levels) const {
  std::printf("\nlevel | cards     | face-down | depth | hats | blockers | greedy casual | greedy hard | shapes\n");
  for (int l = 0; l < static_cast<int>(levels.size()); ++l) {
    const auto& rounds = levels[l];
    // Avoids dividing by zero rounds in the means below.
    if (rounds.empty()) continue;
    int lo = 99, hi = 0, hats = 0, blockers = 0, depth = 0, families = 0;
    float share = 0, casual = 0, hard = 0;
    std::vector<std::string> seen;
    for (const Figures& f : rounds) {
      lo = std::min(lo, f.metrics.cards);
      hi = std::max(hi, f.metrics.cards);
      share += f.metrics.FaceDownShare();
      // The deepest round stands for the level here, not the mean.
      depth = std::max(depth, f.metrics.maxDepth);
      hats += f.metrics.hats;
      blockers += f.metrics.blockerFlags;
      casual += f.greedy.casualWins;
      hard += f.greedy.hardWins;
      if (std::find(seen.begin(), seen.end(), f.shape) == seen.end()) seen.push_back(f.shape), ++families;
    }
    // A float, so that 25 hats over 10 rounds print as 2.5 rather than being cut to 2.
    const float n = static_cast<float>(rounds.size());
    std::printf("%5d | %2d..%2d    | %6.0f%%   | %5d | %4.1f | %8.1f | %12.0f%% | %10.0f%% | %d\n", l + 1, lo, hi,
                100 * share / n, depth, hats / n, blockers / n, 100 * casual / n, 100 * hard / n, families);
  }
}
