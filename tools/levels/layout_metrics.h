#pragma once
// The figures a layout is judged by: size, how much of it is dealt face down, how deep it
// is, and whether it lies on the table where cards may go.
#include "cover_graph.h"
#include "layout.h"

struct LayoutMetrics {
  int cards = 0;
  int deckSlots = 0;
  int faceDown = 0;  // covered at the deal and not shown face up by showFace or an unblocker
  int free = 0;      // clickable at the deal
  int maxDepth = 0;
  int hats = 0;
  int blockerFlags = 0;
  int unblockers = 0;
  int showFaces = 0;
  bool inBounds = false;
  bool bottomFree = false;  // the lowest cards on the table are all free at the deal

  float FaceDownShare() const { return cards ? static_cast<float>(faceDown) / cards : 0.0f; }

  static LayoutMetrics Measure(const Layout& layout, const CoverGraph& graph);
};
