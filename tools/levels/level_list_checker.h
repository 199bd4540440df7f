#pragma once
// Checks the level list of the map: root "levels", one "level" element per level of the map
// with the id of its position, a name, a marker on the visible map apart from the others, and
// star prices a player can reach.
#include <string>

class LevelListChecker {
 public:
  // The map holds one level fewer than the save data has per-level slots.
  static constexpr int kSlots = 24;
  // Markers must be at least this far apart: the first slot wins where hit boxes overlap.
  static constexpr int kMarkerSpacing = 70;

  // The number of problems found, each printed on stderr.
  static int Check(const std::string& path);
};
