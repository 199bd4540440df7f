#pragma once
// Every generated sound draws from its own seeded stream, so a rebuild writes the same bytes.
#include <cstdint>

class Prng {
public:
    explicit Prng(uint64_t seed) : state_(seed) {}

    uint64_t next();
    // [0, 1)
    float uniform();
    // [-1, 1)
    float bipolar();
    float range(float lo, float hi);
    // 0 .. n-1
    int below(int n);

private:
    uint64_t state_;
};
