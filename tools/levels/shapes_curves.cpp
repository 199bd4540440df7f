/*
 * Lays cards along ellipses and spirals around (0, 0), trying a fixed grid of sizes and spacings
 * for each family. A CurvePath yields points with angles, and AddPoints turns them into slots at a
 * given depth, where a higher z lies on top. Arch and Wreath get their card count from curve
 * length and spacing, so they filter by the request afterwards; Spiral places exactly the
 * requested number and drops curves too short for it.
 */
#include <cmath>

#include "curve_path.h"
#include "shapes.h"

namespace shapes {

namespace {

constexpr double kPi = 3.14159265358979323846;

void AddPoints(Layout& layout, const std::vector<PathPoint>& points, int z) {
  for (const PathPoint& p : points) {
    Slot s;
    // std::lround rounds halves away from zero, so mirrored points stay mirrored: 12.5 and -12.5
    // become 13 and -13.
    s.x = static_cast<int>(std::lround(p.x));
    s.y = static_cast<int>(std::lround(p.y));
    s.z = z;
    s.angle = p.angle;
    layout.slots.push_back(s);
  }
}

// The angles are the ellipse's parameter in degrees. Y grows downwards on the table, so the minus
// sign puts 90 degrees at the top.
CurvePath Ellipse(double a, double b, double fromDeg, double toDeg) {
  return CurvePath(
      [a, b](double t, double& x, double& y) {
        x = a * std::cos(t);
        y = -b * std::sin(t);
      },
      fromDeg * kPi / 180.0, toDeg * kPi / 180.0);
}

// Rounds to the nearest count, so the real spacing only comes close to the pitch: a length of 900
// at pitch 84 is 10.7 and gives 11.
int CardsAlong(double length, double pitch) { return static_cast<int>(std::lround(length / pitch)); }

}  // namespace

// Concentric rainbow arcs; the inner arcs lie on the outer ones, so the feet of the innermost
// arc make the free front row.
std::vector<Layout> Arch(const ShapeRequest& request) {
  std::vector<Layout> out;
  for (int arcs = 2; arcs <= 4; ++arcs)
    for (double radius : {290.0, 320.0, 350.0, 380.0})
      for (double stretch : {1.0, 1.25, 1.45})
        for (double foot : {12.0, 24.0})
          for (double pitch : {84.0, 96.0}) {
            Layout layout;
            layout.shape = "arch";
            for (int k = 0; k < arcs; ++k) {
              const double r = radius - 78.0 * k;
              // Drops arcs that would be too tight: radius 290 with four arcs gives 290, 212, 134
              // and 56, so three remain.
              if (r < 90.0) break;
              CurvePath arc = Ellipse(r * stretch, r, foot, 180.0 - foot);
              // An open arc needs one card more than it has gaps, which the closed rings of Wreath
              // do not. The outermost arc gets depth 1 and each inner one lies a level higher.
              AddPoints(layout, arc.Even(CardsAlong(arc.Length(), pitch) + 1, false), k + 1);
            }
            if (request.Accepts(layout.Cards())) out.push_back(std::move(layout));
          }
  return out;
}

// Rings of a holiday wreath; the outer ring lies on top, an optional bow card sinks below.
std::vector<Layout> Wreath(const ShapeRequest& request) {
  std::vector<Layout> out;
  for (int rings = 2; rings <= 3; ++rings)
    for (double a : {330.0, 380.0, 420.0})
      for (double b : {165.0, 185.0})
        for (double pitch : {86.0, 100.0})
          for (int bow = 0; bow <= 1; ++bow) {
            Layout layout;
            layout.shape = "wreath";
            for (int k = 0; k < rings; ++k) {
              const double ra = a - 105.0 * k, rb = b - 72.0 * k;
              // A third ring starting from b = 165 would shrink to 21 and is left out, while 185
              // leaves 41 and stays.
              if (rb < 40) break;
              CurvePath ring = Ellipse(ra, rb, 90.0, 450.0);
              // Depths fall inwards and stop at 2: three rings get 4, 3 and 2, which keeps depth 1
              // free for the bow card.
              AddPoints(layout, ring.Even(CardsAlong(ring.Length(), pitch), true), rings - k + 1);
            }
            if (bow) AddPoints(layout, {{0.0f, 0.0f, 0}}, 1);
            if (request.Accepts(layout.Cards())) out.push_back(std::move(layout));
          }
  return out;
}

// A spiral wound outwards, dealt in small groups: each group lies on the one before it.
std::vector<Layout> Spiral(const ShapeRequest& request) {
  std::vector<Layout> out;
  for (double grow : {12.0, 15.0, 18.0, 21.0})
    for (double stretch : {1.6, 2.0, 2.4})
      for (double pitch : {56.0, 62.0, 74.0})
        for (int group = 2; group <= 3; ++group) {
          const double start = 40.0;
          CurvePath path(
              [=](double t, double& x, double& y) {
                double r = start + grow * t;
                x = stretch * r * std::cos(t);
                y = -r * std::sin(t);
              },
              0.0, 7.0 * kPi);
          const int n = request.targetCards;
          std::vector<double> d;
          // Distances along the curve, with the first card one pitch in and the last at n times
          // the pitch.
          for (int i = 0; i < n; ++i) d.push_back(pitch * i + pitch);
          if (d.back() > path.Length()) continue;
          Layout layout;
          layout.shape = "spiral";
          std::vector<PathPoint> points = path.At(d);
          // Integer division forms the groups: with group 3, cards 0 to 2 get depth 1 and cards 3
          // to 5 get depth 2.
          for (int i = 0; i < n; ++i) AddPoints(layout, {points[i]}, 1 + i / group);
          out.push_back(std::move(layout));
        }
  return out;
}

}  // namespace shapes
