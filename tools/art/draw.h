#pragma once
#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "canvas.h"
#include "palette.h"

// Drawing helpers shared by every kind of picture.
struct Stop {
  double at;
  Rgb colour;
  double alpha = 1.0;
};

constexpr double kPi = 3.14159265358979323846;
constexpr double deg(double d) { return d * kPi / 180.0; }

void set_colour(cairo_t* cr, Rgb c, double alpha = 1.0);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5, double rotation = -90.0);
// A four-pointed glint, the sparkle shape used all over the game.
void glint_path(cairo_t* cr, double cx, double cy, double r, double waist = 0.18);

// Sets a gradient as the source; the fill or stroke that follows uses it.
void linear_source(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void radial_source(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);

using PathFn = std::function<void(cairo_t*)>;
// Fills the shape's blurred silhouette under what comes next: soft shadows and glows.
void soft_shadow(Canvas& canvas, const PathFn& shape, double dx, double dy, double blur, double alpha,
                 Rgb colour = pal::ink);

using Points = std::vector<std::pair<double, double>>;
// A smooth closed curve through every point (Catmull-Rom turned into Bézier segments).
void smooth_closed(cairo_t* cr, const Points& points);
// A smooth open curve through the points, continuing the current path.
void smooth_open(cairo_t* cr, const Points& points);

// Winter ornaments.
void snowflake(cairo_t* cr, double cx, double cy, double r, double line_width, int style, Rgb colour,
               double alpha = 1.0);
void holly_sprig(cairo_t* cr, double cx, double cy, double size, double angle);
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha = 1.0);
// A pointed elf's hat with a fur band and a bobble, bending to the right; `base` is its lower edge.
void elf_hat(cairo_t* cr, double cx, double base, double w, double h, Rgb colour);
void glossy_ball(cairo_t* cr, double cx, double cy, double r, Rgb colour);
