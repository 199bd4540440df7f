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

  float x = 0, y = 0;
  // The turned corners; only the outline's own methods change them, so it can keep what it
  // measured of them.
  std::vector<float> vx, vy;
  float vc = 0;  // the corner count
  std::vector<float> cx, cy;
  float ang = 0;

 private:
  // An edge normal of the turned outline with the outline's own projection on it.
  struct EdgeAxis {
    float x, y;
    float least, most;
  };
  // Measured whenever the turned corners change, as the pointer is tested against every card
  // on every tick: most tests end on the reach, and the others need only project the other
  // outline's corners on each axis.
  void Measure();
  // The overlap test itself, with this outline's corners shifted by `shift`.
  uint8_t Test(const TPolygon& other, const TMyVector& shift) const;
  float reach_ = 0;  // the distance from the origin to the farthest turned corner
  std::vector<EdgeAxis> axes_;
  uint64_t cornerState_ = 0;  // a number for each state of the turned corners, never given twice

  // The last answer Collide gave with this outline as the other one, and what it was asked
  // with: a still pointer over resting cards asks the same of every card on every tick.
  struct Answer {
    uint64_t asker = 0, own = 0;      // the corner states of the asking outline and of this one
    uint32_t shiftX = 0, shiftY = 0;  // the bits of the shift
    uint8_t overlap = 0;
  };
  mutable Answer last_;
};
using PolygonPtr = std::shared_ptr<TPolygon>;
