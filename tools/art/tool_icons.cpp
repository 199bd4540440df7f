/*
 * Draws the pointer tools as small layered vector pictures. Shovel, key, spatula and scissors are
 * drawn upright around the origin in a space about one unit tall, and tool_icon places, scales and
 * tilts them. Their line widths are in the same unit, so they grow with the icon. The candle
 * instead works in the caller's coordinates and stays upright. Within a tool, later pieces cover
 * earlier ones, so the drawing order is part of the design.
 */
#include "tool_icons.h"

#include "draw.h"
#include "ornaments.h"

namespace {

// The handle runs from y0 down to y1 around the centre line x; a corner radius of half the width
// rounds its ends. The gradient goes across the width to make it look round.
void wooden_handle(cairo_t* cr, double x, double y0, double y1, double w) {
  rounded_rect(cr, x - w / 2, y0, w, y1 - y0, w / 2);
  linear_source(cr, x - w / 2, 0, x + w / 2, 0, {{0, lighter(pal::ginger, 0.2)}, {1, darker(pal::wood, 0.2)}});
  cairo_fill(cr);
}

// Sets the source only, so the caller supplies the path and does the fill. The shine runs from
// light at x0 to dark at x1.
void steel(cairo_t* cr, double x0, double x1) {
  linear_source(cr, x0, 0, x1, 0, {{0, hex(0xE8EEF2)}, {0.45, hex(0xB9C4CE)}, {1, hex(0x6F7C88)}});
}

// Strokes the current path and uses it up, which is why callers fill with cairo_fill_preserve
// first.
void outline(cairo_t* cr, double width) {
  set_colour(cr, pal::ink, 0.75);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The snow shovel, drawn upright in unit size and tilted by the caller.
void shovel(cairo_t* cr) {
  wooden_handle(cr, 0, -0.34, 0.12, 0.08);
  rounded_rect(cr, -0.13, -0.47, 0.26, 0.14, 0.06);
  // Under the even-odd rule the smaller rectangle inside the larger one counts as outside, which
  // leaves an opening in the grip.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  rounded_rect(cr, -0.08, -0.43, 0.16, 0.06, 0.03);
  set_colour(cr, pal::cranberry);
  cairo_fill(cr);
  // The fill rule stays in force until changed or restored, so it is put back before the blade is
  // drawn.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_move_to(cr, -0.2, 0.08);
  cairo_line_to(cr, 0.2, 0.08);
  cairo_line_to(cr, 0.22, 0.4);
  cairo_curve_to(cr, 0.22, 0.5, -0.22, 0.5, -0.22, 0.4);
  cairo_close_path(cr);
  linear_source(cr, -0.22, 0, 0.22, 0, {{0, lighter(pal::berry, 0.2)}, {1, darker(pal::cranberry, 0.3)}});
  cairo_fill_preserve(cr);
  outline(cr, 0.02);
  // The snow comes after the outline so that it lies over the blade's edge.
  cairo_move_to(cr, -0.15, 0.38);
  cairo_curve_to(cr, -0.05, 0.33, 0.05, 0.43, 0.17, 0.36);
  cairo_line_to(cr, 0.18, 0.45);
  cairo_curve_to(cr, 0.0, 0.5, -0.1, 0.48, -0.17, 0.44);
  cairo_close_path(cr);
  set_colour(cr, pal::snow, 0.95);
  cairo_fill(cr);
}

void key(cairo_t* cr) {
  // Even-odd turns the smaller circle into the hole of the ring.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_arc(cr, 0, -0.28, 0.17, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -0.28, 0.08, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_rectangle(cr, -0.04, -0.13, 0.08, 0.6);
  cairo_new_sub_path(cr);
  // The teeth start at x = 0.04, exactly the shaft's right edge. Overlapping the shaft would cut
  // the shared area out under the even-odd rule.
  cairo_rectangle(cr, 0.04, 0.28, 0.13, 0.06);
  cairo_new_sub_path(cr);
  cairo_rectangle(cr, 0.04, 0.4, 0.1, 0.07);
  linear_source(cr, -0.17, 0, 0.17, 0, {{0, pal::gold_light}, {0.5, pal::gold}, {1, pal::gold_dark}});
  cairo_fill_preserve(cr);
  outline(cr, 0.018);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Drawn last to sit over the joint, where the shaft starting at y -0.13 meets the ring ending at
  // -0.11.
  bow(cr, 0, -0.12, 0.12, pal::berry);
}

void spatula(cairo_t* cr) {
  rounded_rect(cr, -0.05, 0.02, 0.1, 0.46, 0.05);
  linear_source(cr, -0.05, 0, 0.05, 0, {{0, lighter(pal::evergreen, 0.3)}, {1, darker(pal::evergreen, 0.2)}});
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  rounded_rect(cr, -0.16, -0.48, 0.32, 0.46, 0.09);
  cairo_move_to(cr, -0.03, 0.04);
  cairo_line_to(cr, 0.03, 0.04);
  cairo_line_to(cr, 0.06, -0.04);
  cairo_line_to(cr, -0.06, -0.04);
  cairo_close_path(cr);
  // Three slots, cut through the blade by the even-odd rule, so whatever lies behind the icon
  // shows through them.
  for (double x : {-0.08, 0.0, 0.08}) {
    cairo_new_sub_path(cr);
    rounded_rect(cr, x - 0.018, -0.4, 0.036, 0.26, 0.018);
  }
  steel(cr, -0.16, 0.16);
  cairo_fill_preserve(cr);
  outline(cr, 0.018);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // A dab of pink icing still on the blade.
  cairo_arc(cr, 0.09, -0.1, 0.05, 0, 2 * kPi);
  set_colour(cr, hex(0xF4A7C0));
  cairo_fill(cr);
}

void scissors(cairo_t* cr) {
  // The sign s mirrors the blade and its turn: for s = 1 the tip at (0, -0.5) swings to about
  // (0.12, -0.49), for s = -1 to the left by as much.
  for (double s : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_rotate(cr, deg(s * 14));
    cairo_move_to(cr, 0, 0.02);
    cairo_line_to(cr, s * 0.075, -0.03);
    cairo_curve_to(cr, s * 0.075, -0.22, s * 0.03, -0.4, 0, -0.5);
    cairo_curve_to(cr, -s * 0.03, -0.35, -s * 0.04, -0.15, 0, 0.02);
    steel(cr, -0.07, 0.07);
    cairo_fill_preserve(cr);
    outline(cr, 0.02);
    cairo_restore(cr);
  }
  for (double s : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, s * 0.12, 0.25);
    cairo_rotate(cr, deg(s * 20));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_scale(cr, 1, 1.25);
    cairo_arc(cr, 0, 0, 0.12, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 0.065, 0, 2 * kPi);
    cairo_restore(cr);
    linear_source(cr, -0.25, 0, 0.25, 0, {{0, lighter(pal::berry, 0.2)}, {1, darker(pal::cranberry, 0.25)}});
    cairo_fill_preserve(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    outline(cr, 0.016);
  }
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 0, 0.03);
    cairo_line_to(cr, s * 0.07, 0.15);
    set_colour(cr, darker(pal::cranberry, 0.2));
    cairo_set_line_width(cr, 0.05);
    cairo_stroke(cr);
  }
  // The pin goes on last to hide the point where blades and arms meet.
  cairo_arc(cr, 0, 0.02, 0.03, 0, 2 * kPi);
  set_colour(cr, pal::gold);
  cairo_fill(cr);
}

// A cranberry candle in a brass holder; its flame is what melts the ice.
void candle_tool(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy + size * 0.42);
  cairo_scale(cr, size * 0.3, size * 0.09);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The path keeps its stretched shape after the restore, so the gradient can use the caller's
  // coordinates. At size 100 the holder is 60 wide and 18 tall.
  cairo_restore(cr);
  linear_source(cr, cx - size * 0.3, 0, cx + size * 0.3, 0, {{0, pal::gold_light}, {1, pal::gold_dark}});
  cairo_fill(cr);
  candle(cr, cx, cy + size * 0.42, size * 0.86, pal::cranberry);
}

}  // namespace

void tool_icon(cairo_t* cr, Tool tool, double cx, double cy, double size) {
  // Handled before the shared transform, because candle_tool does its own scaling and must not be
  // tilted.
  if (tool == Tool::Candle) {
    candle_tool(cr, cx, cy, size);
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  // Being the last transform set, the turn applies to the drawing first, so the tool pivots about
  // its own centre. With y pointing down, positive angles lean the top to the right and the
  // scissors' negative one leans it left.
  cairo_rotate(cr, deg(tool == Tool::Scissors ? -30 : 35));
  switch (tool) {
    case Tool::Shovel:
      shovel(cr);
      break;
    case Tool::Key:
      key(cr);
      break;
    case Tool::Spatula:
      spatula(cr);
      break;
    case Tool::Scissors:
      scissors(cr);
      break;
    // Already returned above; the case keeps the switch complete.
    case Tool::Candle:
      break;
  }
  cairo_restore(cr);
}
