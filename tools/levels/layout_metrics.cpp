/*
 * Gathers a layout's figures in two passes over its slots, the second needing the lowest card edge
 * found by the first. The graph must come from the same layout, as both are read by the same slot
 * index.
 */
#include "layout_metrics.h"

#include <algorithm>

#include "card_outline.h"
#include "table_area.h"

namespace {

// Cards whose lower edge is this close to the lowest lower edge count as the bottom row.
constexpr float kBottomRowBand = 12.0f;

}  // namespace

LayoutMetrics LayoutMetrics::Measure(const Layout& layout, const CoverGraph& graph) {
  LayoutMetrics m;
  m.cards = layout.Cards();
  m.deckSlots = layout.DeckSlots();
  m.hats = layout.Hats();
  m.blockerFlags = layout.BlockerFlags();
  m.unblockers = layout.Unblockers();
  m.showFaces = layout.ShowFaces();
  m.maxDepth = graph.MaxDepth();
  m.inBounds = true;
  float lowest = -1e9f;
  for (int i = 0; i < graph.Size(); ++i) {
    const Slot& s = layout.slots[i];
    Bounds b =
        CardOutline::PictureBounds(static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.angle));
    if (b.left < table_area::kLeft || b.right > table_area::kRight || b.top < table_area::kTop ||
        b.bottom > table_area::kBottom)
      m.inBounds = false;
    // y grows downwards, so the lowest edge is the largest bottom value.
    lowest = std::max(lowest, b.bottom);
    bool covered = graph.Covered(i);
    if (!covered) ++m.free;
    if (covered && s.showFace == 0 && !s.IsUnblocker()) ++m.faceDown;
  }
  m.bottomFree = m.cards > 0;
  for (int i = 0; i < graph.Size(); ++i) {
    const Slot& s = layout.slots[i];
    Bounds b =
        CardOutline::PictureBounds(static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.angle));
    // With the lowest edge at 700, cards reaching down to 688 or further count as the bottom row,
    // and a single covered one among them clears the flag. An empty layout never has it set.
    if (b.bottom >= lowest - kBottomRowBand && graph.Covered(i)) m.bottomFree = false;
  }
  return m;
}
