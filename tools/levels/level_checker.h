#pragma once
// The self-check run after generation: reads every layout file back and holds it against the
// loader's format, the table area, the cover rules, the blocker rules and its round's plan.
// With `summary` it also prints each level's rounds with a text picture and the difficulty
// curve, including how a greedy player fares.
#include <string>
#include <vector>

#include "cover_graph.h"
#include "greedy_solver.h"
#include "layout.h"
#include "layout_contact_sheet.h"
#include "layout_metrics.h"

class LevelChecker {
 public:
  LevelChecker(std::string folder, bool summary) : folder_(std::move(folder)), summary_(summary) {}

  // Also draws every layout checked, as dealt, into a contact sheet at this path.
  void DrawSheet(std::string path) { sheetPath_ = std::move(path); }
  // The number of problems found; each is printed on stderr as it is found.
  int Run();

 private:
  struct Figures {
    std::string shape;
    LayoutMetrics metrics;
    GreedyOutcome greedy;
  };

  bool Load(const std::string& name, Layout& layout);
  void CheckTable(const std::string& name, const Layout& layout, const CoverGraph& graph, const LayoutMetrics& m);
  void CheckRound(int level, int round, const Layout& layout, const LayoutMetrics& m);
  // The free-play tables: plain cards only, with exactly rows[z - 1] cards of depth z.
  void CheckClassic(const std::string& name, const Layout& layout, const LayoutMetrics& m,
                    const std::vector<int>& rows);
  // Plays the three-star rounds' check deals on the worker pool, prints each level's greedy
  // three-star rate in Hard and fails a round the greedy player never gets three stars on.
  void CheckStarRates(const std::vector<std::pair<std::string, Layout>>& rounds);
  void Problem(const std::string& name, const std::string& what);
  void PrintCurve(const std::vector<std::vector<Figures>>& levels) const;

  std::string folder_;
  bool summary_;
  std::string sheetPath_;
  int problems_ = 0;
};
