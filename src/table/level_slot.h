#pragma once
// One card slot of a level layout file, as its attributes give it (absent or not a number: 0).
class TxmlNode;

struct TLevelSlot {
  float x = 0, y = 0;
  int z = 0;
  float angle = 0;
  int showFace = 0;
  int chef = 0;
  int blocker3 = 0, unblocker3 = 0, blocker4 = 0, unblocker4 = 0, blocker2 = 0, unblocker2 = 0;
  int blocker1 = 0, unblocker1 = 0, blocker5 = 0, unblocker5 = 0;

  static TLevelSlot Read(const TxmlNode& node);
  // The slot holds a new unblocker card instead of a card from the deck.
  bool HoldsUnblocker() const;
};
