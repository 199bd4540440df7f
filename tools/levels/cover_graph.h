#pragma once
// Which slot lies on which at the deal: a card is covered while a card of higher z touches
// its outline, and is then dealt face down and cannot be clicked.
#include <bitset>
#include <utility>
#include <vector>

#include "layout.h"

class CoverGraph {
 public:
  static constexpr int kMaxSlots = 64;
  using Set = std::bitset<kMaxSlots>;

  // Layouts with more than kMaxSlots slots are refused by the callers before this point.
  explicit CoverGraph(const Layout& layout);

  int Size() const { return static_cast<int>(coverers_.size()); }
  // The slots directly lying on slot i.
  const Set& Coverers(int i) const { return coverers_[i]; }
  // Every slot that must leave the table before slot i can be clicked.
  const Set& Above(int i) const { return above_[i]; }
  bool Covered(int i) const { return coverers_[i].any(); }
  // Longest chain of cards above slot i (0 for a card that is free at the deal).
  int Depth(int i) const { return depth_[i]; }
  int MaxDepth() const;
  // Pairs of different z whose outlines are within the safety margin of touching, so that a
  // rounding difference could decide the cover either way.
  const std::vector<std::pair<int, int>>& MarginalPairs() const { return marginal_; }

  static constexpr float kMargin = 1.5f;

 private:
  std::vector<Set> coverers_;
  std::vector<Set> above_;
  std::vector<int> depth_;
  std::vector<std::pair<int, int>> marginal_;
};
