#pragma once
// Whether every card of a layout can leave the table whatever the card values: covers always
// come from above, and every blocker has its own unblocker card that can be reached. Also
// whether picking up an unblocker can ever strand the player: while an item is held nothing
// else can be played or drawn, so a matching blocked card must be clickable whenever its
// unblocker is.
#include <string>

#include "cover_graph.h"
#include "layout.h"

class TableSolvability {
 public:
  // An empty text when the layout is sound, else the first problem found.
  static std::string Problems(const Layout& layout, const CoverGraph& graph);

  // The stranding rule for one blocked card and one unblocker card of the same kind: all that
  // lies above the blocked card lies above the unblocker too, and the blocked card does not.
  static bool SafePair(const CoverGraph& graph, int blocked, int unblocker);

 private:
  static bool ClearsCompletely(const Layout& layout, const CoverGraph& graph);
};
