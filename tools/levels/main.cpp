// The level layout generator: writes the 240 level-game layouts and the two free-play tables,
// and checks written layouts and the map's level list.
//
//   glimmer_levels --out DIR
//   glimmer_levels --check DIR [--list levels.xml] [--sheet contact-sheet.png] [--summary]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/worker_pool.h"
#include "difficulty_plan.h"
#include "level_checker.h"
#include "level_generator.h"
#include "level_list_checker.h"
#include "level_writer.h"
#include "reading_rules.h"
#include "shapes.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: glimmer_levels --out DIR | --check DIR [--list FILE] [--sheet FILE] [--summary]\n");
  return 2;
}

int Generate(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  auto write = [&](const Layout& layout, const std::string& name) {
    if (LevelWriter::Write(layout, folder + "/" + name + ".xml")) return true;
    std::fprintf(stderr, "levels: cannot write %s/%s.xml\n", folder.c_str(), name.c_str());
    return false;
  };
  Layout three = shapes::ThreePeaks(), five = shapes::FivePeaks();
  // Rows are built left to right; the card to the right must go on top of its neighbour.
  bool ok = ReadingRules::OrderForReading(three) && ReadingRules::OrderForReading(five) && write(three, "3peaks") &&
            write(five, "5peaks");
  // Each level is laid out on its own; the late, larger levels go first.
  std::vector<std::vector<Layout>> levels(DifficultyPlan::kLevels);
  const std::vector<JobFailure> failures = WorkerPool::Run(levels.size(), [&](size_t i) {
    const size_t index = levels.size() - 1 - i;
    levels[index] = LevelGenerator::Level(static_cast<int>(index) + 1);
  });
  for (const JobFailure& f : failures) std::fprintf(stderr, "levels: %s\n", f.what.c_str());
  if (!failures.empty()) return 1;
  for (int level = 1; ok && level <= DifficultyPlan::kLevels; ++level) {
    for (int round = 1; ok && round <= DifficultyPlan::kRounds; ++round)
      ok = write(levels[level - 1][round - 1], std::to_string(level) + "-" + std::to_string(round));
  }
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, check, list, sheet;
  bool summary = false;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--out") && hasValue)
      out = argv[++i];
    else if (!std::strcmp(argv[i], "--check") && hasValue)
      check = argv[++i];
    else if (!std::strcmp(argv[i], "--list") && hasValue)
      list = argv[++i];
    else if (!std::strcmp(argv[i], "--sheet") && hasValue)
      sheet = argv[++i];
    else if (!std::strcmp(argv[i], "--summary"))
      summary = true;
    else
      return Usage();
  }
  if (out.empty() == check.empty()) return Usage();
  try {
    if (!out.empty()) return Generate(out);
    LevelChecker checker(check, summary);
    if (!sheet.empty()) checker.DrawSheet(sheet);
    int problems = checker.Run();
    if (!list.empty()) problems += LevelListChecker::Check(list);
    if (problems) {
      std::fprintf(stderr, "levels: %d problem(s) found\n", problems);
      return 1;
    }
    std::printf("levels: all layouts%s check out\n", list.empty() ? "" : " and the level list");
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "levels: %s\n", e.what());
    return 1;
  }
}
