/*
 * Computes filter coefficients for a corner frequency and applies them one sample at a time. The
 * factories share corner for the trigonometry, and the constructor scales everything by a0.
 * process carries two state values between calls, so each signal needs its own filter and its
 * samples in order.
 */
#include "biquad.h"

#include <algorithm>
#include <cmath>

#include "clip.h"

namespace {
struct Corner {
  double cosw, alpha;
};

Corner corner(double hz, double q) {
  // Clamped between 10 Hz and 19845 Hz, below half the sample rate, which keeps the sine above
  // zero and the filter stable for a positive q.
  const double w = 6.283185307179586 * std::clamp(hz, 10.0, Clip::kRate * 0.45) / Clip::kRate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}
}  // namespace

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowpass(double hz, double q) {
  const Corner c = corner(hz, q);
  return {(1 - c.cosw) / 2, 1 - c.cosw, (1 - c.cosw) / 2, 1 + c.alpha, -2 * c.cosw, 1 - c.alpha};
}

Biquad Biquad::highpass(double hz, double q) {
  const Corner c = corner(hz, q);
  return {(1 + c.cosw) / 2, -(1 + c.cosw), (1 + c.cosw) / 2, 1 + c.alpha, -2 * c.cosw, 1 - c.alpha};
}

Biquad Biquad::bandpass(double hz, double q) {
  const Corner c = corner(hz, q);
  return {c.alpha, 0, -c.alpha, 1 + c.alpha, -2 * c.cosw, 1 - c.alpha};
}

Biquad Biquad::highShelf(double hz, double q, double gainDb) {
  const Corner c = corner(hz, q);
  // The square root of the shelf's gain: 12 dB gives about 2, and the highs rise by its square,
  // about 4.
  const double a = std::pow(10.0, gainDb / 40.0);
  const double s = 2 * std::sqrt(a) * c.alpha;
  return {a * ((a + 1) + (a - 1) * c.cosw + s), -2 * a * ((a - 1) + (a + 1) * c.cosw),
          a * ((a + 1) + (a - 1) * c.cosw - s), (a + 1) - (a - 1) * c.cosw + s,
          2 * ((a - 1) - (a + 1) * c.cosw),     (a + 1) - (a - 1) * c.cosw - s};
}

float Biquad::process(float x) {
  const double y = b0_ * x + z1_;
  // z1_ needs the old z2_, so it is updated first.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

void Biquad::retune(const Biquad& other) {
  b0_ = other.b0_;
  b1_ = other.b1_;
  b2_ = other.b2_;
  a1_ = other.a1_;
  a2_ = other.a2_;
}
