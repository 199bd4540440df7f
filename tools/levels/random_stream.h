#pragma once
// The generator's own fixed-seed random numbers (SplitMix64), so that every build writes the
// same layouts whatever the platform's generators are doing.
#include <cstdint>
#include <vector>

class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // Both ends included.
  int Int(int lo, int hi);
  // In [0, 1).
  double Unit();
  // Fisher-Yates over any vector.
  template <typename T>
  void Shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) {
      int j = Int(0, i);
      std::swap(v[i], v[j]);
    }
  }

 private:
  uint64_t state_;
};
