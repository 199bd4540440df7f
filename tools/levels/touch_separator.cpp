/*
 * Pushes near-touching pairs apart along the line between their centres. The cover graph is
 * rebuilt for each pass, since moving one pair can create or settle others.
 */
#include "touch_separator.h"

#include <cmath>

#include "cover_graph.h"

namespace {

constexpr int kPasses = 8;
constexpr double kNudge = 2.0;  // pixels each card of a pair moves per pass

}  // namespace

bool TouchSeparator::Separate(Layout& layout) {
  for (int pass = 0; pass < kPasses; ++pass) {
    CoverGraph graph(layout);
    if (graph.MarginalPairs().empty()) return true;
    for (auto [a, b] : graph.MarginalPairs()) {
      Slot& p = layout.slots[a];
      Slot& q = layout.slots[b];
      double dx = q.x - p.x, dy = q.y - p.y;
      double len = std::sqrt(dx * dx + dy * dy);
      // Coinciding centres give no direction, so such a pair is split sideways instead of dividing
      // by zero.
      if (len < 1.0) dx = 1.0, dy = 0.0, len = 1.0;
      const int mx = static_cast<int>(std::lround(dx / len * kNudge));
      const int my = static_cast<int>(std::lround(dy / len * kNudge));
      p.x -= mx;
      p.y -= my;
      q.x += mx;
      q.y += my;
    }
  }
  // The last pass moved cards after its own check, so the result is tested once more.
  return CoverGraph(layout).MarginalPairs().empty();
}
