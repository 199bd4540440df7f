/*
 * Paints the parts of a winter landscape with cairo, from sky and mountains to a house, a lake and
 * snowfall. The ridge makers turn random numbers into a row of evenly spaced heights; the mountain
 * and hill painters trace that row as an outline, and the forest reads single heights from it to
 * plant its trees. Painters cover what is already there, so a scene has to be built from back to
 * front. The last function differs: it takes the whole canvas and reworks the pixels on it, so it
 * belongs after the pieces it should soften. As y grows downward, a smaller y means higher ground.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "draw.h"
#include "ornaments.h"

namespace {
// Pixels between neighbouring ridge heights. The ridge makers sample at this spacing and the
// readers turn an index back into x with it, so both sides must share one value.
constexpr double kRidgeStep = 6;

// Leaves a closed path for the caller to fill. The bottom corners lie 2 pixels outside the picture
// so that no soft edge shows along its border.
void ridge_path(cairo_t* cr, const Ridge& ridge) {
  cairo_move_to(cr, 0, kSceneH + 2);
  for (size_t i = 0; i < ridge.y.size(); ++i) cairo_line_to(cr, i * kRidgeStep, ridge.y[i]);
  cairo_line_to(cr, kSceneW + 2, kSceneH + 2);
  cairo_close_path(cr);
}
}  // namespace

// Blends the two nearest heights: x = 15 gives f = 2.5, halfway between y[2] and y[3]. An x off
// either end gets the end height, because i stops at the last but one entry and f - i then reaches
// 1. The ridge must hold at least two heights.
double Ridge::at(double x) const {
  const double f = std::clamp(x / kRidgeStep, 0.0, double(y.size() - 1));
  const size_t i = std::min(size_t(f), y.size() - 2);
  return y[i] + (y[i + 1] - y[i]) * (f - i);
}

// Adds four sine waves, each 2.3 times as frequent as the one before. With roughness 0 the weights
// sum to 1, so the line stays within amplitude of base; roughness 1 raises the sum to 1.22, all of
// it in the two finest waves.
Ridge rolling_ridge(SeededRandom& rng, double base, double amplitude, double roughness) {
  Ridge r;
  double freq[4], phase[4], weight[4] = {0.55, 0.28, 0.12 * (1 + roughness), 0.05 * (1 + 2 * roughness)};
  for (int k = 0; k < 4; ++k) {
    freq[k] = (0.0025 + rng.Range(0, 0.002)) * std::pow(2.3, k);
    phase[k] = rng.Range(0, 2 * kPi);
  }
  // Runs one step past the width so that the last height lies beyond the right edge and the
  // outline leaves no gap there.
  for (double x = 0; x <= kSceneW + kRidgeStep; x += kRidgeStep) {
    double v = 0;
    for (int k = 0; k < 4; ++k) v += weight[k] * std::sin(freq[k] * x + phase[k]);
    r.y.push_back(base - amplitude * v);
  }
  return r;
}

Ridge jagged_ridge(SeededRandom& rng, double base, double amplitude) {
  // Midpoint displacement gives mountain-like peaks.
  const int n = 256;
  std::vector<double> h(n + 1, 0);
  h[0] = rng.Range(-0.5, 0.5);
  h[n] = rng.Range(-0.5, 0.5);
  // Sets the midpoint of each span to the mean of its ends plus a random shift, then halves the
  // span. The shift shrinks with it: up to 1.4 at step 256, about 0.75 at step 128. n must stay a
  // power of two so that the halving reaches every entry.
  for (int step = n; step > 1; step /= 2) {
    const double spread = std::pow(double(step) / n, 0.9);
    for (int i = 0; i < n; i += step) h[i + step / 2] = (h[i] + h[i + step]) / 2 + rng.Range(-spread, spread) * 1.4;
  }
  Ridge r;
  for (double x = 0; x <= kSceneW + kRidgeStep; x += kRidgeStep) {
    // Samples past the right edge would give f above n; stopping just short of it keeps i + 1
    // inside h.
    const double f = std::min(x / kSceneW * n, double(n) - 0.001);
    const int i = int(f);
    r.y.push_back(base - amplitude * (h[i] + (h[i + 1] - h[i]) * (f - i)));
  }
  return r;
}

void paint_sky(cairo_t* cr, const Sky& sky, double horizon_y) {
  linear_source(cr, 0, 0, 0, horizon_y, {{0, sky.top}, {0.55, sky.middle}, {1, sky.horizon}});
  cairo_paint(cr);
}

void star_field(cairo_t* cr, SeededRandom& rng, double max_y, int count) {
  for (int i = 0; i < count; ++i) {
    // Multiplying by a second random factor crowds the stars towards the top. They also fade on
    // the way down, to 40% of their strength at max_y, which must not be zero.
    const double x = rng.Range(0, kSceneW), y = rng.Range(0, max_y) * rng.Range(0.3, 1.0);
    const double r = rng.Range(0.5, 1.5);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    set_colour(cr, pal::snow, rng.Range(0.3, 0.9) * (1 - y / max_y * 0.6));
    cairo_fill(cr);
    if (rng.Chance(0.04)) sparkle(cr, x, y, rng.Range(4, 8), pal::snow, 0.8);
  }
}

void moon(cairo_t* cr, double x, double y, double r) {
  radial_source(cr, x, y, r * 0.8, r * 5, {{0, pal::cream, 0.35}, {0.3, pal::cream, 0.1}, {1, pal::cream, 0}});
  cairo_arc(cr, x, y, r * 5, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  // The gradient's centre sits up and to the left of the disc's, which makes the flat circle look
  // round.
  radial_source(cr, x - r * 0.3, y - r * 0.3, 1, r * 1.2, {{0, hex(0xFFFBEA)}, {1, hex(0xE8DCC0)}});
  cairo_fill(cr);
  for (auto [dx, dy, s] : {std::tuple{-0.3, 0.2, 0.22}, {0.35, -0.1, 0.15}, {0.1, 0.45, 0.12}}) {
    cairo_arc(cr, x + dx * r, y + dy * r, s * r, 0, 2 * kPi);
    set_colour(cr, hex(0xD8CBA8), 0.5);
    cairo_fill(cr);
  }
}

void aurora(cairo_t* cr, SeededRandom& rng, double y, Rgb colour) {
  // Each band starts about 34 pixels lower than the last and is fainter, at 100, 80, 60 and 40%.
  for (int band = 0; band < 4; ++band) {
    const double base = y + band * 34 + rng.Range(-10, 10);
    const double p = rng.Range(0, 2 * kPi), f = rng.Range(0.003, 0.006);
    // Curtains: many thin vertical strokes that fade upward, their feet along a wave.
    for (double x = -20; x < kSceneW + 20; x += 3) {
      const double foot = base + 40 * std::sin(f * x + p) + 16 * std::sin(f * 2.7 * x + p * 1.3);
      const double len = 90 + 60 * std::sin(f * 1.7 * x + p * 0.7);
      const double glow = 0.5 + 0.5 * std::sin(f * 5 * x + p * 2);
      cairo_move_to(cr, x, foot);
      cairo_line_to(cr, x + 6, foot - len);
      // The gradient is rebuilt for each stroke because foot and length change with x. It peaks 8%
      // of the way up, so the lower edge is soft too.
      linear_source(cr, 0, foot, 0, foot - len,
                    {{0, colour, 0.0}, {0.08, colour, (0.12 + 0.14 * glow) * (1 - band * 0.2)}, {1, colour, 0}});
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
  }
}

void mountains(cairo_t* cr, const Ridge& ridge, Rgb colour, double snow_line) {
  ridge_path(cr, ridge);
  double top = kSceneH;
  for (double y : ridge.y) top = std::min(top, y);
  // The middle stop is the snow line as a share of the gradient: top 200 and snow_line 280 give 80
  // / 200 = 0.4. The clamp keeps it between the outer stops.
  linear_source(cr, 0, top, 0, snow_line + 120,
                {{0, lighter(colour, 0.6)},
                 {std::clamp((snow_line - top) / (snow_line + 120 - top), 0.05, 0.9), lighter(colour, 0.25)},
                 {1, colour}});
  cairo_fill(cr);
  // Light from the left: the right-hand face of every peak, down to its valley, falls into shade.
  const size_t n = ridge.y.size();
  const double foot = snow_line + 160;
  for (size_t i = 3; i + 3 < n; ++i) {
    // Comparing with points three steps away, 18 pixels, passes over small bumps. The left tests
    // allow equal heights and the right ones don't, so a flat summit counts once, at its right
    // end.
    const bool peak = ridge.y[i] <= ridge.y[i - 1] && ridge.y[i] <= ridge.y[i - 3] && ridge.y[i] < ridge.y[i + 1] &&
                      ridge.y[i] < ridge.y[i + 3];
    if (!peak) continue;
    size_t v = i + 1;
    while (v + 1 < n && ridge.y[v + 1] >= ridge.y[v]) ++v;
    const double px = i * kRidgeStep, py = ridge.y[i];
    cairo_move_to(cr, px, py);
    for (size_t k = i + 1; k <= v; ++k) cairo_line_to(cr, k * kRidgeStep, ridge.y[k]);
    // The shade leans right on its way down and has faded to nothing at foot, so its straight
    // lower edge doesn't show.
    cairo_line_to(cr, v * kRidgeStep + (foot - ridge.y[v]) * 0.15, foot);
    cairo_line_to(cr, px + (foot - py) * 0.35, foot);
    cairo_close_path(cr);
    linear_source(cr, 0, py, 0, foot, {{0, pal::night, 0.32}, {1, pal::night, 0}});
    cairo_fill(cr);
  }
}

void snow_hill(cairo_t* cr, const Ridge& ridge, Rgb top, Rgb bottom) {
  double high = kSceneH;
  for (double y : ridge.y) high = std::min(high, y);
  ridge_path(cr, ridge);
  linear_source(cr, 0, high, 0, kSceneH, {{0, top}, {1, bottom}});
  cairo_fill(cr);
  // a bright lip along the crest
  cairo_move_to(cr, 0, ridge.y[0]);
  // Moved down 1.5 pixels so that the 2 pixel line lies on the snow and not against the sky.
  for (size_t i = 0; i < ridge.y.size(); ++i) cairo_line_to(cr, i * kRidgeStep, ridge.y[i] + 1.5);
  set_colour(cr, pal::snow, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void forest(cairo_t* cr, SeededRandom& rng, const Ridge& ridge, double x0, double x1, double tree_h, Rgb colour,
            double gap) {
  // gap must be positive or the loop never ends. The random step of 0.5 to 1.3 gaps keeps the
  // trees from standing in even rows.
  for (double x = x0; x < x1; x += gap * rng.Range(0.5, 1.3)) {
    const double h = tree_h * rng.Range(0.7, 1.25);
    pine_tree(cr, x, ridge.at(x) + h * 0.13, h, mix(colour, pal::ink, rng.Range(0, 0.25)), 0.75);
  }
}

void house(cairo_t* cr, SeededRandom& rng, double x, double base, double w, double h, Rgb wall) {
  const double roof = h * 0.75;
  // chimney and smoke
  const double chx = x + w * rng.Range(0.55, 0.75);
  // Painted before the roof, which hides the chimney's lower end.
  cairo_rectangle(cr, chx, base - h - roof * 0.75, w * 0.1, roof * 0.6);
  set_colour(cr, darker(wall, 0.35));
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, chx + w * 0.05 + i * 5 + std::sin(i) * 6, base - h - roof * 0.85 - i * 12, 5 + i * 2.2, 0, 2 * kPi);
    set_colour(cr, pal::frost, 0.18 - i * 0.025);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, x, base - h, w, h);
  linear_source(cr, x, 0, x + w, 0, {{0, lighter(wall, 0.12)}, {1, darker(wall, 0.3)}});
  cairo_fill(cr);
  // roof with a thick layer of snow
  cairo_move_to(cr, x - w * 0.1, base - h + 2);
  cairo_line_to(cr, x + w / 2, base - h - roof);
  cairo_line_to(cr, x + w * 1.1, base - h + 2);
  cairo_close_path(cr);
  set_colour(cr, hex(0x3A2A2E));
  cairo_fill(cr);
  cairo_move_to(cr, x - w * 0.12, base - h + 3);
  cairo_line_to(cr, x + w / 2, base - h - roof - 4);
  cairo_line_to(cr, x + w * 1.12, base - h + 3);
  // The two curves run back along the eaves to the starting point, giving the snow a wavy lower
  // edge.
  cairo_curve_to(cr, x + w * 0.9, base - h - 4, x + w * 0.75, base - h + 6, x + w * 0.5, base - h - 2);
  cairo_curve_to(cr, x + w * 0.3, base - h + 5, x + w * 0.1, base - h - 3, x - w * 0.12, base - h + 3);
  linear_source(cr, 0, base - h - roof, 0, base - h, {{0, pal::snow}, {1, pal::frost}});
  cairo_fill(cr);
  // lit windows
  const int windows = w > 70 ? 2 : 1;
  for (int i = 0; i < windows; ++i) {
    const double wx = x + w * (windows == 1 ? 0.3 : 0.16 + i * 0.5), wy = base - h * 0.72;
    const double ww = w * 0.2, wh = h * 0.3;
    radial_source(cr, wx + ww / 2, wy + wh / 2, 2, ww * 2.2, {{0, pal::flame, 0.35}, {1, pal::flame, 0}});
    cairo_arc(cr, wx + ww / 2, wy + wh / 2, ww * 2.2, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_rectangle(cr, wx, wy, ww, wh);
    linear_source(cr, 0, wy, 0, wy + wh, {{0, hex(0xFFE6A0)}, {1, hex(0xF0A050)}});
    cairo_fill(cr);
    cairo_move_to(cr, wx + ww / 2, wy);
    cairo_line_to(cr, wx + ww / 2, wy + wh);
    cairo_move_to(cr, wx, wy + wh / 2);
    cairo_line_to(cr, wx + ww, wy + wh / 2);
    set_colour(cr, darker(wall, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, x + w * 0.62, base - h * 0.5, w * 0.2, h * 0.5);
  set_colour(cr, darker(wall, 0.55));
  cairo_fill(cr);
  // a wreath on the door
  cairo_arc(cr, x + w * 0.72, base - h * 0.36, w * 0.05, 0, 2 * kPi);
  set_colour(cr, pal::leaf);
  cairo_set_line_width(cr, w * 0.025);
  cairo_stroke(cr);
}

// The colours run upside down, horizon at the far shore and upper sky at the near one, as in a
// reflection. Both radii must be non-zero, since cairo can't work with a zero scale.
void frozen_lake(cairo_t* cr, double cx, double cy, double rx, double ry, const Sky& sky) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // Restoring drops the scale but keeps the path, so the rim is stroked with an even width instead
  // of one stretched with the ellipse.
  cairo_restore(cr);
  linear_source(cr, 0, cy - ry, 0, cy + ry,
                {{0, mix(sky.horizon, pal::ice, 0.4)}, {1, mix(sky.top, pal::midnight, 0.3)}});
  cairo_fill_preserve(cr);
  set_colour(cr, pal::snow, 0.7);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // The stroke used up the path, so the ellipse is built again to serve as the clip for the
  // glints.
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_clip(cr);
  for (int i = 0; i < 7; ++i) {  // glints of light on the ice
    const double y = cy - ry * 0.6 + i * ry * 0.2;
    cairo_move_to(cr, cx - rx * (0.7 - i * 0.05), y);
    cairo_line_to(cr, cx + rx * (0.2 + (i % 3) * 0.15), y - ry * 0.04);
    set_colour(cr, pal::snow, 0.12);
    cairo_set_line_width(cr, 3 + (i % 2) * 3);
    cairo_stroke(cr);
  }
  cairo_reset_clip(cr);
}

void falling_snow(cairo_t* cr, SeededRandom& rng, int count, double max_r) {
  for (int i = 0; i < count; ++i) {
    // The product of two random factors favours small flakes: with max_r 3 the radius runs from
    // 0.24 to 3.
    const double r = rng.Range(0.6, max_r) * rng.Range(0.4, 1.0);
    cairo_arc(cr, rng.Range(0, kSceneW), rng.Range(0, kSceneH), r, 0, 2 * kPi);
    set_colour(cr, pal::snow, rng.Range(0.35, 0.85));
    cairo_fill(cr);
  }
}

void calm_centre(Canvas& scene, double strength) {
  Canvas soft(kSceneW, kSceneH);
  // The copy is taken here, so whatever is painted on the scene later stays sharp.
  soft.paint(scene, 0, 0);
  soft.blur(7);
  cairo_t* s = soft.cr();
  set_colour(s, pal::night, 0.42);
  cairo_paint(s);
  // The softened copy is laid over the middle through an oval mask.
  Canvas mask(kSceneW, kSceneH);
  cairo_t* m = mask.cr();
  cairo_save(m);
  cairo_translate(m, kSceneW / 2.0, kSceneH * 0.5);
  cairo_scale(m, 1.55, 1.0);
  // Only the alpha of this gradient counts, as the surface is used as a mask. It holds strength
  // out to 120, fades to 0 at 420, and the scale widens that to about 651 sideways. The circle of
  // 520 reaches past the fade, so it leaves no visible edge.
  radial_source(m, 0, 0, 120, 420, {{0, pal::snow, strength}, {1, pal::snow, 0}});
  cairo_arc(m, 0, 0, 520, 0, 2 * kPi);
  cairo_fill(m);
  cairo_restore(m);
  cairo_t* cr = scene.cr();
  cairo_save(cr);
  cairo_set_source_surface(cr, soft.surface(), 0, 0);
  cairo_mask_surface(cr, mask.surface(), 0, 0);
  cairo_restore(cr);
  // corner shade
  cairo_save(cr);
  cairo_translate(cr, kSceneW / 2.0, kSceneH / 2.0);
  cairo_scale(cr, 1.5, 1.0);
  radial_source(cr, 0, 0, 330, 560, {{0, pal::night, 0}, {1, pal::night, 0.55}});
  cairo_arc(cr, 0, 0, 900, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}
