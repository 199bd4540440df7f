/*
 * Builds tree, bell and snowman layouts from rows of card counts, added from the top down. Each
 * figure function makes one lattice shape per variant and passes it to a shared filter, which
 * tests the card count against the request before any slots are built. The accepted layouts are
 * returned in a vector, which is empty when no variant fits.
 */
#include <initializer_list>

#include "lattice_shape.h"
#include "shapes.h"

namespace shapes {

namespace {

LatticeShape CentredRows(std::initializer_list<int> counts) {
  LatticeShape shape;
  for (int n : counts) shape.AddCentredRow(n, 0);
  return shape;
}

void Offer(std::vector<Layout>& out, const ShapeRequest& request, const LatticeShape& shape, const char* name,
           LatticeShape::Depth depth) {
  // Testing the count first spares the build for shapes of the wrong size.
  if (!request.Accepts(shape.Cards())) return;
  Layout layout = shape.Build(name, depth);
  if (!layout.slots.empty()) out.push_back(std::move(layout));
}

}  // namespace

// Tiers of branches, each a little wider than the one above, on a trunk.
std::vector<Layout> Tree(const ShapeRequest& request) {
  std::vector<Layout> out;
  for (int top = 1; top <= 3; ++top)
    for (int tiers = 2; tiers <= 4; ++tiers)
      for (int rowsPerTier = 2; rowsPerTier <= 3; ++rowsPerTier)
        for (int trunk = 1; trunk <= 2; ++trunk) {
          LatticeShape shape;
          // Each tier starts only one card wider than the tier above started, so the outline steps
          // back in between tiers of three rows: top 1 with two such tiers gives 1, 2, 3, 2, 3, 4.
          for (int t = 0; t < tiers; ++t)
            for (int r = 0; r < rowsPerTier; ++r) shape.AddCentredRow(top + t + r, 0);
          for (int r = 0; r < trunk; ++r) shape.AddCentredRow(top == 2 ? 2 : 1, 0);
          Offer(out, request, shape, "tree", LatticeShape::Depth::kRows);
        }
  return out;
}

// A bell: crown, waist, flared rim and the clapper under it.
std::vector<Layout> Bell(const ShapeRequest& request) {
  std::vector<Layout> out;
  // The last count is the clapper, and a repeated count keeps the sides straight for a row. The
  // first bell has 2+3+3+4+5+1 = 18 cards.
  const LatticeShape bells[] = {
      CentredRows({2, 3, 3, 4, 5, 1}),          CentredRows({2, 3, 3, 4, 5, 6, 1}),
      CentredRows({2, 3, 3, 4, 4, 5, 6, 1}),    CentredRows({3, 4, 4, 5, 6, 7, 2}),
      CentredRows({3, 4, 4, 5, 5, 6, 7, 8, 2}), CentredRows({3, 4, 4, 5, 6, 7, 8, 3}),
      CentredRows({4, 5, 5, 6, 7, 8, 9, 2}),    CentredRows({3, 4, 4, 5, 6, 6, 7, 8, 9, 2}),
  };
  for (const LatticeShape& shape : bells) Offer(out, request, shape, "bell", LatticeShape::Depth::kRows);
  return out;
}

// Head, body and base, each dug from its outline inwards.
std::vector<Layout> Snowman(const ShapeRequest& request) {
  std::vector<Layout> out;
  // A drop in the count closes one ball and the next row opens another: 1,2,1 then 2,3,2 then
  // 3,4,3 makes 21 cards.
  const LatticeShape snowmen[] = {
      CentredRows({1, 2, 1, 2, 3, 2, 3, 4, 3}),    CentredRows({2, 3, 2, 3, 4, 3, 4, 5, 4}),
      CentredRows({2, 3, 2, 3, 4, 3, 4, 5, 6, 5}), CentredRows({2, 3, 2, 3, 4, 5, 4, 5, 6, 5}),
      CentredRows({2, 3, 2, 4, 5, 4, 5, 6, 7, 6}), CentredRows({1, 2, 1, 2, 3, 2, 3, 4, 3, 2}),
      CentredRows({3, 4, 3, 4, 5, 4, 5, 6, 7, 6}),
  };
  for (const LatticeShape& shape : snowmen) Offer(out, request, shape, "snowman", LatticeShape::Depth::kOnion);
  return out;
}

}  // namespace shapes
