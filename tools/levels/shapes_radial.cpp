#include <cmath>
#include <cstdlib>

#include "curve_path.h"
#include "shapes.h"

namespace shapes {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A card `r` out from the centre in direction `deg` (0 = right, 90 = up), the ellipse
// stretched sideways by `stretch`, its top pointing outwards.
Slot Radial(double deg, double r, double stretch, int z) {
  const double a = deg * kPi / 180.0;
  const double dx = stretch * std::cos(a), dy = -std::sin(a);
  Slot s;
  s.x = static_cast<int>(std::lround(r * dx));
  s.y = static_cast<int>(std::lround(r * dy));
  s.z = z;
  s.angle = CurvePath::FacingAngle(dx, dy);
  return s;
}

}  // namespace

// Five arms out of a buried centre; the tips lie on top, with optional short rays in the
// valleys between the arms whose outer card lies on top, so the lowest card is free.
std::vector<Layout> Star(const ShapeRequest& request) {
  std::vector<Layout> out;
  for (int arm = 2; arm <= 5; ++arm)
    for (int valleys = 0; valleys <= 2; ++valleys)
      for (double step : {44.0, 50.0, 56.0, 64.0})
        for (double stretch : {1.0, 1.3, 1.6}) {
          Layout layout;
          layout.shape = "star";
          layout.slots.push_back(Radial(90, 0, 1, 1));
          for (int j = 0; j < 5; ++j) {
            const double deg = 90.0 + 72.0 * j;
            for (int i = 0; i < arm; ++i) layout.slots.push_back(Radial(deg, 72.0 + step * i, stretch, 2 + i));
            for (int v = 0; v < valleys; ++v)
              layout.slots.push_back(Radial(deg + 36.0, 72.0 + step * (0.6 + v), stretch, arm + 1 + v));
          }
          if (request.Accepts(layout.Cards())) out.push_back(std::move(layout));
        }
  return out;
}

// Six arms, each ending in a fork whose two cards lie on top of the arm's tip.
std::vector<Layout> Snowflake(const ShapeRequest& request) {
  std::vector<Layout> out;
  for (int arm = 2; arm <= 4; ++arm)
    for (int branches = 0; branches <= 1; ++branches)
      for (double step : {50.0, 58.0, 66.0})
        for (double stretch : {1.3, 1.6, 1.9}) {
          Layout layout;
          layout.shape = "snowflake";
          layout.slots.push_back(Radial(90, 0, 1, 1));
          for (int j = 0; j < 6; ++j) {
            const double deg = 60.0 * j;
            for (int i = 0; i < arm; ++i) layout.slots.push_back(Radial(deg, 70.0 + step * i, stretch, 2 + i));
            if (!branches) continue;
            for (double side : {-12.0, 12.0})
              layout.slots.push_back(Radial(deg + side, 70.0 + step * (arm - 0.4), stretch, arm + 2));
          }
          if (request.Accepts(layout.Cards())) out.push_back(std::move(layout));
        }
  return out;
}

// A row of roots with columns hanging from it; only the tips are free at the deal.
std::vector<Layout> Icicles(const ShapeRequest& request) {
  std::vector<Layout> out;
  enum Profile { kPoint, kSaw, kFlat, kRamp };
  for (int columns = 5; columns <= 9; ++columns)
    for (int longest = 2; longest <= 5; ++longest)
      for (Profile profile : {kPoint, kSaw, kFlat, kRamp})
        for (int pitch : {100, 110})
          for (int drop : {44, 52}) {
            Layout layout;
            layout.shape = "icicles";
            const double mid = (columns - 1) / 2.0;
            for (int c = 0; c < columns; ++c) {
              int length = longest;
              if (profile == kPoint)
                length = 1 + static_cast<int>(std::lround((longest - 1) * (1.0 - std::fabs(c - mid) / mid)));
              if (profile == kSaw && c % 2) length = longest > 2 ? longest - 2 : 1;
              if (profile == kRamp) length = 1 + static_cast<int>(std::lround((longest - 1) * c / (columns - 1.0)));
              const int x = static_cast<int>(std::lround((c - mid) * pitch));
              for (int j = 0; j <= length; ++j) {
                Slot s;
                s.x = x;
                s.y = j * drop;
                s.z = 1 + j;
                layout.slots.push_back(s);
              }
            }
            if (request.Accepts(layout.Cards())) out.push_back(std::move(layout));
          }
  return out;
}

}  // namespace shapes
