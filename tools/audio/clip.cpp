/*
 * Stores and edits a run of mono samples. Times in seconds go through toSamples, so positions
 * round the same way everywhere, and mixing past the end lengthens the clip with silence first.
 */
#include "clip.h"

#include <algorithm>
#include <cmath>

Clip::Clip(double seconds) : samples_(toSamples(seconds), 0.0f) {}

size_t Clip::toSamples(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<size_t>(std::llround(seconds * kRate));
}

void Clip::ensure(size_t count) {
  if (samples_.size() < count) samples_.resize(count, 0.0f);
}

void Clip::mix(const Clip& other, double atSeconds, float gain) {
  const size_t start = toSamples(atSeconds);
  ensure(start + other.size());
  for (size_t i = 0; i < other.size(); ++i) samples_[start + i] += other[i] * gain;
}

float Clip::peak() const {
  float p = 0.0f;
  for (float s : samples_) p = std::max(p, std::fabs(s));
  return p;
}

void Clip::scale(float gain) {
  for (float& s : samples_) s *= gain;
}

void Clip::fadeIn(double seconds) {
  const size_t n = std::min(toSamples(seconds), samples_.size());
  for (size_t i = 0; i < n; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(n);
    samples_[i] *= x * x;
  }
}

void Clip::fadeOut(double seconds) {
  const size_t n = std::min(toSamples(seconds), samples_.size());
  const size_t first = samples_.size() - n;
  for (size_t i = 0; i < n; ++i) {
    // Counting from i + 1 makes the last sample exactly zero: over four samples the gains are
    // 0.5625, 0.25, 0.0625 and 0.
    const float x = 1.0f - static_cast<float>(i + 1) / static_cast<float>(n);
    samples_[first + i] *= x * x;
  }
}

void Clip::trimTail(float threshold) {
  size_t last = samples_.size();
  while (last > 0 && std::fabs(samples_[last - 1]) < threshold) --last;
  // Keeps 441 samples after the last loud one where the clip has them, so the fade below falls on
  // the quiet part.
  const size_t keep = std::min(samples_.size(), last + toSamples(0.01));
  samples_.resize(keep);
  fadeOut(0.01);
}
