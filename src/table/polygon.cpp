#include "table/polygon.h"

#include <algorithm>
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
float Reach(const std::vector<TMyVector>& corners) {
  float most = 0;
  for (const TMyVector& c : corners) {
    const float r = c.x * c.x + c.y * c.y;
    if (!(r <= most)) most = r;
    if (std::isnan(most)) break;
  }
  return std::sqrt(most);
}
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
  std::vector<TMyVector> corners;
  CornersInto(corners);
  return corners;
}

void TPolygon::CornersInto(std::vector<TMyVector>& corners) const {
  const int n = static_cast<int>(vc);
  corners.clear();
  corners.reserve(static_cast<size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) corners.push_back(TMyVector::Create(vx[i], vy[i]));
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

bool TPolygon::NoEdgeSeparates(const std::vector<TMyVector>& edges, const std::vector<TMyVector>& a,
                               const std::vector<TMyVector>& b, const TMyVector& offset) {
  const size_t n = edges.size();
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const TMyVector edge = edges[i].Sub(edges[j]);
    if (!TMyVector::Intersect(a, b, TMyVector::Create(-edge.y, edge.x), offset)) return false;
  }
  return true;
}

uint8_t TPolygon::Collide(const TPolygon& other, const TMyVector* offset) const {
  const TMyVector shift = offset ? *offset : TMyVector::Create(x - other.x, y - other.y);
  // The table tests every card's outline against its neighbours on every tick: the corners go
  // into buffers kept between calls rather than into fresh vectors each time.
  thread_local std::vector<TMyVector> a, b;
  CornersInto(a);
  other.CornersInto(b);
  // An outline without corners covers nothing.
  if (a.empty() || b.empty()) return 0;
  // Most outlines tested are nowhere near each other: when the circles about the two origins
  // that hold every corner are more than a pixel apart, no edge test could find an overlap.
  const float distance2 = shift.x * shift.x + shift.y * shift.y;
  const float reach = Reach(a) + Reach(b) + 1.0f;
  if (std::isfinite(distance2) && distance2 > reach * reach) return 0;
  return NoEdgeSeparates(a, a, b, shift) && NoEdgeSeparates(b, a, b, shift) ? 1 : 0;
}

void TPolygon::Rotate(float a) {
  for (size_t i = 0; i < vx.size(); ++i) Turn(vx[i], vy[i], a, vx[i], vy[i]);
}

void TPolygon::SetAngle(float a) {
  ang = a;
  for (size_t i = 0; i < cx.size(); ++i) Turn(cx[i], cy[i], a, vx[i], vy[i]);
}
