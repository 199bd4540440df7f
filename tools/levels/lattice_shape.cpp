/*
 * Lays rows of cards on a grid of half-columns and gives each card a height. Rows are added first;
 * Build() then picks a pitch for each direction, centres the grid on (0, 0) and sets z by row or
 * by distance from the outline. Build() and OnionDepths() must walk the cells in the same order,
 * since a running number matches depths to cards.
 */
#include "lattice_shape.h"

#include <algorithm>
#include <climits>
#include <map>
#include <queue>
#include <utility>

#include "table_area.h"

namespace {

// Pitches whose neighbours two or three steps away stay clearly apart or clearly overlapping
// (see CoverGraph::kMargin); the widest that fits wins.
constexpr int kHalfColumnPitches[] = {48, 44, 40};
// Must stay in falling order, as Build() takes the first pitch that fits.
constexpr int kRowPitches[] = {72, 62, 56, 50, 46, 41};

}  // namespace

void LatticeShape::AddRow(std::vector<int> halfColumns) { rows_.push_back(std::move(halfColumns)); }

void LatticeShape::AddCentredRow(int n, int centre) {
  std::vector<int> row;
  // Cards sit two half-columns apart: around 0, three give -2, 0, 2 and four give -3, -1, 1, 3, so
  // rows differing by one card interleave.
  for (int i = 0; i < n; ++i) row.push_back(centre - (n - 1) + 2 * i);
  AddRow(std::move(row));
}

int LatticeShape::Cards() const {
  int n = 0;
  for (const auto& r : rows_) n += static_cast<int>(r.size());
  return n;
}

std::vector<int> LatticeShape::OnionDepths() const {
  // Distance (in diagonal steps) from the outline; cells are numbered in row order.
  std::map<std::pair<int, int>, int> index;
  int n = 0;
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
    for (int c : rows_[r]) index[{c, r}] = n++;
  std::vector<int> dist(n, INT_MAX);
  std::queue<std::pair<int, int>> open;
  const int dc[] = {-1, 1, -1, 1}, dr[] = {-1, -1, 1, 1};
  for (const auto& [cell, i] : index) {
    for (int k = 0; k < 4; ++k) {
      // A cell missing any diagonal neighbour is on the outline. All of these enter the queue at 0
      // before the search starts, so every other cell gets its shortest distance on its first
      // visit.
      if (!index.count({cell.first + dc[k], cell.second + dr[k]})) {
        dist[i] = 0;
        open.push(cell);
        break;
      }
    }
  }
  while (!open.empty()) {
    auto cell = open.front();
    open.pop();
    int d = dist[index[cell]];
    for (int k = 0; k < 4; ++k) {
      auto it = index.find({cell.first + dc[k], cell.second + dr[k]});
      if (it != index.end() && dist[it->second] == INT_MAX) {
        dist[it->second] = d + 1;
        open.push(it->first);
      }
    }
  }
  return dist;
}

Layout LatticeShape::Build(const std::string& name, Depth depth) const {
  Layout layout;
  layout.shape = name;
  int minC = INT_MAX, maxC = INT_MIN;
  for (const auto& r : rows_)
    for (int c : r) minC = std::min(minC, c), maxC = std::max(maxC, c);
  // Without cells the layout comes back named but with no slots, as it also does below when no
  // pitch fits.
  if (minC > maxC) return layout;
  const int rows = static_cast<int>(rows_.size());
  int hx = 0, v = 0;
  for (int p : kHalfColumnPitches) {
    if ((maxC - minC) * p + table_area::kCardW <= table_area::Width()) {
      hx = p;
      break;
    }
  }
  for (int p : kRowPitches) {
    if ((rows - 1) * p + table_area::kCardH <= table_area::Height()) {
      v = p;
      break;
    }
  }
  if (hx == 0 || v == 0) return layout;
  std::vector<int> onion;
  int deepest = 0;
  if (depth == Depth::kOnion) {
    onion = OnionDepths();
    for (int d : onion) deepest = std::max(deepest, d);
  }
  const int midC2 = minC + maxC;  // twice the middle half-column
  const int midR2 = rows - 1;     // twice the middle row
  int cell = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c : rows_[r]) {
      Slot s;
      // The doubled middle avoids half units: columns 0 .. 3 at pitch 48 have midC2 = 3, so column
      // 0 lands at -72 and column 3 at 72.
      s.x = (2 * c - midC2) * hx / 2;
      s.y = (2 * r - midR2) * v / 2;
      // By rows, each later row lies higher. By onion, the outline lies highest: with deepest = 2,
      // distances 0, 1 and 2 give z 3, 2 and 1.
      s.z = depth == Depth::kRows ? r + 1 : deepest - onion[cell] + 1;
      layout.slots.push_back(s);
      ++cell;
    }
  }
  return layout;
}
