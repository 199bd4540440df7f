/*
 * Works out from slot positions and heights which cards lie on which. The constructor does the
 * work: it builds the outlines, tests each pair once, then folds the direct covers into full sets
 * and depths. Bit j of a set stands for slot j, which is why no more than kMaxSlots slots are
 * taken.
 */
#include "cover_graph.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "card_outline.h"
#include "table_area.h"

namespace {

const float kFarApart = 2.0f * std::sqrt(table_area::kCardHalfW * table_area::kCardHalfW +
                                         table_area::kCardHalfH * table_area::kCardHalfH) +
                        2.0f * CoverGraph::kMargin;

}  // namespace

CoverGraph::CoverGraph(const Layout& layout) {
  const int n = std::min(layout.Cards(), kMaxSlots);
  std::vector<CardOutline> outlines;
  outlines.reserve(n);
  for (int i = 0; i < n; ++i) {
    const Slot& s = layout.slots[i];
    outlines.emplace_back(static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.angle));
  }
  coverers_.assign(n, Set());
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const Slot& a = layout.slots[i];
      const Slot& b = layout.slots[j];
      // Cards on one layer never cover each other, even where they overlap.
      if (a.z == b.z) continue;
      // Centres further apart than two half-diagonals (plus the margin) cannot touch.
      const float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
      if (dx * dx + dy * dy > kFarApart * kFarApart) continue;
      // Recorded before the contact test, so pairs just apart are listed as well as pairs just
      // touching.
      if (std::fabs(outlines[i].Separation(outlines[j])) < kMargin) marginal_.emplace_back(i, j);
      if (!outlines[i].Collides(outlines[j])) continue;
      if (a.z < b.z)
        coverers_[i].set(j);
      else
        coverers_[j].set(i);
    }
  }
  // Covers always point to a higher z, so visiting slots from the top layer down sees every
  // coverer's closure before it is needed.
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return layout.slots[a].z > layout.slots[b].z; });
  above_.assign(n, Set());
  depth_.assign(n, 0);
  for (int i : order) {
    for (int j = 0; j < n; ++j) {
      if (!coverers_[i].test(j)) continue;
      above_[i] |= above_[j];
      above_[i].set(j);
      // With card 2 on card 1 on card 0, card 2 has depth 0, card 1 has 1 and card 0 has 2.
      depth_[i] = std::max(depth_[i], depth_[j] + 1);
    }
  }
}

int CoverGraph::MaxDepth() const {
  int d = 0;
  for (int v : depth_) d = std::max(d, v);
  return d;
}
