/*
 * Plain float arithmetic on 2-D vectors, and on top of it the overlap test of two corner lists
 * along one axis. Intersect projects both lists through IntervalMin and IntervalMax, which rest on
 * Dot. The methods ending in Eq change the vector in place, while their counterparts return a new
 * one.
 */
#include "table/my_vector.h"

#include <algorithm>
#include <cmath>

TMyVector TMyVector::Create(float x, float y) {
  TMyVector v;
  v.x = x;
  v.y = y;
  return v;
}

void TMyVector::DivEq(float f) {
  x /= f;
  y /= f;
}

void TMyVector::MulEq(float f) {
  x *= f;
  y *= f;
}

void TMyVector::AddEq(const TMyVector& v) {
  x += v.x;
  y += v.y;
}

void TMyVector::MinEq(const TMyVector& v) {
  x -= v.x;
  y -= v.y;
}

float TMyVector::CrossProduct(const TMyVector& v) const { return x * v.y - y * v.x; }
float TMyVector::Dot(const TMyVector& v) const { return x * v.x + y * v.y; }
TMyVector TMyVector::Mul(float f) const { return Create(x * f, y * f); }
TMyVector TMyVector::Div(float f) const { return Create(x / f, y / f); }
TMyVector TMyVector::Add(const TMyVector& v) const { return Create(x + v.x, y + v.y); }
TMyVector TMyVector::Sub(const TMyVector& v) const { return Create(x - v.x, y - v.y); }
float TMyVector::Leng() const { return std::sqrt(x * x + y * y); }

float TMyVector::IntervalMin(const std::vector<TMyVector>& corners, const TMyVector& axis) {
  // Starting from the first corner rather than 0 matters when no projection reaches 0: 3 and 5
  // must give 3. An empty list gives 0.
  float least = corners.empty() ? 0.0f : corners.front().Dot(axis);
  for (const TMyVector& c : corners) least = std::min(least, c.Dot(axis));
  return least;
}

float TMyVector::IntervalMax(const std::vector<TMyVector>& corners, const TMyVector& axis) {
  float most = corners.empty() ? 0.0f : corners.front().Dot(axis);
  for (const TMyVector& c : corners) most = std::max(most, c.Dot(axis));
  return most;
}

int TMyVector::Intersect(const std::vector<TMyVector>& a, const std::vector<TMyVector>& b, const TMyVector& axis,
                         const TMyVector& offset) {
  const float shift = offset.Dot(axis);
  const float minA = IntervalMin(a, axis) + shift;
  const float maxA = IntervalMax(a, axis) + shift;
  const float minB = IntervalMin(b, axis);
  const float maxB = IntervalMax(b, axis);
  // The strict comparison lets touching intervals overlap: a at 0..2 shifted by 3 is 3..5, which
  // meets b at 0..3 with a gap of 0 and gives 1; shifted by 4 the gap is 1 and the answer 0. An
  // unnormalised axis scales both intervals alike, so the gap's sign holds.
  if (minA - maxB > 0 || minB - maxA > 0) return 0;
  return 1;
}
