/*
 * Decides whether a layout can be cleared and describes the first problem found. Problems checks
 * each slot by itself, then matches blockers with unblockers kind by kind, and only then plays the
 * table through in ClearsCompletely. Slot indices and graph indices must mean the same card, so
 * the graph has to come from the same layout.
 */
#include "table_solvability.h"

#include <vector>

namespace {

std::string SlotText(int i) { return "slot " + std::to_string(i + 1); }

}  // namespace

// If cards 3 and 5 lie above the unblocker and only 3 above the blocked card, the pair passes:
// reaching the unblocker has already uncovered the other. With only 5 above the unblocker it
// fails, since 3 could still be in place. A blocked card above its own unblocker fails too, as
// neither could go first.
bool TableSolvability::SafePair(const CoverGraph& graph, int blocked, int unblocker) {
  const CoverGraph::Set& aboveB = graph.Above(blocked);
  const CoverGraph::Set& aboveU = graph.Above(unblocker);
  return (aboveB & ~aboveU).none() && !aboveU.test(blocked);
}

std::string TableSolvability::Problems(const Layout& layout, const CoverGraph& graph) {
  const int n = graph.Size();
  if (layout.Cards() > n) return "more slots than the cover test handles";
  for (int i = 0; i < n; ++i) {
    const Slot& s = layout.slots[i];
    int flags = 0;
    for (int f : s.unblocker) flags += f != 0 ? 1 : 0;
    if (flags > 1) return SlotText(i) + " has several unblocker kinds";
    if (s.IsUnblocker() && (s.chef > 0 || s.IsBlocked()))
      return SlotText(i) + " is an unblocker card with a hat or a blocker";
    for (int k = 0; k < Slot::kKinds; ++k) {
      if (s.unblocker[k] < 0) return SlotText(i) + " has a negative unblocker picture";
    }
  }
  for (int k = 1; k <= Slot::kKinds; ++k) {
    std::vector<int> blocked, keys;
    for (int i = 0; i < n; ++i) {
      if (layout.slots[i].blocker[k - 1] > 0) blocked.push_back(i);
      if (layout.slots[i].UnblockerKind() == k) keys.push_back(i);
    }
    if (blocked.size() != keys.size())
      return "kind " + std::to_string(k) + ": " + std::to_string(blocked.size()) + " blockers but " +
             std::to_string(keys.size()) + " unblocker cards";
    // Every combination within the kind must pass, so it does not matter which unblocker is spent
    // on which card.
    for (int b : blocked)
      for (int u : keys)
        if (!SafePair(graph, b, u))
          return "kind " + std::to_string(k) + ": " + SlotText(u) + " can be played while " + SlotText(b) +
                 " is still buried";
  }
  if (!ClearsCompletely(layout, graph)) return "the table cannot be cleared";
  return "";
}

bool TableSolvability::ClearsCompletely(const Layout& layout, const CoverGraph& graph) {
  const int n = graph.Size();
  CoverGraph::Set gone;
  // A copy, because the play-through clears blocker flags.
  std::vector<Slot> state(layout.slots.begin(), layout.slots.begin() + n);
  auto isFree = [&](int i) { return !gone.test(i) && (graph.Coverers(i) & ~gone).none(); };
  bool progress = true;
  // Each pass that makes progress removes at least one card for good, so the loop ends; a pass
  // that removes none means the table is empty or stuck.
  while (progress) {
    progress = false;
    for (int i = 0; i < n; ++i) {
      if (!isFree(i)) continue;
      const Slot& s = state[i];
      if (s.IsUnblocker()) {
        const int k = s.UnblockerKind();
        // An unblocker leaves only by taking a blocker off a free card. That card stays and can go
        // once it has no blocker left.
        for (int b = 0; b < n; ++b) {
          if (isFree(b) && state[b].blocker[k - 1] > 0) {
            state[b].blocker[k - 1] = 0;
            gone.set(i);
            progress = true;
            break;
          }
        }
      } else if (!s.IsBlocked()) {
        gone.set(i);
        progress = true;
      }
    }
  }
  return static_cast<int>(gone.count()) == n;
}
