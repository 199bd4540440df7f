#pragma once
// The one seeded generator of the build-time tools (SplitMix64: small, fast and well mixed
// even from neighbouring seeds). Every picture, sound and layout draws from its own stream,
// so a rebuild writes the same bytes however the work is spread over threads.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}
  // Seeded by the name of what is being made, so adding a picture leaves the others alone.
  explicit SeededRandom(std::string_view name) : state_(HashName(name)) {}

  // FNV-1a.
  static uint64_t HashName(std::string_view text);

  uint64_t Next();
  // In [0, 1), from the top 53 bits.
  double Unit();
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  bool Chance(double p) { return Unit() < p; }
  // Both ends included; lo when hi < lo.
  int Int(int lo, int hi);
  // In [0, 1) as a 32-bit float, from the top 24 bits, for the sample-level synthesis.
  float UnitFloat();
  float RangeFloat(float lo, float hi) { return lo + (hi - lo) * UnitFloat(); }
  // In [-1, 1).
  float Bipolar() { return UnitFloat() * 2.0f - 1.0f; }
  // 0 .. n - 1 from the high bits; the synthesised melodies were voiced on this draw.
  int Below(int n);

  // Fisher-Yates over any vector.
  template <typename T>
  void Shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) {
      const int j = Int(0, i);
      std::swap(v[i], v[j]);
    }
  }

 private:
  uint64_t state_;
};
