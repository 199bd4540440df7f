/*
 * Turns a 64-bit state into repeatable numbers: Next() moves the state on once per call and the
 * other draws reduce one such result, so an added or dropped call shifts all later draws.
 */
#include "common/seeded_random.h"

uint64_t SeededRandom::HashName(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

uint64_t SeededRandom::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double SeededRandom::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

int SeededRandom::Int(int lo, int hi) {
  // An empty range returns before Next(), so it leaves the stream where it was.
  if (hi < lo) return lo;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  return lo + static_cast<int>(Next() % span);
}

float SeededRandom::UnitFloat() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }

int SeededRandom::Below(int n) { return static_cast<int>((Next() >> 33) % static_cast<uint64_t>(n)); }
