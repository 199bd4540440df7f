// Clears, rectangles and lines for the CPU rasteriser.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/soft_pixel.h"
#include "platform/soft_raster_command.h"

namespace {

// The blend's source pixel for a flat colour; false when it would leave every pixel as it is.
bool FlatSource(uint8_t r, uint8_t g, uint8_t b, float alpha, int blend, uint32_t& out) {
  bool premultiplied = true;
  soft::WithBlend(blend, [&](auto mode) { premultiplied = decltype(mode)::kPremultiplied; });
  if (!premultiplied) {
    out = soft::Pack(r, g, b, 255);
    return true;
  }
  uint32_t a = soft::AlphaByte(alpha);
  out = soft::Pack(soft::Div255(r * a), soft::Div255(g * a), soft::Div255(b * a), a);
  return a > 0;
}

// Cuts the segment to the rectangle [lo, hi] on both axes (Liang-Barsky); false when it misses.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double loX, double loY, double hiX, double hiY) {
  double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - loX, hiX - x1, y1 - loY, hiY - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  double sx = x1, sy = y1;
  if (t0 > 0) {
    x1 = sx + t0 * dx;
    y1 = sy + t0 * dy;
  }
  if (t1 < 1) {
    x2 = sx + t1 * dx;
    y2 = sy + t1 * dy;
  }
  return true;
}

}  // namespace

bool MakeSoftFill(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, float alpha, int blend,
                  int frameW, int frameH, SoftFill& out) {
  if (!std::isfinite(x) || !std::isfinite(y) || !(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
    return false;
  out.left = soft::FirstCentreFrom(x, 0, frameW);
  out.right = soft::FirstCentreFrom(static_cast<double>(x) + w, 0, frameW);
  out.top = soft::FirstCentreFrom(y, 0, frameH);
  out.bottom = soft::FirstCentreFrom(static_cast<double>(y) + h, 0, frameH);
  out.blend = blend;
  return out.left < out.right && out.top < out.bottom && FlatSource(r, g, b, alpha, blend, out.colour);
}

bool MakeSoftLine(float x1, float y1, float x2, float y2, uint8_t r, uint8_t g, uint8_t b, float alpha, int blend,
                  int frameW, int frameH, SoftLine& out) {
  double ax = x1, ay = y1, bx = x2, by = y2;
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return false;
  // A line reaching off the frame is cut a pixel beyond its edges first, so its cost stays bounded
  // by the frame; lines on the frame keep their exact end pixels.
  if (!ClipSegment(ax, ay, bx, by, -1, -1, frameW + 1.0, frameH + 1.0)) return false;
  out.x1 = static_cast<int>(std::floor(ax));
  out.y1 = static_cast<int>(std::floor(ay));
  out.x2 = static_cast<int>(std::floor(bx));
  out.y2 = static_cast<int>(std::floor(by));
  out.blend = blend;
  return FlatSource(r, g, b, alpha, blend, out.colour);
}

void RasteriseRows(const SoftClear& c, const SoftFrame& f, int top, int bottom) {
  // Four pixels a store: a plain fill of 32-bit words is not vectorised at this build's level.
  using Words4 = uint32_t __attribute__((vector_size(16)));
  const Words4 four = {c.colour, c.colour, c.colour, c.colour};
  uint32_t* p = f.pixels + static_cast<size_t>(top) * f.w;
  uint32_t* end = f.pixels + static_cast<size_t>(bottom) * f.w;
  for (; p + 4 <= end; p += 4) std::memcpy(p, &four, 16);
  for (; p < end; ++p) *p = c.colour;
}

void RasteriseRows(const SoftFill& c, const SoftFrame& f, int top, int bottom) {
  int y0 = std::max(top, c.top), y1 = std::min(bottom, c.bottom);
  soft::Lanes s = soft::Spread(c.colour, c.colour);
  soft::WithBlend(c.blend, [&](auto mode) {
    using Blend = decltype(mode);
    for (int y = y0; y < y1; ++y) {
      uint32_t* row = f.pixels + static_cast<size_t>(y) * f.w;
      int x = c.left;
      for (; x + 2 <= c.right; x += 2) soft::BlendTwo<Blend>(row + x, s);
      if (x < c.right) soft::BlendOne<Blend>(row + x, s);
    }
  });
}

void RasteriseRows(const SoftLine& c, const SoftFrame& f, int top, int bottom) {
  top = std::max(top, std::min(c.y1, c.y2));
  bottom = std::min(bottom, std::max(c.y1, c.y2) + 1);
  if (top >= bottom) return;
  soft::Lanes s = soft::Spread(c.colour, 0);
  soft::WithBlend(c.blend, [&](auto mode) {
    using Blend = decltype(mode);
    // Bresenham from the first end, whichever band is drawing, so every band walks the same pixels.
    int x = c.x1, y = c.y1;
    int dx = std::abs(c.x2 - c.x1), dy = -std::abs(c.y2 - c.y1);
    int sx = c.x1 < c.x2 ? 1 : -1, sy = c.y1 < c.y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      if (y >= top && y < bottom && x >= 0 && x < f.w)
        soft::BlendOne<Blend>(f.pixels + static_cast<size_t>(y) * f.w + x, s);
      if (x == c.x2 && y == c.y2) break;
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y += sy;
      }
    }
  });
}
