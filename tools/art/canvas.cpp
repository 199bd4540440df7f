/*
 * Pairs a Cairo image surface with its drawing context and adds effects that work on the pixels
 * themselves. Blurring and greying edit the surface's bytes in place, so they flush pending
 * drawing first and mark the surface dirty afterwards. Pasting another canvas goes through Cairo
 * and leaves the context's state as it was.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// cr_ is made from surface_, so the header must keep declaring surface_ first.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

namespace {

// One running-sum box pass over a line of premultiplied pixels (4 channels each).
void box_line(std::uint8_t* line, int count, int stride, int radius, std::vector<std::uint32_t>& scratch) {
  // The line is copied because the sum still needs original values after their pixels are
  // overwritten.
  scratch.resize(static_cast<size_t>(count) * 4);
  for (int i = 0; i < count; ++i)
    for (int c = 0; c < 4; ++c) scratch[i * 4 + c] = line[i * stride + c];
  const int window = 2 * radius + 1;
  for (int c = 0; c < 4; ++c) {
    std::uint32_t sum = 0;
    // Positions beyond either end repeat the edge pixel, so the window always holds 2 * radius + 1
    // samples.
    for (int k = -radius; k <= radius; ++k) sum += scratch[std::clamp(k, 0, count - 1) * 4 + c];
    for (int i = 0; i < count; ++i) {
      line[i * stride + c] = static_cast<std::uint8_t>((sum + window / 2) / window);
      sum += scratch[std::min(i + radius + 1, count - 1) * 4 + c];
      sum -= scratch[std::max(i - radius, 0) * 4 + c];
    }
  }
}

}  // namespace

void Canvas::blur(double radius) {
  // Radius 6 gives 4, a 9 pixel window; the minimum of 1 means even radius 0 softens a little.
  const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7)));
  cairo_surface_flush(surface_);
  std::uint8_t* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<std::uint32_t> scratch;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < height_; ++y) box_line(data + y * stride, width_, 4, r, scratch);
    for (int x = 0; x < width_; ++x) box_line(data + x * 4, height_, stride, r, scratch);
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::desaturate(double amount, double dim) {
  cairo_surface_flush(surface_);
  std::uint8_t* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* p = data + y * stride;
    for (int x = 0; x < width_; ++x, p += 4) {
      const double grey = 0.11 * p[0] + 0.59 * p[1] + 0.3 * p[2];
      for (int c = 0; c < 3; ++c) {
        const double v = (p[c] + (grey - p[c]) * amount) * (1.0 - dim);
        // Premultiplied colour may not exceed its alpha, hence the upper limit. With amount 0.9
        // and dim 0.3, an opaque red of 200 has grey 60 and becomes 52.
        p[c] = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, static_cast<long>(p[3])));
      }
    }
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::paint(const Canvas& other, double x, double y, double alpha) {
  cairo_save(cr_);
  cairo_set_source_surface(cr_, other.surface(), x, y);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}
