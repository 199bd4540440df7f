/*
 * Counts a layout's slots by what they carry, going through the slot list anew on each call so no
 * total can go stale, and shifts all slots together.
 */
#include "layout.h"

#include <algorithm>

// 30 slots with 2 unblockers take 28 deck cards.
int Layout::DeckSlots() const { return Cards() - Unblockers(); }

int Layout::Unblockers() const {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const Slot& s) { return s.IsUnblocker(); }));
}

int Layout::Hats() const {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const Slot& s) { return s.chef > 0; }));
}

int Layout::BlockerFlags() const {
  int n = 0;
  for (const Slot& s : slots) n += s.BlockerCount();
  return n;
}

int Layout::ShowFaces() const {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const Slot& s) { return s.showFace != 0; }));
}

void Layout::Translate(int dx, int dy) {
  for (Slot& s : slots) {
    s.x += dx;
    s.y += dy;
  }
}
