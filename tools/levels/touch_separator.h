#pragma once
// Curves and tilts can leave two cards of different depth just touching, where a rounding
// difference in the game would decide whether one covers the other. This nudges such pairs
// apart a few pixels at a time until every pair is clearly apart or clearly overlapping.
#include "layout.h"

class TouchSeparator {
 public:
  // False when near-touching pairs are still left after a few rounds of nudging.
  static bool Separate(Layout& layout);
};
