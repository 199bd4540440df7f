/*
 * Generates peaks, pyramids, diamonds, walls and terraces by running through small ranges of row
 * counts and widths, keeping the variants whose card count the request accepts. Peaks shares its
 * row builder with two fixed layouts, ThreePeaks and FivePeaks. Those two skip the request filter
 * and are centred on the table here, while the generated candidates are returned as built.
 */
#include "lattice_shape.h"
#include "shapes.h"
#include "table_placement.h"

namespace shapes {

namespace {

void Offer(std::vector<Layout>& out, const ShapeRequest& request, const LatticeShape& shape, const char* name,
           LatticeShape::Depth depth) {
  if (!request.Accepts(shape.Cards())) return;
  Layout layout = shape.Build(name, depth);
  if (!layout.slots.empty()) out.push_back(std::move(layout));
}

// n peaks of h rows standing on one shared bottom row; `ridge` adds a front row under the
// gaps of the bottom row.
LatticeShape PeakRows(int n, int h, bool ridge) {
  LatticeShape shape;
  // Neighbouring peaks share a corner card in the bottom row, so 3 peaks of 4 rows need 3 * 3 + 1
  // = 10 cards there, not 12.
  const int bottom = n * (h - 1) + 1;
  for (int r = 0; r < h - 1; ++r) {
    std::vector<int> row;
    for (int p = 0; p < n; ++p) {
      // Columns count half cards, so cards in a row are 2 apart. For n = 3 and h = 4 the tips
      // stand at 3, 9 and 15, and row 2 of the first peak takes 1, 3 and 5, halfway between the
      // bottom row's even columns.
      const int tip = (h - 1) + 2 * (h - 1) * p;
      for (int i = 0; i <= r; ++i) row.push_back(tip - r + 2 * i);
    }
    shape.AddRow(row);
  }
  std::vector<int> base, front;
  for (int i = 0; i < bottom; ++i) base.push_back(2 * i);
  // The odd columns lie in the gaps, which makes this row one card shorter than the base.
  for (int i = 0; i + 1 < bottom; ++i) front.push_back(2 * i + 1);
  shape.AddRow(base);
  if (ridge) shape.AddRow(front);
  return shape;
}

}  // namespace

std::vector<Layout> Peaks(const ShapeRequest& request) {
  std::vector<Layout> out;
  for (int n = 2; n <= 5; ++n)
    for (int h = 3; h <= 5; ++h)
      for (int ridge = 0; ridge <= 1; ++ridge)
        Offer(out, request, PeakRows(n, h, ridge != 0), "peaks", LatticeShape::Depth::kRows);
  return out;
}

std::vector<Layout> Pyramid(const ShapeRequest& request) {
  std::vector<Layout> out;
  for (int top = 1; top <= 5; ++top) {
    for (int h = 3; h <= 7; ++h) {
      LatticeShape shape;
      for (int r = 0; r < h; ++r) shape.AddCentredRow(top + r, 0);
      Offer(out, request, shape, "pyramid", LatticeShape::Depth::kRows);
    }
  }
  return out;
}

std::vector<Layout> Diamond(const ShapeRequest& request) {
  std::vector<Layout> out;
  for (int tip = 1; tip <= 4; ++tip) {
    // Starting at tip + 2 gives at least two rows on either side of the widest one.
    for (int widest = tip + 2; widest <= 9; ++widest) {
      LatticeShape shape;
      const int half = widest - tip;
      // The count falls by one for each row away from the middle: tip 1 and widest 3 give 1, 2, 3,
      // 2, 1.
      for (int r = 0; r <= 2 * half; ++r) shape.AddCentredRow(widest - (r < half ? half - r : r - half), 0);
      Offer(out, request, shape, "diamond", LatticeShape::Depth::kOnion);
    }
  }
  return out;
}

std::vector<Layout> Wall(const ShapeRequest& request) {
  std::vector<Layout> out;
  for (int rows = 2; rows <= 5; ++rows) {
    for (int width = 5; width <= 10; ++width) {
      LatticeShape shape;
      // Every second row is one card shorter, so width 5 gives 5, 4, 5, 4.
      for (int r = 0; r < rows; ++r) shape.AddCentredRow(width - r % 2, 0);
      Offer(out, request, shape, "wall", LatticeShape::Depth::kRows);
    }
  }
  return out;
}

std::vector<Layout> Terrace(const ShapeRequest& request) {
  std::vector<Layout> out;
  for (int rows = 3; rows <= 6; ++rows) {
    for (int width = 4; width <= 8; ++width) {
      LatticeShape shape;
      for (int r = 0; r < rows; ++r) shape.AddCentredRow(width, r);
      Offer(out, request, shape, "terrace", LatticeShape::Depth::kRows);
    }
  }
  return out;
}

// Rows of 3, 6, 9 and 10 cards, 28 in all.
Layout ThreePeaks() {
  Layout layout = PeakRows(3, 4, false).Build("3peaks", LatticeShape::Depth::kRows);
  CentreOnTable(layout);
  return layout;
}

// Rows of 5, 10 and 11 cards plus a front row of 10, 36 in all.
Layout FivePeaks() {
  Layout layout = PeakRows(5, 3, true).Build("5peaks", LatticeShape::Depth::kRows);
  CentreOnTable(layout);
  return layout;
}

}  // namespace shapes
