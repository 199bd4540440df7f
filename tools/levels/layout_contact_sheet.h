#pragma once
// A picture of layouts as the game deals them, for a developer to look over: each table drawn
// small with its cards in the game's drawing order, face-up cards with their rank and suit in
// the corner index, face-down cards as backs, hats, blockers and unblocker cards marked.
#include <string>
#include <vector>

#include "layout.h"

class LayoutContactSheet {
 public:
  // Tables per row of the sheet: a level's ten rounds.
  static constexpr int kColumns = 10;

  // Adds a table under a caption; `seed` shuffles the deck dealt onto it.
  void Add(const std::string& caption, const Layout& layout, uint64_t seed);
  // False when the file cannot be written.
  bool Write(const std::string& path) const;

 private:
  struct Entry {
    std::string caption;
    Layout layout;
    uint64_t seed;
  };
  std::vector<Entry> entries_;
};
