#pragma once
// White noise for swishes, rattles and breath.
#include "prng.h"

class Noise {
public:
    explicit Noise(uint64_t seed) : prng_(seed) {}

    float white() { return prng_.bipolar(); }

private:
    Prng prng_;
};
