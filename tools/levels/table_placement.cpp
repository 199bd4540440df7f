/*
 * Finds the box around all card pictures, tilt included, and shifts the whole layout so that the
 * middle of the box falls on the middle of the table area.
 */
#include "table_placement.h"

#include <algorithm>
#include <cmath>

#include "card_outline.h"
#include "table_area.h"

void CentreOnTable(Layout& layout) {
  if (layout.slots.empty()) return;
  // Starting inside out lets the first card set all four edges.
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  for (const Slot& s : layout.slots) {
    Bounds b =
        CardOutline::PictureBounds(static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.angle));
    left = std::min(left, b.left);
    top = std::min(top, b.top);
    right = std::max(right, b.right);
    bottom = std::max(bottom, b.bottom);
  }
  layout.Translate(static_cast<int>(std::lround(table_area::CentreX() - (left + right) / 2)),
                   static_cast<int>(std::lround(table_area::CentreY() - (top + bottom) / 2)));
}
