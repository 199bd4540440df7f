/*
 * Derives floats and bounded integers from one 64-bit generator.
 */
#include "prng.h"

// SplitMix64: tiny, fast and well mixed even from neighbouring seeds.
uint64_t Prng::next() {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 24 bits fit a float exactly, so the largest result stays below 1.
float Prng::uniform() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }

float Prng::bipolar() { return uniform() * 2.0f - 1.0f; }

float Prng::range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

// n must be above zero.
int Prng::below(int n) { return static_cast<int>((next() >> 33) % static_cast<uint64_t>(n)); }
