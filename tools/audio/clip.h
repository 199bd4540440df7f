#pragma once
// A mono stretch of samples at the one rate every generated file uses.
#include <cstddef>
#include <vector>

class Clip {
 public:
  static constexpr int kRate = 44100;

  Clip() = default;
  explicit Clip(double seconds);

  static size_t toSamples(double seconds);

  size_t size() const { return samples_.size(); }
  double seconds() const { return static_cast<double>(samples_.size()) / kRate; }
  float& operator[](size_t i) { return samples_[i]; }
  float operator[](size_t i) const { return samples_[i]; }

  // Grows with silence; never shrinks.
  void ensure(size_t count);
  void resize(size_t count) { samples_.resize(count, 0.0f); }
  // Adds another clip starting at a time, growing as needed.
  void mix(const Clip& other, double atSeconds, float gain);

  float peak() const;
  void scale(float gain);
  void fadeIn(double seconds);
  void fadeOut(double seconds);
  // Cuts the tail once it stays below the threshold, keeping a short fade so the end is silent.
  void trimTail(float threshold);

 private:
  std::vector<float> samples_;
};
