#pragma once
// A plane curve sampled densely, for placing cards at chosen distances along it, each leaning
// so that its top points a third of the way from straight up to away from the layout centre
// (upside-down turns are folded back, as a card looks the same either way up): the fan of
// turns still draws the figure, and no card turns past 30 degrees, so every rank reads upright.
#include <functional>
#include <vector>

struct PathPoint {
  float x, y;
  int angle;  // degrees, within -30 .. 30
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
  // The card angle that leans towards (dx, dy): the facing turn folded into -90 .. 90 and
  // scaled by kTurnShare.
  static int FacingAngle(double dx, double dy);
  static constexpr double kTurnShare = 1.0 / 3.0;

 private:
  std::vector<double> xs_, ys_, length_;
};
