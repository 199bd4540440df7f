#pragma once
// A 2-D vector of the collision outlines, with the projection helpers of the separating-axis
// test. Nothing here normalises or takes a square root except Leng.
#include <vector>

class TMyVector {
 public:
  float x = 0, y = 0;

  static TMyVector Create(float x, float y);

  void DivEq(float f);
  void MulEq(float f);
  void AddEq(const TMyVector& v);
  void MinEq(const TMyVector& v);
  float CrossProduct(const TMyVector& v) const;
  float Dot(const TMyVector& v) const;
  TMyVector Mul(float f) const;
  TMyVector Div(float f) const;
  TMyVector Add(const TMyVector& v) const;
  TMyVector Sub(const TMyVector& v) const;
  float Leng() const;

  // The smallest and largest projection of the corners on the (unnormalised) axis.
  static float IntervalMin(const std::vector<TMyVector>& corners, const TMyVector& axis);
  static float IntervalMax(const std::vector<TMyVector>& corners, const TMyVector& axis);
  // 1 when the projections of a, shifted by offset, and b overlap on the axis; touching
  // projections overlap.
  static int Intersect(const std::vector<TMyVector>& a, const std::vector<TMyVector>& b, const TMyVector& axis,
                       const TMyVector& offset);
};
