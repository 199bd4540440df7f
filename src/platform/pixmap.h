#pragma once
// A decoded picture in memory: 32-bit RGBA, rows top to bottom, not premultiplied.
#include <cstdint>
#include <vector>

struct Pixmap {
  int w = 0;
  int h = 0;
  std::vector<uint8_t> rgba;  // w * h * 4
  bool Empty() const { return w <= 0 || h <= 0; }
  uint8_t Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
};
