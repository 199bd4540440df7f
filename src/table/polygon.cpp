#include "table/polygon.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

#include "platform/draw.h"
#include "platform/maths.h"

namespace {
// (px, py) turned by a degrees; the sums are formed in double and stored as float.
void Turn(float px, float py, float a, float& outX, float& outY) {
  const double c = CosDeg(a), s = SinDeg(a);
  outX = static_cast<float>(px * c - py * s);
  outY = static_cast<float>(px * s + py * c);
}

// The distance from the origin to the farthest corner; not a number when a corner is not.
float Reach(const std::vector<float>& xs, const std::vector<float>& ys) {
  float most = 0;
  for (size_t i = 0; i < xs.size(); ++i) {
    const float r = xs[i] * xs[i] + ys[i] * ys[i];
    if (!(r <= most)) most = r;
    if (std::isnan(most)) break;
  }
  return std::sqrt(most);
}

// An outline's turned corners read in place: the test copies no corner.
struct CornerList {
  const float* x;
  const float* y;
  int n;
};

// The least and most projection of the corners on the (unnormalised) axis: the same float
// sums, in the same order, as TMyVector's IntervalMin and IntervalMax over corner vectors.
void Project(const CornerList& c, float ax, float ay, float& least, float& most) {
  least = most = c.x[0] * ax + c.y[0] * ay;
  for (int i = 0; i < c.n; ++i) {
    const float d = c.x[i] * ax + c.y[i] * ay;
    least = std::min(least, d);
    most = std::max(most, d);
  }
}

// As TMyVector::Intersect: the projections of a, shifted, and of b overlap or touch.
bool Meet(float minA, float maxA, float minB, float maxB) { return !(minA - maxB > 0 || minB - maxA > 0); }
}  // namespace

std::shared_ptr<TPolygon> TPolygon::CreateByVectorList(const std::vector<TMyVector>& corners) {
  auto poly = std::make_shared<TPolygon>();
  for (const TMyVector& c : corners) {
    poly->vx.push_back(c.x);
    poly->vy.push_back(c.y);
    poly->cx.push_back(c.x);
    poly->cy.push_back(c.y);
  }
  poly->vc = static_cast<float>(corners.size());
  poly->ang = 0;
  poly->Measure();
  return poly;
}

std::shared_ptr<TPolygon> TPolygon::CreateCardOutline(int w2, int h2) {
  const float w = static_cast<float>(w2), h = static_cast<float>(h2);
  return CreateByVectorList({
      TMyVector::Create(-w + 8, -h + 2),
      TMyVector::Create(w - 8, -h + 2),
      TMyVector::Create(w - 1, -h + 8),
      TMyVector::Create(w - 1, h - 8),
      TMyVector::Create(w - 8, h - 1),
      TMyVector::Create(-w + 8, h - 1),
      TMyVector::Create(-w + 2, h - 8),
      TMyVector::Create(-w + 2, -h + 8),
  });
}

std::vector<TMyVector> TPolygon::Corners() const {
  const int n = static_cast<int>(vc);
  std::vector<TMyVector> corners;
  for (int i = 0; i < n; ++i) corners.push_back(TMyVector::Create(vx[i], vy[i]));
  return corners;
}

void TPolygon::Render(int r, int g, int b) const {
  SetColor(r, g, b);
  const int n = static_cast<int>(vc);
  for (int i = 0; i < n; ++i) {
    const int next = (i + 1) % n;
    DrawLine(x + vx[i], y + vy[i], x + vx[next], y + vy[next]);
  }
  SetColor(255, 255, 255);
}

void TPolygon::SetPos(int px, int py) {
  x = static_cast<float>(px);
  y = static_cast<float>(py);
}

uint8_t TPolygon::Collide(const TPolygon& other, const TMyVector* offset) const {
  const TMyVector shift = offset ? *offset : TMyVector::Create(x - other.x, y - other.y);
  // An outline without corners covers nothing.
  if (static_cast<int>(vc) <= 0 || static_cast<int>(other.vc) <= 0) return 0;
  const Answer asked{cornerState_, other.cornerState_, std::bit_cast<uint32_t>(shift.x),
                     std::bit_cast<uint32_t>(shift.y), 0};
  Answer& last = other.last_;
  if (last.asker == asked.asker && last.own == asked.own && last.shiftX == asked.shiftX && last.shiftY == asked.shiftY)
    return last.overlap;
  last = asked;
  last.overlap = Test(other, shift);
  return last.overlap;
}

uint8_t TPolygon::Test(const TPolygon& other, const TMyVector& shift) const {
  const CornerList a{vx.data(), vy.data(), static_cast<int>(vc)};
  const CornerList b{other.vx.data(), other.vy.data(), static_cast<int>(other.vc)};
  // Most outlines tested are nowhere near each other: when the circles about the two origins
  // that hold every corner are more than a pixel apart, no edge test could find an overlap.
  const float distance2 = shift.x * shift.x + shift.y * shift.y;
  const float reach = reach_ + other.reach_ + 1.0f;
  if (std::isfinite(distance2) && distance2 > reach * reach) return 0;
  // The separating-axis test on every edge normal of both, this outline's projections shifted.
  float least, most;
  for (const EdgeAxis& axis : axes_) {
    const float moved = shift.x * axis.x + shift.y * axis.y;
    Project(b, axis.x, axis.y, least, most);
    if (!Meet(axis.least + moved, axis.most + moved, least, most)) return 0;
  }
  for (const EdgeAxis& axis : other.axes_) {
    const float moved = shift.x * axis.x + shift.y * axis.y;
    Project(a, axis.x, axis.y, least, most);
    if (!Meet(least + moved, most + moved, axis.least, axis.most)) return 0;
  }
  return 1;
}

void TPolygon::Rotate(float a) {
  for (size_t i = 0; i < vx.size(); ++i) Turn(vx[i], vy[i], a, vx[i], vy[i]);
  Measure();
}

void TPolygon::SetAngle(float a) {
  ang = a;
  for (size_t i = 0; i < cx.size(); ++i) Turn(cx[i], cy[i], a, vx[i], vy[i]);
  Measure();
}

void TPolygon::Measure() {
  static std::atomic<uint64_t> states{0};
  cornerState_ = ++states;
  reach_ = Reach(vx, vy);
  axes_.clear();
  const CornerList own{vx.data(), vy.data(), static_cast<int>(vc)};
  for (int i = 0, j = own.n - 1; i < own.n; j = i, ++i) {
    // The normal of the edge from the previous corner to this one.
    EdgeAxis axis{-(own.y[i] - own.y[j]), own.x[i] - own.x[j], 0, 0};
    Project(own, axis.x, axis.y, axis.least, axis.most);
    axes_.push_back(axis);
  }
}
