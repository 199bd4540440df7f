/*
 * Turns a note's age into a level: `at` follows `held` until the gate, then fades from wherever
 * `held` had got to, while `ringDown` needs no gate.
 */
#include "envelope.h"

#include <cmath>

namespace {
float smoothStep(double x) { return static_cast<float>(x * x * (3.0 - 2.0 * x)); }
}  // namespace

float Adsr::held(double t) const {
  if (t < attack_) return smoothStep(t / attack_);
  if (t < attack_ + decay_) return 1.0f - (1.0f - sustain_) * smoothStep((t - attack_) / decay_);
  return sustain_;
}

float Adsr::at(double t, double gate) const {
  if (t < 0.0) return 0.0f;
  if (t < gate) return held(t);
  const double r = (t - gate) / release_;
  if (r >= 1.0) return 0.0f;
  // Let go halfway through its attack, a note falls from smoothStep(0.5) = 0.5, not from the
  // sustain level.
  return held(gate) * (1.0f - smoothStep(r));
}

float ringDown(double t, double t60) { return static_cast<float>(std::exp(-6.907755 * t / t60)); }
