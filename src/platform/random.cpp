#include "platform/random.h"

#include <chrono>

namespace {

// PCG32 (XSH RR): 64-bit LCG state with a permuted 32-bit output. One fixed stream; only
// the seed changes, so a seed alone reproduces a sequence.
struct Pcg32 {
  static constexpr uint64_t kMultiplier = 6364136223846793005ULL;
  static constexpr uint64_t kIncrement = 1442695040888963407ULL;
  uint64_t state = 0;

  explicit Pcg32(uint64_t seed) { Seed(seed); }

  void Seed(uint64_t seed) {
    state = 0;
    Next();
    state += seed;
    Next();
  }

  uint32_t Next() {
    const uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rot = static_cast<uint32_t>(old >> 59);
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
  }
};

// Fixed start-up seeds keep runs without explicit seeding reproducible; the game seeds
// both from the clock.
constexpr uint64_t kDefaultEngineSeed = 0x853C49E6748FEA9BULL;
constexpr uint32_t kDefaultCSeed = 1;  // the C library's seed before any srand

// The scenery's stream starts apart from the engine's for the same seed.
constexpr uint64_t kSceneryOffset = 0x5DEECE66DULL;

Pcg32 engine(kDefaultEngineSeed);
Pcg32 scenery(kDefaultEngineSeed ^ kSceneryOffset);
uint32_t cNext = kDefaultCSeed;

int IntFrom(Pcg32& stream, int a, int b) {
  const int64_t lo = a < b ? a : b;
  const int64_t hi = a < b ? b : a;
  const auto span = static_cast<uint64_t>(hi - lo + 1);  // up to 2^32
  // floor(u * span) with u = bits / 2^32, computed exactly in integers.
  const uint64_t offset = (static_cast<uint64_t>(stream.Next()) * span) >> 32;
  return static_cast<int>(lo + static_cast<int64_t>(offset));
}

double DoubleFrom(Pcg32& stream, double a, double b) {
  const double u = stream.Next() / 4294967296.0;
  return a + (b - a) * u;
}

}  // namespace

void SeedEngineRandom(uint64_t seed) {
  engine.Seed(seed);
  scenery.Seed(seed ^ kSceneryOffset);
}

int RandomInt(int a, int b) { return IntFrom(engine, a, b); }
double RandomDouble(double a, double b) { return DoubleFrom(engine, a, b); }
float RandomFloat(double a, double b) { return static_cast<float>(RandomDouble(a, b)); }

int SceneryRandomInt(int a, int b) { return IntFrom(scenery, a, b); }
float SceneryRandomFloat(double a, double b) { return static_cast<float>(DoubleFrom(scenery, a, b)); }

void SeedCRandom(uint32_t seed) { cNext = seed; }

int CRand() {
  cNext = cNext * 1103515245u + 12345u;
  return static_cast<int>((cNext / 65536u) % 32768u);
}

int RandRange(int min, int max) {
  // Reversed bounds would divide by zero or a negative range; treat them as the same range.
  if (max < min) return RandRange(max, min);
  const int64_t span = static_cast<int64_t>(max) - min + 1;
  return static_cast<int>(min + CRand() % span);
}

void SeedRandomFromClock() {
  using namespace std::chrono;
  const auto ms = static_cast<uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
  SeedEngineRandom(ms);
  SeedCRandom(static_cast<uint32_t>(ms));
}
