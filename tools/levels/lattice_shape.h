#pragma once
// Shapes laid on the brick lattice of classic peaks: rows of cards half a card apart, each row
// shifted by half a card against its neighbours, rows overlapping vertically.
#include <string>
#include <vector>

#include "layout.h"

class LatticeShape {
 public:
  // How depth is given: kRows puts each lower row on top of the row above it (the front row
  // is free); kOnion puts the outline of the shape on top and sinks the inside ring by ring.
  enum class Depth { kRows, kOnion };

  // The next row down, as half-card column numbers.
  void AddRow(std::vector<int> halfColumns);
  // A row of n cards centred on half-column `centre` (n cards 2 half-columns apart).
  void AddCentredRow(int n, int centre);
  int Cards() const;

  // Slots at the widest pitches that fit the table, centred on (0, 0); an empty layout when
  // the shape does not fit even at the tightest pitches.
  Layout Build(const std::string& name, Depth depth) const;

 private:
  std::vector<int> OnionDepths() const;
  std::vector<std::vector<int>> rows_;
};
