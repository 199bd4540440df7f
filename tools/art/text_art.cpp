/*
 * Turns text into cairo paths, either fitted to a box or set on a line at a given size, and paints
 * decorated titles from the fitted kind. title_text works from back to front: shadow, outline,
 * inner line, gradient fill, gloss. The order matters, because the fill hides the half of each
 * stroke that falls inside the letters.
 */
#include "text_art.h"

#include <algorithm>

#include "draw.h"

double text_path_fit(cairo_t* cr, Font font, const std::string& text, double cx, double cy, double max_w, double max_h,
                     double squeeze) {
  cairo_save(cr);
  cairo_set_font_face(cr, font_face(font));
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Scales from the trial size of 100 by the tighter limit: ink 400 × 80 in a 200 × 60 box,
  // unsqueezed, gives min(0.5, 0.75), so size 50. The floor of 1.0 avoids dividing by zero for
  // text without ink.
  const double size = 100 * std::min(max_w / std::max(1.0, ext.width * squeeze), max_h / std::max(1.0, ext.height));
  cairo_set_font_size(cr, size);
  cairo_text_extents(cr, text.c_str(), &ext);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, squeeze, 1);
  // Bearings run from the text origin to the ink box, so this puts the middle of the ink at (0,
  // 0), already moved to (cx, cy).
  cairo_move_to(cr, -(ext.x_bearing + ext.width / 2), -(ext.y_bearing + ext.height / 2));
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);
  return size;
}

void text_path_line(cairo_t* cr, Font font, const std::string& text, double cx, double cy, double size, double max_w) {
  cairo_save(cr);
  cairo_set_font_face(cr, font_face(font));
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  if (ext.x_advance > max_w) {
    size *= max_w / ext.x_advance;
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, text.c_str(), &ext);
  }
  cairo_text_extents_t cap;
  cairo_text_extents(cr, "H", &cap);
  // y_bearing is negative above the baseline: a capital with bearing -14 and height 14 puts the
  // baseline at cy + 7.
  cairo_move_to(cr, cx - ext.x_advance / 2, cy - (cap.y_bearing + cap.height / 2));
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);
}

void title_text(Canvas& canvas, const std::string& text, Font font, double cx, double cy, double max_w, double max_h,
                const TitleStyle& style) {
  cairo_t* cr = canvas.cr();
  // Leave room for the outline inside the requested box.
  const double ow = max_h * style.outline_width;
  // Strokes are 2 × ow wide and centred on the letter edge, so ow sticks out per side: max_h 124
  // at 0.09 gives ow 11.16 and h 101.68.
  const double w = max_w - 2 * ow;
  const double h = max_h - 2 * ow;
  auto path = [&](cairo_t* c) { text_path_fit(c, font, text, cx, cy, w, h); };
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  soft_shadow(
      canvas,
      [&](cairo_t* c) {
        path(c);
        cairo_set_line_width(c, ow * 2);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(c);
      },
      0, h * 0.07, h * 0.1, style.shadow_alpha);
  // Saving and restoring does not cover the path, so leftovers would be stroked along with the
  // letters.
  cairo_new_path(cr);
  path(cr);
  set_colour(cr, style.outline);
  cairo_set_line_width(cr, ow * 2);
  cairo_stroke_preserve(cr);
  if (style.inner_line) {
    set_colour(cr, lighter(style.top, 0.5));
    cairo_set_line_width(cr, std::max(1.0, ow * 0.6));
    cairo_stroke_preserve(cr);
  }
  linear_source(cr, 0, cy - h / 2, 0, cy + h / 2,
                {{0, style.top}, {0.55, mix(style.top, style.bottom, 0.6)}, {1, style.bottom}});
  cairo_fill_preserve(cr);
  if (style.gloss) {
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - h * 0.42);
    cairo_scale(cr, w * 0.62, h * 0.34);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The ellipse stays in the path, while the gradient below is set in unscaled coordinates.
    cairo_restore(cr);
    linear_source(cr, 0, cy - h / 2, 0, cy, {{0, pal::snow, 0.55}, {1, pal::snow, 0.05}});
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}
