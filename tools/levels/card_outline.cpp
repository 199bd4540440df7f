/*
 * Tests two turned card outlines for contact with separating axes. The constructor turns the
 * corners about the card centre and stores each edge's unit normal; the position is kept apart, so
 * both tests shift one projection by the offset between the centres. Collides() answers yes or no,
 * while Separation() measures the gap or overlap. Both try the edges of both outlines, since
 * either may own the axis that parts them, which is enough only for convex outlines.
 */
#include "card_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "table_area.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr float kW2 = table_area::kCardHalfW;
constexpr float kH2 = table_area::kCardHalfH;

struct Interval {
  float lo, hi;
};

// The result is relative to the outline's own centre and scaled by the length of (ax, ay). The
// count keeps the unused array entries of a four-corner outline out.
Interval Project(const std::array<float, CardOutline::kCorners>& xs, const std::array<float, CardOutline::kCorners>& ys,
                 int count, float ax, float ay) {
  Interval r{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  for (int i = 0; i < count; ++i) {
    float d = xs[i] * ax + ys[i] * ay;
    r.lo = std::min(r.lo, d);
    r.hi = std::max(r.hi, d);
  }
  return r;
}

// The card's corners in card-local coordinates (y down), in the order the card builds them.
constexpr CardOutline::Corner kCardCorners[] = {{-kW2 + 8, -kH2 + 2}, {kW2 - 8, -kH2 + 2}, {kW2 - 1, -kH2 + 8},
                                                {kW2 - 1, kH2 - 8},   {kW2 - 8, kH2 - 1},  {-kW2 + 8, kH2 - 1},
                                                {-kW2 + 2, kH2 - 8},  {-kW2 + 2, -kH2 + 8}};
// The rank and the small pip under it, as the card art draws them (x 3..22, y 5..43 from the
// face's top left), kept inside the cut corner of the card's own outline.
constexpr CardOutline::Corner kIndexCorners[] = {
    {-kW2 + 4, -kH2 + 6}, {-kW2 + 22, -kH2 + 6}, {-kW2 + 22, -kH2 + 44}, {-kW2 + 4, -kH2 + 44}};

}  // namespace

CardOutline::CardOutline(float x, float y, float angleDegrees) : CardOutline(x, y, angleDegrees, kCardCorners, 8) {}

CardOutline CardOutline::CornerIndex(float x, float y, float angleDegrees) {
  return CardOutline(x, y, angleDegrees, kIndexCorners, 4);
}

// Truncation goes towards zero: 10.9 becomes 10 and -10.9 becomes -10. The corners must be listed
// in order around the outline, at most kCorners of them and no two neighbours equal, since each
// neighbouring pair forms an edge whose length is divided by.
CardOutline::CardOutline(float x, float y, float angleDegrees, const Corner* local, int count)
    : x_(static_cast<float>(static_cast<int>(x))), y_(static_cast<float>(static_cast<int>(y))), count_(count) {
  const double a = angleDegrees * kPi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  for (int i = 0; i < count_; ++i) {
    vx_[i] = static_cast<float>(local[i].x * c - local[i].y * s);
    vy_[i] = static_cast<float>(local[i].x * s + local[i].y * c);
  }
  for (int i = 0; i < count_; ++i) {
    const int j = (i + count_ - 1) % count_;
    float ex = vx_[i] - vx_[j], ey = vy_[i] - vy_[j];
    float len = std::sqrt(ex * ex + ey * ey);
    ax_[i] = -ey / len;
    ay_[i] = ex / len;
  }
}

bool CardOutline::Collides(const CardOutline& other) const {
  const float ox = x_ - other.x_, oy = y_ - other.y_;
  auto separatedOn = [&](const CardOutline& poly, int i, int j) {
    float ex = poly.vx_[i] - poly.vx_[j], ey = poly.vy_[i] - poly.vy_[j];
    // Left unnormalised, as the edge length scales the gap but cannot change its sign.
    float ax = -ey, ay = ex;
    // With both intervals at -10 .. 10, h = 25 shifts the first to 15 .. 35 and leaves a gap of 5,
    // while h = 20 leaves 0, which counts as contact.
    float h = ox * ax + oy * ay;
    Interval a = Project(vx_, vy_, count_, ax, ay);
    Interval b = Project(other.vx_, other.vy_, other.count_, ax, ay);
    float minA = a.lo + h, maxA = a.hi + h;
    return minA - b.hi > 0 || b.lo - maxA > 0;
  };
  for (const CardOutline* poly : {this, &other}) {
    for (int i = 0, j = poly->count_ - 1; i < poly->count_; j = i, ++i) {
      if (separatedOn(*poly, i, j)) return false;
    }
  }
  return true;
}

float CardOutline::Separation(const CardOutline& other) const {
  const float ox = x_ - other.x_, oy = y_ - other.y_;
  float best = std::numeric_limits<float>::lowest();
  for (const CardOutline* poly : {this, &other}) {
    for (int i = 0; i < poly->count_; ++i) {
      const float ax = poly->ax_[i], ay = poly->ay_[i];
      float h = ox * ax + oy * ay;
      Interval a = Project(vx_, vy_, count_, ax, ay);
      Interval b = Project(other.vx_, other.vy_, other.count_, ax, ay);
      // The two terms are the gaps for this outline lying on either side of the other; overlap on
      // the axis makes both negative.
      best = std::max(best, std::max(a.lo + h - b.hi, b.lo - (a.hi + h)));
    }
  }
  return best;
}

Bounds CardOutline::PictureBounds(float x, float y, float angleDegrees) {
  const double a = angleDegrees * kPi / 180.0;
  // Each half extent adds the shares of both half sides: across, it is kCardHalfW at 0 degrees and
  // kCardHalfH at 90. The position is not truncated here.
  const float ex = static_cast<float>(table_area::kCardHalfW * std::fabs(std::cos(a)) +
                                      table_area::kCardHalfH * std::fabs(std::sin(a)));
  const float ey = static_cast<float>(table_area::kCardHalfW * std::fabs(std::sin(a)) +
                                      table_area::kCardHalfH * std::fabs(std::cos(a)));
  return {x - ex, y - ey, x + ex, y + ey};
}
