/*
 * Computes eased values from t / d, the share of the duration that has passed. Every curve gives b
 * at t = 0 and b + c at t = d, apart from float rounding. The "In" curves start slowly, the "Out"
 * curves end slowly, and the "InOut" ones join two halves at d / 2. Neither t nor d is checked: d
 * must not be 0, and a t beyond d is not held at the end value.
 */
#include "minigames/animation_calc.h"

float TAnimationCalc::EaseLinear(float t, float b, float c, float d) { return c * t / d + b; }

float TAnimationCalc::EaseInQuad(float t, float b, float c, float d) {
  const float u = t / d;
  return c * u * u + b;
}

float TAnimationCalc::EaseOutQuad(float t, float b, float c, float d) {
  const float u = t / d;
  return -c * u * (u - 2) + b;
}

float TAnimationCalc::EaseInOutQuad(float t, float b, float c, float d) {
  float u = t / (d / 2);
  if (u < 1) return c / 2 * u * u + b;
  u -= 1;
  return -c / 2 * (u * (u - 2) - 1) + b;
}

float TAnimationCalc::EaseInCubic(float t, float b, float c, float d) {
  const float u = t / d;
  return c * u * u * u + b;
}

float TAnimationCalc::EaseOutCubic(float t, float b, float c, float d) {
  const float u = t / d - 1;
  return c * (u * u * u + 1) + b;
}

float TAnimationCalc::EaseInOutCubic(float t, float b, float c, float d) {
  float u = t / (d / 2);
  if (u < 1) return c / 2 * u * u * u + b;
  u -= 2;
  return c / 2 * (u * u * u + 2) + b;
}

float TAnimationCalc::EaseInQuart(float t, float b, float c, float d) {
  const float u = t / d;
  return c * u * u * u * u + b;
}

float TAnimationCalc::EaseOutQuart(float t, float b, float c, float d) {
  const float u = t / d - 1;
  return -c * (u * u * u * u - 1) + b;
}

float TAnimationCalc::EaseInOutQuart(float t, float b, float c, float d) {
  float u = t / (d / 2);
  if (u < 1) return c / 2 * u * u * u * u + b;
  u -= 2;
  return -c / 2 * (u * u * u * u - 2) + b;
}

float TAnimationCalc::EaseOutBack(float t, float b, float c, float d) {
  const float s = 1.3f;
  const float u = t / d - 1;
  // The curve passes its target and comes back: with b = 0 and c = 100 it peaks near 106 at about
  // 0.62 of d.
  return c * (u * u * ((s + 1) * u + s) + 1) + b;
}

// Four arcs of one parabola, each shifted along u. The first reaches the target at u = 1 / 2.75;
// the later ones dip to 0.75, 0.9375 and 0.984375 of c and return to c at their ends.
float TAnimationCalc::EaseOutBounce(float t, float b, float c, float d) {
  float u = t / d;
  if (u < 1 / 2.75f) return c * (7.5625f * u * u) + b;
  if (u < 2 / 2.75f) {
    u -= 1.5f / 2.75f;
    return c * (7.5625f * u * u + 0.75f) + b;
  }
  if (u < 2.5f / 2.75f) {
    u -= 2.25f / 2.75f;
    return c * (7.5625f * u * u + 0.9375f) + b;
  }
  u -= 2.625f / 2.75f;
  return c * (7.5625f * u * u + 0.984375f) + b;
}
