#pragma once
// What a round asks of a shape family: about this many cards.

struct ShapeRequest {
  int targetCards = 28;
  // Variants further than this from the target are not offered.
  int tolerance = 5;

  bool Accepts(int cards) const { return cards >= targetCards - tolerance && cards <= targetCards + tolerance; }
};
