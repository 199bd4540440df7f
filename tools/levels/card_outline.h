#pragma once
// The table's collision outline of a card: the face rectangle with its corners cut, turned to
// the slot angle and placed at the truncated slot position. Two cards touch exactly when the
// game's separating-axis test says so, touching edges included.
#include <array>

struct Bounds {
  float left, top, right, bottom;
};

class CardOutline {
 public:
  static constexpr int kCorners = 8;

  CardOutline(float x, float y, float angleDegrees);
  // The corner index a player reads (rank over suit, top left of the face), as an outline
  // turned and placed with its card, to test against the outlines of the cards around it.
  static CardOutline CornerIndex(float x, float y, float angleDegrees);

  // The game's test: 1 when the outlines overlap or touch (projections on the unnormalised
  // edge perpendiculars, equality counting as overlap).
  bool Collides(const CardOutline& other) const;
  // Signed distance along the best separating edge normal: positive when apart, negative
  // when overlapping. Layouts keep clear of 0 so that rounding in the game cannot flip a cover.
  float Separation(const CardOutline& other) const;
  // The extent of the whole card picture (not the cut outline), for keeping cards on the table.
  static Bounds PictureBounds(float x, float y, float angleDegrees);

  struct Corner {
    float x, y;
  };

 private:
  CardOutline(float x, float y, float angleDegrees, const Corner* local, int count);

  float x_, y_;
  int count_;
  std::array<float, kCorners> vx_{}, vy_{};
  std::array<float, kCorners> ax_{}, ay_{};  // unit edge normals, for Separation
};
