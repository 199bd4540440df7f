#include "platform/collision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Far beyond any screen; keeps wild positions from overflowing the pixel loop's integers.
constexpr double kFar = 1 << 20;

struct Box {
  double x0, y0, x1, y1;
};

// Maps logical screen points into one placed frame and back. Positive rotation turns
// clockwise on the screen (y points down), the way images are drawn.
class PlacedFrame {
 public:
  explicit PlacedFrame(const MaskPlacement& p) : p_(p) {
    const double radians = static_cast<double>(p.rotation) * std::numbers::pi / 180.0;
    cos_ = std::cos(radians);
    sin_ = std::sin(radians);
  }

  // Frames that cannot show a pixel: no mask, an empty rectangle, a rectangle leaving the
  // picture's stride, or a zero scale.
  bool Usable() const {
    return p_.alpha && p_.alphaStep > 0 && p_.w > 0 && p_.h > 0 && p_.srcX >= 0 && p_.srcY >= 0 &&
           p_.srcX + p_.w <= p_.pictureW && p_.scaleX != 0 && p_.scaleY != 0;
  }

  Box Bounds() const {
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const double u : {0.0, static_cast<double>(p_.w)}) {
      for (const double v : {0.0, static_cast<double>(p_.h)}) {
        const double lx = (u - p_.handleX) * p_.scaleX;
        const double ly = (v - p_.handleY) * p_.scaleY;
        const double sx = p_.x + lx * cos_ - ly * sin_;
        const double sy = p_.y + lx * sin_ + ly * cos_;
        box = {std::min(box.x0, sx), std::min(box.y0, sy), std::max(box.x1, sx), std::max(box.y1, sy)};
      }
    }
    return box;
  }

  // True when the screen point lands on a pixel of the frame with alpha > 0.
  bool OpaqueAt(double sx, double sy) const {
    const double dx = sx - p_.x;
    const double dy = sy - p_.y;
    const double u = (dx * cos_ + dy * sin_) / p_.scaleX + p_.handleX;
    const double v = (-dx * sin_ + dy * cos_) / p_.scaleY + p_.handleY;
    const double column = std::floor(u);
    const double row = std::floor(v);
    if (!(column >= 0 && row >= 0 && column < p_.w && row < p_.h)) return false;  // NaN too
    const size_t index = static_cast<size_t>(p_.srcY + static_cast<int>(row)) * p_.pictureW +
                         static_cast<size_t>(p_.srcX + static_cast<int>(column));
    return p_.alpha[index * static_cast<size_t>(p_.alphaStep)] > 0;
  }

 private:
  const MaskPlacement& p_;
  double cos_ = 1;
  double sin_ = 0;
};

}  // namespace

int MasksCollide(const MaskPlacement& a, const MaskPlacement& b) {
  const PlacedFrame first(a);
  const PlacedFrame second(b);
  if (!first.Usable() || !second.Usable()) return 0;
  const Box boxA = first.Bounds();
  const Box boxB = second.Bounds();
  const Box overlap{std::max({boxA.x0, boxB.x0, -kFar}), std::max({boxA.y0, boxB.y0, -kFar}),
                    std::min({boxA.x1, boxB.x1, kFar}), std::min({boxA.y1, boxB.y1, kFar})};
  // Written so that a NaN position also ends here.
  if (!(overlap.x0 < overlap.x1) || !(overlap.y0 < overlap.y1)) return 0;
  // Logical pixels whose centres fall inside the overlap.
  const int px0 = static_cast<int>(std::ceil(overlap.x0 - 0.5));
  const int py0 = static_cast<int>(std::ceil(overlap.y0 - 0.5));
  const int px1 = static_cast<int>(std::floor(overlap.x1 - 0.5));
  const int py1 = static_cast<int>(std::floor(overlap.y1 - 0.5));
  for (int py = py0; py <= py1; ++py) {
    for (int px = px0; px <= px1; ++px) {
      const double cx = px + 0.5;
      const double cy = py + 0.5;
      if (first.OpaqueAt(cx, cy) && second.OpaqueAt(cx, cy)) return 1;
    }
  }
  return 0;
}
