#pragma once
// A plane curve sampled densely, for placing cards at chosen distances along it, each turned
// so that its top points away from the layout centre (upside-down turns are folded back, as a
// card looks the same either way up).
#include <functional>
#include <vector>

struct PathPoint {
  float x, y;
  int angle;  // degrees, within -90 .. 90
};

class CurvePath {
 public:
  using Curve = std::function<void(double t, double& x, double& y)>;

  CurvePath(const Curve& curve, double t0, double t1);

  double Length() const { return length_.back(); }
  // Points at the given distances from the start (clamped to the curve).
  std::vector<PathPoint> At(const std::vector<double>& distances) const;
  // `count` points evenly spread; a closed curve does not repeat its start at the end.
  std::vector<PathPoint> Even(int count, bool closed) const;
  // The card angle whose top points along (dx, dy), folded into -90 .. 90.
  static int FacingAngle(double dx, double dy);

 private:
  std::vector<double> xs_, ys_, length_;
};
