#pragma once
// A level layout: its card slots in deal order, and the shape family that drew it.
#include <string>
#include <vector>

#include "slot.h"

struct Layout {
  std::string shape;
  std::vector<Slot> slots;

  int Cards() const { return static_cast<int>(slots.size()); }
  // Slots that take a card off the shuffled deck (unblocker slots make their own card).
  int DeckSlots() const;
  int Unblockers() const;
  int Hats() const;
  int BlockerFlags() const;
  int ShowFaces() const;
  // Moves every slot by (dx, dy).
  void Translate(int dx, int dy);
};
