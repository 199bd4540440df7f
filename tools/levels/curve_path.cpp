/*
 * Samples a curve into points with a running length, so that a distance can be turned back into a
 * position by searching the lengths. Even() chooses the distances and At() places the points, each
 * with its lean from FacingAngle().
 */
#include "curve_path.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSamples = 1500;
constexpr double kPi = 3.14159265358979323846;

}  // namespace

int CurvePath::FacingAngle(double dx, double dy) {
  // Up is 0 because y points down. Straight right gives 90 and ends at 30; (1, 1) gives 135, folds
  // to -45 and ends at -15.
  double a = std::atan2(dx, -dy) * 180.0 / kPi;
  if (a > 90) a -= 180;
  if (a < -90) a += 180;
  return static_cast<int>(std::lround(a * kTurnShare));
}

CurvePath::CurvePath(const Curve& curve, double t0, double t1) {
  xs_.resize(kSamples + 1);
  ys_.resize(kSamples + 1);
  length_.assign(kSamples + 1, 0.0);
  for (int i = 0; i <= kSamples; ++i) {
    curve(t0 + (t1 - t0) * i / kSamples, xs_[i], ys_[i]);
    if (i > 0) {
      const double dx = xs_[i] - xs_[i - 1], dy = ys_[i] - ys_[i - 1];
      length_[i] = length_[i - 1] + std::sqrt(dx * dx + dy * dy);
    }
  }
}

std::vector<PathPoint> CurvePath::At(const std::vector<double>& distances) const {
  std::vector<PathPoint> out;
  for (double d : distances) {
    d = std::clamp(d, 0.0, Length());
    int i = static_cast<int>(std::lower_bound(length_.begin(), length_.end(), d) - length_.begin());
    // Distance 0 finds entry 0, which has no segment before it, so the index is raised to 1.
    i = std::clamp(i, 1, kSamples);
    double seg = length_[i] - length_[i - 1];
    double f = seg > 0 ? (d - length_[i - 1]) / seg : 0.0;
    double x = xs_[i - 1] + (xs_[i] - xs_[i - 1]) * f;
    double y = ys_[i - 1] + (ys_[i] - ys_[i - 1]) * f;
    // The normal of the tangent that points away from the centre.
    double nx = ys_[i] - ys_[i - 1], ny = -(xs_[i] - xs_[i - 1]);
    if (nx * x + ny * y < 0) nx = -nx, ny = -ny;
    out.push_back({static_cast<float>(x), static_cast<float>(y), FacingAngle(nx, ny)});
  }
  return out;
}

std::vector<PathPoint> CurvePath::Even(int count, bool closed) const {
  std::vector<double> d;
  // Four closed points sit at 0, 1/4, 1/2 and 3/4 of the length, four open ones at 0, 1/3, 2/3 and
  // 1.
  const int gaps = closed ? count : count - 1;
  for (int i = 0; i < count; ++i) d.push_back(gaps > 0 ? Length() * i / gaps : 0.0);
  return At(d);
}
