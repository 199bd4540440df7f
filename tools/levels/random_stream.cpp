/*
 * Advances a 64-bit counter by a fixed step and scrambles a copy, so the seed alone decides the
 * sequence.
 */
#include "random_stream.h"

uint64_t RandomStream::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int RandomStream::Int(int lo, int hi) {
  if (hi < lo) return lo;
  uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
  return lo + static_cast<int>(Next() % span);
}

// Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
double RandomStream::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
