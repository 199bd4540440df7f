/*
 * Applies clip operations to both sides and keeps their lengths equal.
 */
#include "stereo_clip.h"

#include <algorithm>
#include <cmath>

void StereoClip::resize(size_t count) {
  left.resize(count);
  right.resize(count);
}

void StereoClip::mixPanned(const Clip& mono, double atSeconds, float gain, float pan) {
  // Maps pan to a quarter circle: the centre gives each side gain 1, and hard left gives about
  // 1.41 and 0.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
  left.mix(mono, atSeconds, gain * std::cos(angle) * 1.41421356f);
  right.mix(mono, atSeconds, gain * std::sin(angle) * 1.41421356f);
  resize(std::max(left.size(), right.size()));
}

void StereoClip::scale(float gain) {
  left.scale(gain);
  right.scale(gain);
}
