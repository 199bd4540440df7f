/*
 * Parses the level list and prints one stderr line for every rule it breaks, returning how many
 * lines that was. A file that cannot be parsed ends the check at once with 1, while later problems
 * add up so that one run shows them together. The levels are walked in order, because the last
 * star price, the stars earned so far and the markers seen are carried from one level to the next.
 */
#include "level_list_checker.h"

#include <cctype>
#include <cmath>
#include <iostream>
#include <vector>

#include "difficulty_plan.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace {

// Clears ok on a bad value but never sets it, so several calls can share one flag. A missing
// attribute counts as bad and reads as 0.
int Number(const TxmlNode& e, const char* key, bool& ok) {
  const std::string text = e.getAttribute(key);
  if (text.empty()) {
    ok = false;
    return 0;
  }
  size_t used = 0;
  int v = 0;
  try {
    v = std::stoi(text, &used);
  } catch (const std::exception&) {
    // Text that is no number or overflows int leaves used at 0, which cannot equal the size of a
    // non-empty text, so the test below rejects it.
    used = 0;
  }
  // std::stoi stops quietly at the first foreign character: "12px" gives 12 with used at 2 of 4,
  // so it is refused.
  if (used != text.size()) ok = false;
  return v;
}

}  // namespace

int LevelListChecker::Check(const std::string& path) {
  int problems = 0;
  auto problem = [&](const std::string& what) {
    std::cerr << "levels: " << path << ": " << what << "\n";
    ++problems;
  };
  TxmlDoc doc;
  if (!doc.parseFile(path)) {
    std::cerr << "levels: " << doc.lastError() << "\n";
    return 1;
  }
  const TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "levels") problem("root element is not <levels>");
  std::vector<TxmlNode> levels;
  for (const TxmlNode& child : root.getChildren())
    if (child.getName() == "level") levels.push_back(child);
  if (static_cast<int>(levels.size()) != kSlots)
    problem(std::to_string(levels.size()) + " level elements instead of " + std::to_string(kSlots));
  int earned = 0, lastStars = 0;
  std::vector<std::pair<int, int>> markers;
  // Surplus elements were reported above by count and are not examined, which keeps StarsNeeded to
  // levels 1 to kSlots.
  for (int n = 0; n < static_cast<int>(levels.size()) && n < kSlots; ++n) {
    const TxmlNode& e = levels[n];
    const std::string name = e.getContent();
    const std::string where = "level " + std::to_string(n + 1) + ": ";
    bool ok = true;
    int id = Number(e, "id", ok), x = Number(e, "x", ok), y = Number(e, "y", ok), stars = Number(e, "stars", ok);
    if (!ok) problem(where + "id, x, y and stars must be whole numbers");
    if (id != n + 1) problem(where + "id " + std::to_string(id) + " does not match its place");
    if (name.empty() || std::isspace(static_cast<unsigned char>(name.front())) ||
        std::isspace(static_cast<unsigned char>(name.back())))
      problem(where + "the name is empty or has spaces around it");
    if (stars < lastStars) problem(where + "needs fewer stars than the level before");
    if (stars > earned) problem(where + "needs more stars than winning every earlier round gives");
    if (n == 0 && stars != 0) problem(where + "the first level must be free");
    lastStars = stars;
    // Added only after the price test, so a level is measured against earlier levels alone. With
    // ten rounds at one star each, level 2 could cost at most 10.
    earned += DifficultyPlan::kRounds * DifficultyPlan::StarsNeeded(n + 1);
    // The map opens unscrolled on the 1024 x 768 view, under a 60 px title bar.
    if (x < 40 || x > 984 || y < 90 || y > 690) problem(where + "the marker is off the visible map");
    // A distance of exactly kMarkerSpacing passes: offsets of 42 and 56 give 70. The marker joins
    // the list after this loop, so it is not compared with itself.
    for (auto [px, py] : markers)
      if (std::hypot(px - x, py - y) < kMarkerSpacing) problem(where + "the marker is too close to another");
    markers.emplace_back(x, y);
  }
  return problems;
}
