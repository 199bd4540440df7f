/*
 * Judges readability from each card's angle and from collisions between one card's corner index
 * and another card's outline. OrderForReading rearranges the slots so that equal-depth neighbours
 * leave each other's index clear, and the problem lists report what a finished layout still
 * breaks. Slot position carries meaning throughout: at equal depth a lower position is drawn on
 * top.
 */
#include "reading_rules.h"

#include <cstdlib>
#include <utility>

#include "card_outline.h"

namespace {

CardOutline Outline(const Slot& s) {
  return CardOutline(static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.angle));
}

// Pure geometry: neither depth nor drawing order is looked at, so callers must first settle that
// the second card can lie over the first.
bool IndexUnder(const Slot& card, const Slot& above) {
  return CardOutline::CornerIndex(static_cast<float>(card.x), static_cast<float>(card.y),
                                  static_cast<float>(card.angle))
      .Collides(Outline(above));
}

std::string SlotName(int i) { return "slot " + std::to_string(i + 1); }

}  // namespace

std::vector<std::string> ReadingRules::TurnProblems(const Layout& layout) {
  std::vector<std::string> out;
  std::vector<int> steep;
  for (int i = 0; i < layout.Cards(); ++i) {
    const int turn = std::abs(layout.slots[i].angle);
    if (turn > kFigureTurn)
      out.push_back(SlotName(i) + " is turned " + std::to_string(turn) + " degrees, more than " +
                    std::to_string(kFigureTurn));
    else if (turn > kReadableTurn)
      steep.push_back(i);
  }
  // Integer division rounds down: 28 cards allow two steep ones, and a table of fewer than ten
  // allows none.
  const int allowed = layout.Cards() / kSteepShareDivisor;
  if (static_cast<int>(steep.size()) > allowed) {
    // Over the allowance, every steep card is listed, since no single one of them is the extra
    // card. Cards past kFigureTurn were reported already and do not count here.
    for (int i : steep)
      out.push_back(SlotName(i) + " is turned " + std::to_string(std::abs(layout.slots[i].angle)) +
                    " degrees, and more than " + std::to_string(allowed) + " cards turn past " +
                    std::to_string(kReadableTurn));
  }
  return out;
}

bool ReadingRules::IndexClearOfItsDepth(const Layout& layout, int i) {
  const Slot& s = layout.slots[i];
  for (int j = 0; j < layout.Cards(); ++j)
    if (j != i && DrawnOver(j, i) && layout.slots[j].z == s.z && IndexUnder(s, layout.slots[j])) return false;
  return true;
}

// A topological sort over the equal-depth overlaps. The layout is replaced only at the very end,
// so it is unchanged when this returns false.
bool ReadingRules::OrderForReading(Layout& layout) {
  const int n = layout.Cards();
  // mustPrecede[a][b]: a has to come before b in the file, so that a is drawn over b.
  std::vector<std::vector<bool>> mustPrecede(n, std::vector<bool>(n, false));
  // How many slots that must come before this one are still unplaced; a slot is ready at 0.
  std::vector<int> waiting(n, 0);
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b) {
      const Slot& p = layout.slots[a];
      const Slot& q = layout.slots[b];
      // Cards of different depths set no order on each other, because the depth decides which is
      // drawn on top.
      if (p.z != q.z) continue;
      const bool pUnderQ = IndexUnder(p, q), qUnderP = IndexUnder(q, p);
      if (pUnderQ && qUnderP) return false;
      // If p's index would be hidden under q, p has to be the one on top and so goes earlier. When
      // neither index is touched, the pair stays unconstrained.
      if (pUnderQ) mustPrecede[a][b] = true, ++waiting[b];
      if (qUnderP) mustPrecede[b][a] = true, ++waiting[a];
    }
  // Kahn's order, taking the earliest ready slot each time so unconstrained slots keep theirs.
  std::vector<Slot> ordered;
  std::vector<bool> placed(n, false);
  for (int step = 0; step < n; ++step) {
    int next = -1;
    for (int i = 0; i < n && next < 0; ++i)
      if (!placed[i] && waiting[i] == 0) next = i;
    // No slot is ready, so the remaining demands form a ring, such as a before b, b before c and c
    // before a.
    if (next < 0) return false;
    placed[next] = true;
    ordered.push_back(layout.slots[next]);
    for (int j = 0; j < n; ++j)
      if (mustPrecede[next][j]) --waiting[j];
  }
  layout.slots = std::move(ordered);
  return true;
}

// The graph must have been built from this layout in its present slot order, because both are read
// with the same indices; reordering the slots calls for a new graph.
bool ReadingRules::IndexClearOfCoverers(const Layout& layout, const CoverGraph& graph, int i) {
  for (int j = 0; j < graph.Size(); ++j)
    if (graph.Coverers(i).test(j) && IndexUnder(layout.slots[i], layout.slots[j])) return false;
  return true;
}

std::vector<std::string> ReadingRules::IndexProblems(const Layout& layout, const CoverGraph& graph) {
  std::vector<std::string> out;
  for (int i = 0; i < graph.Size(); ++i) {
    const Slot& s = layout.slots[i];
    if (s.IsUnblocker()) continue;
    if (!IndexClearOfItsDepth(layout, i))
      out.push_back(SlotName(i) + "'s corner index lies under a card of its own depth");
    if (s.showFace && !IndexClearOfCoverers(layout, graph, i))
      out.push_back(SlotName(i) + " is dealt face up, but its corner index lies under a card on it");
  }
  return out;
}
