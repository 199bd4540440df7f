/*
 * Offers easing curves as static functions without state, so the caller keeps its own elapsed
 * time, in the same unit as the duration, and asks for the value anew at each step.
 */
#pragma once
// Easing equations: b plus a change c eased over time t of duration d.
class TAnimationCalc {
 public:
  static float EaseLinear(float t, float b, float c, float d);
  static float EaseInQuad(float t, float b, float c, float d);
  static float EaseOutQuad(float t, float b, float c, float d);
  static float EaseInOutQuad(float t, float b, float c, float d);
  static float EaseInCubic(float t, float b, float c, float d);
  static float EaseOutCubic(float t, float b, float c, float d);
  static float EaseInOutCubic(float t, float b, float c, float d);
  static float EaseInQuart(float t, float b, float c, float d);
  static float EaseOutQuart(float t, float b, float c, float d);
  static float EaseInOutQuart(float t, float b, float c, float d);
  // With an overshoot of 1.3.
  static float EaseOutBack(float t, float b, float c, float d);
  static float EaseOutBounce(float t, float b, float c, float d);
  // Forwards unchanged, so both names give the same curve and a change to EaseOutBounce reaches
  // both.
  static float EaseOutBounce1(float t, float b, float c, float d) { return EaseOutBounce(t, b, c, d); }
};
