/*
 * Paints a rounded panel in layers: shadow, gradient body, clipped light and flakes, rim, then
 * snow and holly on top. The style switches most layers on or off, and the random details are
 * seeded from the panel's geometry.
 */
#include "panel.h"

#include <cmath>

#include "common/seeded_random.h"
#include "draw.h"

namespace {

void snow_cap(cairo_t* cr, double x, double y, double w, double r) {
  // Only w and y feed the seed, so x does not alter the snow's shape. The sum must not be
  // negative, as it is converted to an unsigned type. Reordering the draws below would change the
  // outline.
  SeededRandom rng(static_cast<std::uint64_t>(w * 131 + y));
  // A width of 460 gives 10 bumps, hence 21 upper points, 31 lower ones and 20 icicles.
  const int bumps = std::max(4, int(w / 46));
  // The snow's soft upper contour, left to right, then its lower edge back again.
  Points top, bottom;
  for (int i = 0; i <= bumps * 2; ++i) {
    const double px = x + r * 0.15 + (w - r * 0.3) * i / (bumps * 2);
    top.push_back({px, y - (i % 2 ? rng.Range(5, 9) : rng.Range(1, 3))});
  }
  for (int i = bumps * 3; i >= 0; --i) {
    const double px = x + r * 0.15 + (w - r * 0.3) * i / (bumps * 3);
    bottom.push_back({px, y + rng.Range(4, 10)});
  }
  cairo_move_to(cr, top.front().first, top.front().second);
  smooth_open(cr, top);
  smooth_open(cr, bottom);
  cairo_close_path(cr);
  linear_source(cr, 0, y - 9, 0, y + 10, {{0, pal::snow}, {1, hex(0xDCEAF4)}});
  cairo_fill(cr);
  // icicles hanging from the snow
  for (int i = 0; i < bumps * 2; ++i) {
    const double px = x + r + (w - 2 * r) * (i + 0.5) / (bumps * 2);
    const double len = rng.Range(5, 13);
    cairo_move_to(cr, px - 2.5, y + 6);
    cairo_line_to(cr, px, y + 6 + len);
    cairo_line_to(cr, px + 2.5, y + 6);
    cairo_close_path(cr);
    set_colour(cr, hex(0xE6F2FA), 0.9);
    cairo_fill(cr);
  }
}

}  // namespace

void paint_panel_rect(Canvas& canvas, double x, double y, double w, double h, const PanelStyle& style) {
  cairo_t* cr = canvas.cr();
  const double r = style.radius;
  if (style.shadow > 0)
    soft_shadow(
        canvas, [&](cairo_t* c) { rounded_rect(c, x, y, w, h, r); }, 0, 6, 12, style.shadow);
  rounded_rect(cr, x, y, w, h, r);
  linear_source(cr, 0, y, 0, y + h, {{0, style.top, style.alpha}, {1, style.bottom, style.alpha}});
  cairo_fill(cr);
  // A faint light from above and a darker foot give the panel some depth.
  cairo_save(cr);
  rounded_rect(cr, x, y, w, h, r);
  cairo_clip(cr);
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y);
  cairo_scale(cr, w * 0.7, h * 0.45);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // Undoes the stretch but keeps the ellipse, since the path is not part of the saved state. The
  // gradient below is then measured in canvas units, and the outer clip still applies.
  cairo_restore(cr);
  radial_source(cr, x + w / 2, y, 0, std::max(w, h) * 0.6, {{0, pal::snow, 0.12 * style.alpha}, {1, pal::snow, 0}});
  cairo_fill(cr);
  if (style.flakes) {
    SeededRandom rng(static_cast<std::uint64_t>(w * 7 + h));
    // One flake per 9000 square units: 600 by 300 gives 20.
    for (int i = 0; i < int(w * h / 9000); ++i)
      snowflake(cr, x + rng.Range(0, w), y + rng.Range(0, h), rng.Range(8, 22), 1.6, i, pal::snow, 0.05);
  }
  cairo_restore(cr);
  if (style.rim_width > 0) {
    // Insetting by half the line width puts the stroke's outer edge on the panel's edge. With rim
    // 6 and radius 20, the path has radius 17 and the fine inner line sits 10 in with radius 10.
    rounded_rect(cr, x + style.rim_width / 2, y + style.rim_width / 2, w - style.rim_width, h - style.rim_width,
                 r - style.rim_width / 2);
    linear_source(cr, 0, y, 0, y + h, {{0, lighter(style.rim, 0.35)}, {0.5, style.rim}, {1, darker(style.rim, 0.3)}});
    cairo_set_line_width(cr, style.rim_width);
    cairo_stroke(cr);
    const double in = style.rim_width + 4;
    rounded_rect(cr, x + in, y + in, w - 2 * in, h - 2 * in, std::max(2.0, r - in));
    set_colour(cr, style.rim, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  if (style.snow_cap) snow_cap(cr, x, y, w, r);
  if (style.holly) {
    // Grows with the height up to 400, where it reaches the limit of 64.
    const double size = std::min(64.0, h * 0.16);
    holly_sprig(cr, x + size * 0.45, y + size * 0.4, size, -35);
    holly_sprig(cr, x + w - size * 0.45, y + size * 0.4, size, 35);
  }
}

// The margin also holds what spills past the panel, such as snow points up to 9 units above its
// top edge. It must stay below half the canvas's smaller side to leave a positive size.
void paint_panel(Canvas& canvas, double margin, const PanelStyle& style) {
  paint_panel_rect(canvas, margin, margin, canvas.width() - 2 * margin, canvas.height() - 2 * margin, style);
}
