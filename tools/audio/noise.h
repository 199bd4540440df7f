#pragma once
// White noise for swishes, rattles and breath.
#include "common/seeded_random.h"

class Noise {
 public:
  explicit Noise(uint64_t seed) : prng_(seed) {}

  float white() { return prng_.Bipolar(); }

 private:
  SeededRandom prng_;
};
