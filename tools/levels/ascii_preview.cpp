/*
 * Draws each card centre as one character on a fixed grid, going from the lowest z to the highest
 * so that a later card overwrites an earlier one in the same cell.
 */
#include "ascii_preview.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "table_area.h"

std::string AsciiPreview::Render(const Layout& layout, const CoverGraph& graph) {
  std::vector<std::string> grid(kRows, std::string(kColumns, '.'));
  std::vector<int> order(graph.Size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return layout.slots[a].z < layout.slots[b].z; });
  for (int i : order) {
    const Slot& s = layout.slots[i];
    int c = static_cast<int>((s.x - table_area::kLeft) / table_area::Width() * kColumns);
    int r = static_cast<int>((s.y - table_area::kTop) / table_area::Height() * kRows);
    // A centre off the table would otherwise index outside the grid.
    c = std::clamp(c, 0, kColumns - 1);
    r = std::clamp(r, 0, kRows - 1);
    // Later tests overwrite earlier marks, so U beats B and B beats H.
    char mark = graph.Covered(i) ? '#' : 'o';
    if (s.showFace) mark = 's';
    if (s.chef) mark = 'H';
    if (s.IsBlocked()) mark = 'B';
    if (s.IsUnblocker()) mark = 'U';
    grid[r][c] = mark;
  }
  std::string out;
  for (const std::string& row : grid) out += "  |" + row + "|\n";
  return out;
}
