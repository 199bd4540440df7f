#pragma once
#include <cairo.h>

#include "palette.h"

// An ARGB picture with its drawing context; the generators draw into one and hand it to Output.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Softens the whole picture (three box passes approximate a Gaussian of about this radius).
  void blur(double radius);
  // Mixes every pixel toward its grey value; amount 1 is fully grey.
  void desaturate(double amount, double dim);
  // Draws another canvas onto this one at (x, y).
  void paint(const Canvas& other, double x, double y, double alpha = 1.0);

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};
