/*
 * Stateless helpers for easing, rectangle overlap, trigonometry in degrees and tolerant float
 * comparison. The three eased blends share one cubic curve and differ only in how they bend its
 * result.
 */
#include "platform/maths.h"

#include <cmath>
#include <numbers>

namespace {
float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }
float Lerp(float a, float b, float s) { return a + (b - a) * s; }
}  // namespace

float SmoothLerp(float a, float b, float t) { return Lerp(a, b, SmoothStep(t)); }

float SmoothLerpIn(float a, float b, float t) {
  const float s = SmoothStep(t);
  // Squaring holds the start back: at t = 0.5 the curve gives 0.5, its square 0.25, so a blend
  // from 0 to 100 stands at 25.
  return Lerp(a, b, s * s);
}

float SmoothLerpOut(float a, float b, float t) {
  const float rest = 1.0f - SmoothStep(t);
  // The mirror image, fast at first: the same t gives 75.
  return Lerp(a, b, 1.0f - rest * rest);
}

int RectsOverlap(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
  const bool apart = x1 > x2 + w2 || x1 + w1 < x2 || y1 > y2 + h2 || y1 + h1 < y2;
  return apart ? 0 : 1;
}

double SinDeg(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }
double CosDeg(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

int FloatsEqual(float a, float b, float epsilon) { return std::fabs(a - b) <= epsilon ? 1 : 0; }
