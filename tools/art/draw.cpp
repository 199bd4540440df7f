/*
 * Adds shapes to cairo paths, sets colour and gradient sources, and paints the small ornaments
 * that other pictures reuse. The path helpers, such as rounded_rect and smooth_closed, paint
 * nothing: the caller builds a path, sets a source, then fills or strokes, which also empties the
 * path. The ornaments from snowflake on run that whole sequence themselves, so they should start
 * with no path pending. snowflake and holly_sprig restore the caller's context state, while
 * sparkle, glossy_ball and elf_hat leave their last source set.
 */
#include "draw.h"

#include <algorithm>
#include <cmath>
#include <utility>

void set_colour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius over half the shorter side would make the corner arcs overlap. A 40 by 10 box with r
  // = 8 gets 5, which turns its short ends into half circles.
  r = std::min(r, std::min(w, h) / 2);
  // A new sub-path stops the first arc from drawing a line from the previous point. Earlier
  // outlines stay in the path, so two boxes can be filled together as a ring.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, deg(-90), 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, deg(90));
  cairo_arc(cr, x + r, y + h - r, r, deg(90), deg(180));
  cairo_arc(cr, x + r, y + r, r, deg(180), deg(270));
  cairo_close_path(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate in steps of half a turn divided by points, 36 degrees for five.
    // With rotation -90 the first tip points straight up, because y grows downwards.
    const double a = deg(rotation) + kPi * i / points;
    const double r = i % 2 ? inner : outer;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void glint_path(cairo_t* cr, double cx, double cy, double r, double waist) {
  const double w = r * waist;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + w * 0.3, cy - w, cx + w, cy - w * 0.3, cx + r, cy);
  cairo_curve_to(cr, cx + w, cy + w * 0.3, cx + w * 0.3, cy + w, cx, cy + r);
  cairo_curve_to(cr, cx - w * 0.3, cy + w, cx - w, cy + w * 0.3, cx - r, cy);
  cairo_curve_to(cr, cx - w, cy - w * 0.3, cx - w * 0.3, cy - w, cx, cy - r);
  cairo_close_path(cr);
}

namespace {
// Draws only the piece from i1 to i2 and needs the current point to be at i1 already. The outer
// two points set the slopes: through (0,0), (6,0), (12,6), (18,6) the control points are (8,1) and
// (10,5).
void catmull_segment(cairo_t* cr, const Points& p, size_t i0, size_t i1, size_t i2, size_t i3) {
  const auto [x0, y0] = p[i0];
  const auto [x1, y1] = p[i1];
  const auto [x2, y2] = p[i2];
  const auto [x3, y3] = p[i3];
  cairo_curve_to(cr, x1 + (x2 - x0) / 6, y1 + (y2 - y0) / 6, x2 - (x3 - x1) / 6, y2 - (y3 - y1) / 6, x2, y2);
}
}  // namespace

void smooth_closed(cairo_t* cr, const Points& points) {
  const size_t n = points.size();
  cairo_move_to(cr, points[0].first, points[0].second);
  // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero. With five
  // points, i = 0 uses 4, 0, 1, 2. The list must not be empty, since points[0] is read above.
  for (size_t i = 0; i < n; ++i) catmull_segment(cr, points, (i + n - 1) % n, i, (i + 1) % n, (i + 2) % n);
  cairo_close_path(cr);
}

void smooth_open(cairo_t* cr, const Points& points) {
  const size_t n = points.size();
  cairo_line_to(cr, points[0].first, points[0].second);
  // The ends have no outer neighbour, so the end point stands in for it: four points give 0,0,1,2,
  // then 0,1,2,3, then 1,2,3,3.
  for (size_t i = 0; i + 1 < n; ++i) catmull_segment(cr, points, i ? i - 1 : 0, i, i + 1, std::min(i + 2, n - 1));
}

namespace {
void add_stops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.alpha);
}
}  // namespace

void linear_source(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  add_stops(p, stops);
  // The gradient is fixed in the user space of this moment, so translate or rotate before the
  // call. The context takes its own reference, and the destroy below drops only ours.
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void radial_source(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
  // Beyond r1 the last stop's colour carries on, so a gradient ending in alpha 0 can be painted
  // over a whole canvas without tinting its corners.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  add_stops(p, stops);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void soft_shadow(Canvas& canvas, const PathFn& shape, double dx, double dy, double blur, double alpha, Rgb colour) {
  Canvas mask(canvas.width(), canvas.height());
  cairo_matrix_t m;
  cairo_get_matrix(canvas.cr(), &m);
  // The shape callback draws in the caller's coordinates, so the mask needs the same matrix or a
  // rotated shape would cast an unrotated shadow.
  cairo_set_matrix(mask.cr(), &m);
  cairo_set_source_rgb(mask.cr(), 0, 0, 0);
  shape(mask.cr());
  cairo_fill(mask.cr());
  if (blur > 0) mask.blur(blur);
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  // The mask already holds the transformed shape, and drawing it under the caller's matrix would
  // transform it twice. This also means dx and dy ignore the caller's rotation.
  cairo_identity_matrix(cr);
  set_colour(cr, colour, alpha);
  cairo_mask_surface(cr, mask.surface(), dx, dy);
  cairo_restore(cr);
}

void snowflake(cairo_t* cr, double cx, double cy, double r, double line_width, int style, Rgb colour, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  set_colour(cr, colour, alpha);
  cairo_set_line_width(cr, line_width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int arm = 0; arm < 6; ++arm) {
    cairo_save(cr);
    cairo_rotate(cr, deg(60.0 * arm));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -r);
    switch (style % 3) {
      case 0:  // two pairs of branches
        for (double at : {0.45, 0.72}) {
          const double b = r * (at < 0.5 ? 0.32 : 0.22);
          cairo_move_to(cr, 0, -r * at);
          cairo_line_to(cr, -b, -r * at - b);
          cairo_move_to(cr, 0, -r * at);
          cairo_line_to(cr, b, -r * at - b);
        }
        break;
      case 1:  // a chevron near the tip
        cairo_move_to(cr, -r * 0.25, -r * 0.55);
        cairo_line_to(cr, 0, -r * 0.75);
        cairo_line_to(cr, r * 0.25, -r * 0.55);
        break;
      default:  // a small diamond on each arm
        cairo_move_to(cr, 0, -r * 0.35);
        cairo_line_to(cr, r * 0.16, -r * 0.55);
        cairo_line_to(cr, 0, -r * 0.75);
        cairo_line_to(cr, -r * 0.16, -r * 0.55);
        cairo_close_path(cr);
        break;
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

namespace {
// One spiky holly leaf along +x from the origin: spikes on the edge, scalloped in between.
void holly_leaf(cairo_t* cr, double len) {
  // At len 100 the half-widths at the five edge points are 0, 19.6, 25, 19.6 and 0. The exact
  // zeros at both ends make the two sides meet on the axis.
  const int n = 4;
  const double w = len * 0.2;
  auto edge = [&](int k, double side) {
    const double t = double(k) / n;
    return std::pair{len * t, side * w * std::pow(std::sin(kPi * t), 0.7) * (k == 0 || k == n ? 0 : 1.25)};
  };
  cairo_move_to(cr, 0, 0);
  for (double side : {-1.0, 1.0}) {
    for (int i = 0; i < n; ++i) {
      const int from = side < 0 ? i : n - i;
      const int to = side < 0 ? i + 1 : n - i - 1;
      auto [x0, y0] = edge(from, side);
      auto [x1, y1] = edge(to, side);
      const double mx = (x0 + x1) / 2;
      // Pulling the control point to 55% of the average half-width bows the edge inwards, which
      // leaves each edge point standing out as a spike.
      const double my = (y0 + y1) / 2 * 0.55;
      cairo_curve_to(cr, mx, my, mx, my, x1, y1);
    }
  }
  cairo_close_path(cr);
}
}  // namespace

void holly_sprig(cairo_t* cr, double cx, double cy, double size, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, deg(angle));
  const double leaf = size * 0.62;
  for (double a : {-150.0, -30.0, 90.0}) {
    cairo_save(cr);
    cairo_rotate(cr, deg(a));
    holly_leaf(cr, leaf);
    linear_source(cr, 0, -leaf * 0.2, 0, leaf * 0.2, {{0, pal::leaf}, {1, pal::evergreen}});
    cairo_fill_preserve(cr);
    set_colour(cr, darker(pal::evergreen, 0.45));
    cairo_set_line_width(cr, std::max(0.6, size * 0.025));
    cairo_stroke(cr);
    cairo_move_to(cr, leaf * 0.08, 0);
    cairo_line_to(cr, leaf * 0.9, 0);
    set_colour(cr, lighter(pal::leaf, 0.35), 0.8);
    cairo_set_line_width(cr, std::max(0.5, size * 0.02));
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Berries come last to cover the leaf bases. Their centres lie about 1.65 radii apart, less than
  // two, so they overlap into a cluster.
  const double br = size * 0.13;
  for (int i = 0; i < 3; ++i) {
    const double a = deg(-90 + 120.0 * i + 40);
    glossy_ball(cr, br * 0.95 * std::cos(a), br * 0.95 * std::sin(a), br, pal::berry);
  }
  cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha) {
  radial_source(cr, cx, cy, 0, r * 0.6, {{0, colour, alpha * 0.8}, {1, colour, 0}});
  cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * kPi);
  cairo_fill(cr);
  glint_path(cr, cx, cy, r, 0.16);
  set_colour(cr, colour, alpha);
  cairo_fill(cr);
}

void glossy_ball(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  radial_source(cr, cx - r * 0.35, cy - r * 0.35, r * 0.1, r * 1.3,
                {{0, lighter(colour, 0.45)}, {0.55, colour}, {1, darker(colour, 0.45)}});
  cairo_fill(cr);
  cairo_arc(cr, cx - r * 0.32, cy - r * 0.36, r * 0.28, 0, 2 * kPi);
  set_colour(cr, pal::snow, 0.6);
  cairo_fill(cr);
}

void elf_hat(cairo_t* cr, double cx, double base, double w, double h, Rgb colour) {
  // The tip lies right of the brim, whose edge is at w * 0.5, so callers must leave room on that
  // side for it and the bobble.
  const double tip_x = cx + w * 0.62, tip_y = base - h * 0.82;
  cairo_move_to(cr, cx - w / 2, base);
  cairo_curve_to(cr, cx - w * 0.42, base - h * 0.7, cx, base - h, tip_x, tip_y);
  cairo_curve_to(cr, cx + w * 0.2, base - h * 0.62, cx + w * 0.38, base - h * 0.3, cx + w / 2, base);
  cairo_close_path(cr);
  linear_source(cr, cx - w / 2, 0, cx + w / 2, 0, {{0, lighter(colour, 0.2)}, {1, darker(colour, 0.25)}});
  cairo_fill(cr);
  rounded_rect(cr, cx - w * 0.56, base - h * 0.22, w * 1.12, h * 0.26, h * 0.13);
  linear_source(cr, 0, base - h * 0.22, 0, base + h * 0.04, {{0, pal::snow}, {1, pal::frost}});
  cairo_fill(cr);
  cairo_arc(cr, tip_x, tip_y, h * 0.13, 0, 2 * kPi);
  radial_source(cr, tip_x - h * 0.04, tip_y - h * 0.04, 0, h * 0.16, {{0, pal::snow}, {1, pal::frost}});
  cairo_fill(cr);
}
