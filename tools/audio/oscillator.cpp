/*
 * Produces one sample per call and advances the phase afterwards, so the first sample belongs to
 * the starting phase.
 */
#include "oscillator.h"

#include <cmath>

#include "clip.h"

namespace {
constexpr double kTwoPi = 6.283185307179586;

// Smooths the saw's jump within one step either side of the wrap and is 0 elsewhere. At phase 0 it
// returns -1, which puts the saw at 0, midway through the jump.
double blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

Phasor::Phasor(double hz, double phase)
    : re_(std::cos(phase)),
      im_(std::sin(phase)),
      cosStep_(std::cos(kTwoPi * hz / Clip::kRate)),
      sinStep_(std::sin(kTwoPi * hz / Clip::kRate)) {}

float Phasor::next() {
  const float out = static_cast<float>(im_);
  const double re = re_ * cosStep_ - im_ * sinStep_;
  im_ = re_ * sinStep_ + im_ * cosStep_;
  re_ = re;
  if (++sinceNormalise_ == 1024) {
    // Rounding slowly changes the phasor's length, and with it the loudness, so it is pulled back
    // to 1.
    const double k = 1.0 / std::sqrt(re_ * re_ + im_ * im_);
    re_ *= k;
    im_ *= k;
    sinceNormalise_ = 0;
  }
  return out;
}

float SweepSine::next(double hz) {
  const float out = static_cast<float>(std::sin(kTwoPi * phase_));
  phase_ += hz / Clip::kRate;
  phase_ -= std::floor(phase_);
  return out;
}

float BlepSaw::next(double hz) {
  const double dt = hz / Clip::kRate;
  const double out = 2.0 * phase_ - 1.0 - blep(phase_, dt);
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return static_cast<float>(out);
}

double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
