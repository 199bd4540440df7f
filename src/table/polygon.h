#pragma once
// A convex outline about an origin: the unrotated corners as built and the corners turned to
// the last angle given. Cards carry one each; outlines of any number of corners are tested
// against each other with the separating-axis test, touching counting as overlap.
#include <cstdint>
#include <memory>
#include <vector>

#include "table/my_vector.h"

class TPolygon {
 public:
  // The corners in list order, unturned.
  static std::shared_ptr<TPolygon> CreateByVectorList(const std::vector<TMyVector>& corners);
  // The card's rectangle about its centre with the four corners cut off diagonally, inset
  // 2 pixels on the left and top edges and 1 pixel on the right and bottom edges.
  static std::shared_ptr<TPolygon> CreateCardOutline(int w2, int h2);

  // Debug drawing: the closed outline in that colour at the outline's position.
  void Render(int r, int g, int b) const;
  void SetPos(int px, int py);
  // 1 when the outlines overlap or touch. Without an offset the two positions give it.
  uint8_t Collide(const TPolygon& other, const TMyVector* offset = nullptr) const;
  // Turns the current corners a further a degrees.
  void Rotate(float a);
  // Turns the unrotated corners to a degrees, so the same angle twice gives the same corners.
  void SetAngle(float a);

  std::vector<TMyVector> Corners() const;
  // The same corners into a vector the caller keeps, so a test per tick allocates nothing.
  void CornersInto(std::vector<TMyVector>& corners) const;

  float x = 0, y = 0;
  std::vector<float> vx, vy;
  float vc = 0;  // the corner count
  std::vector<float> cx, cy;
  float ang = 0;

 private:
  // Every edge normal of `edges` (from the previous corner to each corner) fails to separate.
  static bool NoEdgeSeparates(const std::vector<TMyVector>& edges, const std::vector<TMyVector>& a,
                              const std::vector<TMyVector>& b, const TMyVector& offset);
};
using PolygonPtr = std::shared_ptr<TPolygon>;
