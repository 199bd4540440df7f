/*
 * Paints holiday figures onto a cairo context as flat shapes layered back to front, so the order
 * of the fills decides what hides what. Sizes are mostly fractions of the height, width or radius
 * passed in. In cairo, y grows downward and a plain fill or stroke consumes the path, which is why
 * several figures keep their outline in a lambda and run it twice. Larger figures borrow smaller
 * ones: the gift box ends with a bow and the candle with a flame.
 */
#include "ornaments.h"

#include <cmath>
#include <utility>

#include "draw.h"

// Stacks four tiers from the top down, so a lower tier paints over the hem of the one above. With
// height 200 the span is 180: the first tier runs from 0 to 61 below the tip and reaches 30 to
// either side, the last from 108 to 180 and reaches 84.
void pine_tree(cairo_t* cr, double cx, double base, double height, Rgb colour, double snow) {
  const double trunk_h = height * 0.1;
  cairo_rectangle(cr, cx - height * 0.05, base - trunk_h * 1.5, height * 0.1, trunk_h * 1.5);
  set_colour(cr, darker(pal::wood, 0.35));
  cairo_fill(cr);
  const int tiers = 4;
  const double top = base - height;
  const double span = height - trunk_h;
  for (int i = 0; i < tiers; ++i) {
    const double y_top = top + span * 0.2 * i;
    const double y_bot = top + span * (0.34 + 0.22 * i);
    const double half = height * (0.15 + 0.09 * i);
    // Lifts the hem's control points above y_bot, so the hem arches in the middle and the outer
    // tips hang lowest.
    const double droop = (y_bot - y_top) * 0.12;
    auto tier = [&] {
      cairo_move_to(cr, cx, y_top);
      cairo_curve_to(cr, cx + half * 0.3, y_top + (y_bot - y_top) * 0.45, cx + half * 0.75, y_bot - droop, cx + half,
                     y_bot);
      cairo_curve_to(cr, cx + half * 0.5, y_bot - droop * 2.2, cx - half * 0.5, y_bot - droop * 2.2, cx - half, y_bot);
      cairo_curve_to(cr, cx - half * 0.75, y_bot - droop, cx - half * 0.3, y_top + (y_bot - y_top) * 0.45, cx, y_top);
      cairo_close_path(cr);
    };
    tier();
    linear_source(cr, cx - half, 0, cx + half, 0,
                  {{0, lighter(colour, 0.15)}, {0.45, colour}, {1, darker(colour, 0.4)}});
    cairo_fill(cr);
    if (snow > 0) {
      // A scalloped band of snow along the drooping lower edge of each tier.
      cairo_save(cr);
      // The fill above consumed the path, so the outline is built again as a clip. Cairo can only
      // narrow a clip; without the save and restore, later tiers would be cut to this one's shape.
      tier();
      cairo_clip(cr);
      const double band = (y_bot - y_top) * 0.3;
      cairo_move_to(cr, cx - half - 1, y_bot + 2);
      const int scallops = 4;
      for (int k = 0; k <= scallops; ++k) {
        const double x = cx - half + 2 * half * k / scallops;
        // Even k rises by the full band and odd k by 0.55 of it, which puts peaks at both ends and
        // in the middle.
        const double y = y_bot - droop * 2 - band * (k % 2 ? 0.55 : 1.0);
        cairo_line_to(cr, x, y);
      }
      cairo_line_to(cr, cx + half + 1, y_bot + 2);
      cairo_close_path(cr);
      set_colour(cr, pal::snow, snow);
      cairo_fill(cr);
      if (i == 0) {
        cairo_arc(cr, cx, y_top + band * 0.9, band * 0.9, 0, 2 * kPi);
        cairo_fill(cr);
      }
      cairo_restore(cr);
    }
  }
}

// Works in tenths of the height around (cx, cy): the head tops out at -4.9u and the feet end near
// 5u. Head, body, arms and legs gather in one path and are filled once, so a single gradient
// covers them with no seams.
void gingerbread_man(cairo_t* cr, double cx, double cy, double height) {
  const double u = height / 10;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_new_path(cr);
  cairo_arc(cr, 0, -3.2 * u, 1.7 * u, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  rounded_rect(cr, -1.6 * u, -1.9 * u, 3.2 * u, 4.2 * u, 1.3 * u);
  // arms
  cairo_new_sub_path(cr);
  rounded_rect(cr, -3.6 * u, -1.5 * u, 7.2 * u, 1.6 * u, 0.8 * u);
  // legs
  for (double s : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, s * 0.9 * u, 1.8 * u);
    // Positive angles turn clockwise on screen, so the right leg (s = 1) gets -22 degrees and its
    // foot swings outward. Points are transformed as they are added, so the restore below does not
    // move the leg.
    cairo_rotate(cr, deg(-s * 22));
    cairo_new_sub_path(cr);
    rounded_rect(cr, -0.85 * u, 0, 1.7 * u, 3.4 * u, 0.85 * u);
    cairo_restore(cr);
  }
  // The parts overlap, and the even-odd rule would leave holes where two of them cross.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  linear_source(cr, 0, -5 * u, 0, 5 * u, {{0, lighter(pal::ginger, 0.15)}, {1, darker(pal::ginger, 0.2)}});
  cairo_fill(cr);
  // icing
  set_colour(cr, pal::snow);
  cairo_set_line_width(cr, std::max(0.6, 0.28 * u));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, s * 2.6 * u, -1.2 * u);
    cairo_curve_to(cr, s * 2.9 * u, -0.9 * u, s * 2.9 * u, -0.4 * u, s * 2.6 * u, -0.2 * u);
    cairo_stroke(cr);
    cairo_arc(cr, s * 0.6 * u, -3.5 * u, 0.3 * u, 0, 2 * kPi);
    cairo_fill(cr);
  }
  // With y pointing down, 30 to 150 degrees passes through the bottom of the circle, which makes a
  // smile.
  cairo_arc(cr, 0, -3.0 * u, 0.8 * u, deg(30), deg(150));
  cairo_stroke(cr);
  for (int i = 0; i < 2; ++i) {
    cairo_arc(cr, 0, -0.9 * u + i * 1.4 * u, 0.38 * u, 0, 2 * kPi);
    set_colour(cr, i ? pal::leaf : pal::berry);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Builds upward from base, sinking each ball a little into the one below. For height 100 the radii
// are 23, 17 and 12.5, the centres lie 23, 57.9 and 83.65 above base, and the head ends at about
// 96. A hat rises to about 112, so it needs room beyond the stated height.
void snowman(cairo_t* cr, double cx, double base, double height, bool hat) {
  const double u = height / 10;
  const double r1 = 2.3 * u, r2 = 1.7 * u, r3 = 1.25 * u;
  const double y1 = base - r1, y2 = y1 - r1 - r2 * 0.7, y3 = y2 - r2 - r3 * 0.7;
  for (auto [y, r] : {std::pair{y1, r1}, std::pair{y2, r2}, std::pair{y3, r3}}) {
    cairo_arc(cr, cx, y, r, 0, 2 * kPi);
    radial_source(cr, cx - r * 0.35, y - r * 0.4, r * 0.1, r * 1.2,
                  {{0, pal::snow}, {0.7, pal::frost}, {1, lighter(pal::ice, 0.2)}});
    cairo_fill(cr);
  }
  // scarf
  rounded_rect(cr, cx - r2 * 0.85, y2 - r2 * 0.95, r2 * 1.7, u * 0.7, u * 0.3);
  set_colour(cr, pal::cranberry);
  cairo_fill(cr);
  rounded_rect(cr, cx + r2 * 0.25, y2 - r2 * 0.7, u * 0.6, u * 1.8, u * 0.3);
  cairo_fill(cr);
  for (int i = 0; i < 2; ++i) {
    cairo_arc(cr, cx, y2 - r2 * 0.1 + i * r2 * 0.55, u * 0.22, 0, 2 * kPi);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
  }
  for (double s : {-1.0, 1.0}) {
    cairo_arc(cr, cx + s * r3 * 0.38, y3 - r3 * 0.2, u * 0.17, 0, 2 * kPi);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
  }
  cairo_move_to(cr, cx, y3 - r3 * 0.02);
  cairo_line_to(cr, cx + r3 * 0.9, y3 + r3 * 0.12);
  cairo_line_to(cr, cx, y3 + r3 * 0.22);
  cairo_close_path(cr);
  set_colour(cr, pal::flame);
  cairo_fill(cr);
  if (hat) {
    const double hy = y3 - r3 * 0.75;
    cairo_rectangle(cr, cx - r3 * 1.05, hy - u * 0.25, r3 * 2.1, u * 0.4);
    cairo_rectangle(cr, cx - r3 * 0.65, hy - u * 1.9, r3 * 1.3, u * 1.8);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - r3 * 0.65, hy - u * 0.75, r3 * 1.3, u * 0.35);
    set_colour(cr, pal::cranberry);
    cairo_fill(cr);
  }
}

// The loops reach about 0.98 of size to either side, so the bow is nearly twice size wide. Tails,
// loops and knot are painted in that order, and the knot hides the point where the others meet.
// Multiplying x offsets by s mirrors one set of numbers into both halves.
void bow(cairo_t* cr, double cx, double cy, double size, Rgb ribbon) {
  const double u = size;
  for (double s : {-1.0, 1.0}) {
    // tail with a notched end
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + s * 0.2 * u, cy + 0.4 * u, cx + s * 0.35 * u, cy + 0.7 * u, cx + s * 0.58 * u,
                   cy + 1.0 * u);
    cairo_line_to(cr, cx + s * 0.4 * u, cy + 0.94 * u);
    cairo_line_to(cr, cx + s * 0.3 * u, cy + 1.08 * u);
    cairo_curve_to(cr, cx + s * 0.18 * u, cy + 0.7 * u, cx + s * 0.08 * u, cy + 0.4 * u, cx, cy);
    linear_source(cr, cx, cy, cx + s * 0.5 * u, cy + u, {{0, darker(ribbon, 0.1)}, {1, darker(ribbon, 0.3)}});
    cairo_fill(cr);
  }
  for (double s : {-1.0, 1.0}) {
    // loop, then its shaded inside
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + s * 0.25 * u, cy - 0.8 * u, cx + s * 1.08 * u, cy - 0.72 * u, cx + s * 0.98 * u,
                   cy - 0.08 * u);
    cairo_curve_to(cr, cx + s * 0.92 * u, cy + 0.36 * u, cx + s * 0.35 * u, cy + 0.22 * u, cx, cy);
    linear_source(cr, cx, cy - 0.7 * u, cx, cy + 0.3 * u, {{0, lighter(ribbon, 0.3)}, {1, darker(ribbon, 0.2)}});
    cairo_fill(cr);
    cairo_move_to(cr, cx + s * 0.12 * u, cy - 0.05 * u);
    cairo_curve_to(cr, cx + s * 0.35 * u, cy - 0.5 * u, cx + s * 0.82 * u, cy - 0.45 * u, cx + s * 0.8 * u,
                   cy - 0.1 * u);
    cairo_curve_to(cr, cx + s * 0.6 * u, cy - 0.2 * u, cx + s * 0.35 * u, cy - 0.1 * u, cx + s * 0.12 * u,
                   cy - 0.05 * u);
    set_colour(cr, darker(ribbon, 0.35), 0.55);
    cairo_fill(cr);
  }
  rounded_rect(cr, cx - 0.17 * u, cy - 0.2 * u, 0.34 * u, 0.36 * u, 0.1 * u);
  linear_source(cr, 0, cy - 0.2 * u, 0, cy + 0.16 * u, {{0, lighter(ribbon, 0.2)}, {1, darker(ribbon, 0.25)}});
  cairo_fill(cr);
}

// For w = h = 100 the body spans -28 to 50 around cy and the lid -50 to -24, an overlap of 4 that
// hides the body's top edge. The bow, at size 30, sits on the top edge and peaks about 17 above
// it, outside h.
void gift_box(cairo_t* cr, double cx, double cy, double w, double h, Rgb box, Rgb ribbon) {
  const double lid = h * 0.22;
  rounded_rect(cr, cx - w / 2 + w * 0.05, cy - h / 2 + lid, w * 0.9, h - lid, w * 0.04);
  linear_source(cr, cx - w / 2, 0, cx + w / 2, 0, {{0, lighter(box, 0.12)}, {1, darker(box, 0.3)}});
  cairo_fill(cr);
  rounded_rect(cr, cx - w / 2, cy - h / 2, w, lid + h * 0.04, w * 0.04);
  linear_source(cr, 0, cy - h / 2, 0, cy - h / 2 + lid, {{0, lighter(box, 0.25)}, {1, box}});
  cairo_fill(cr);
  cairo_rectangle(cr, cx - w * 0.08, cy - h / 2, w * 0.16, h);
  linear_source(cr, cx - w * 0.08, 0, cx + w * 0.08, 0, {{0, lighter(ribbon, 0.2)}, {1, darker(ribbon, 0.15)}});
  cairo_fill(cr);
  bow(cr, cx, cy - h / 2, w * 0.3, ribbon);
}

// The cap goes first: it spans 1.22r to 0.87r above the centre, so the ball covers its lower edge.
void bauble(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  rounded_rect(cr, cx - r * 0.28, cy - r * 1.22, r * 0.56, r * 0.35, r * 0.06);
  linear_source(cr, cx - r * 0.3, 0, cx + r * 0.3, 0, {{0, pal::gold_light}, {1, pal::gold_dark}});
  cairo_fill(cr);
  glossy_ball(cr, cx, cy, r, colour);
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_move_to(cr, cx - r, cy + r * 0.1);
  cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.35, cx + r * 0.3, cy + r * 0.35, cx + r, cy + r * 0.1);
  set_colour(cr, pal::gold_light, 0.8);
  cairo_set_line_width(cr, r * 0.12);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The point (x, y) lies on the stem at mid height, and the hook reaches out to one side. Before
// turning, height 100 gives a hook radius of 20: the stem climbs from 50 to -30, the arc peaks at
// -50 and the tip ends at (40, -18).
void candy_cane(cairo_t* cr, double x, double y, double height, double angle, double width) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, deg(angle));
  const double hook = height * 0.2;
  auto path = [&] {
    cairo_move_to(cr, 0, height / 2);
    cairo_line_to(cr, 0, -height / 2 + hook);
    cairo_arc(cr, hook, -height / 2 + hook, hook, deg(180), deg(360));
    cairo_line_to(cr, 2 * hook, -height / 2 + hook * 1.6);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  path();
  set_colour(cr, pal::snow);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  path();
  set_colour(cr, pal::berry);
  const double dash[] = {width * 0.7, width * 0.7};
  cairo_set_dash(cr, dash, 2, 0);
  // Butt ends keep the stripes apart: at width 10 the gaps are 7 long, and round caps would add
  // 4.9 to both ends of a dash and close them.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, width * 0.98);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_restore(cr);
}

// The lit flag changes only the colours and the strength of the facets, so both states share one
// shape.
void gold_star(cairo_t* cr, double cx, double cy, double r, bool lit) {
  const Rgb light = lit ? pal::gold_light : hex(0x5A6480);
  const Rgb body = lit ? pal::gold : hex(0x39415A);
  const Rgb rim = lit ? pal::gold_dark : hex(0x1E2438);
  star_path(cr, cx, cy, r, r * 0.48);
  radial_source(cr, cx - r * 0.2, cy - r * 0.3, r * 0.05, r * 1.1, {{0, lighter(light, 0.4)}, {0.5, body}, {1, rim}});
  cairo_fill_preserve(cr);
  set_colour(cr, darker(rim, 0.3));
  cairo_set_line_width(cr, std::max(1.0, r * 0.06));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Facets: each point's left half a touch lighter, as if cut.
  for (int i = 0; i < 5; ++i) {
    // An angle of -90 degrees is straight up. The notch at b lies 36 degrees before the point, and
    // its 0.48 has to match the inner radius given to star_path or the facets miss the outline.
    const double a = deg(-90 + 72 * i);
    const double b = a - deg(36);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_line_to(cr, cx + r * 0.48 * std::cos(b), cy + r * 0.48 * std::sin(b));
    cairo_close_path(cr);
    set_colour(cr, pal::snow, lit ? 0.22 : 0.08);
    cairo_fill(cr);
  }
}

// Draws the coin face on and lets the horizontal scale do the turning, which also thins the ring
// at its sides. squash must not be 0: cairo rejects a scale it cannot invert, and the context
// stays in an error state.
void coin(cairo_t* cr, double cx, double cy, double r, double squash) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, squash, 1);
  // The coin's edge, seen beside the face when it is turned.
  if (squash < 0.95) {
    // The shift is scaled too: r = 50 at squash 0.5 leaves 3 units of edge showing.
    cairo_arc(cr, r * 0.12, 0, r, 0, 2 * kPi);
    set_colour(cr, pal::gold_dark);
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  radial_source(cr, -r * 0.3, -r * 0.35, r * 0.05, r * 1.2,
                {{0, lighter(pal::gold_light, 0.3)}, {0.6, pal::gold}, {1, pal::gold_dark}});
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, r * 0.78, 0, 2 * kPi);
  set_colour(cr, pal::gold_dark, 0.7);
  cairo_set_line_width(cr, r * 0.07);
  cairo_stroke(cr);
  star_path(cr, 0, 0, r * 0.5, r * 0.22);
  set_colour(cr, pal::gold_dark, 0.85);
  cairo_fill(cr);
  // Slightly smaller and moved up and left, this star leaves some of the dark one showing at the
  // lower right, so it looks raised.
  star_path(cr, -r * 0.03, -r * 0.04, r * 0.48, r * 0.2);
  set_colour(cr, pal::gold_light);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Here height measures the flame body alone. The glow behind it reaches 1.35 heights above base
// and 0.45 below, and its gradient fades to zero exactly at the circle's edge, so no rim shows.
void flame(cairo_t* cr, double cx, double base, double height) {
  radial_source(cr, cx, base - height * 0.45, 0, height * 0.9, {{0, pal::flame, 0.45}, {1, pal::flame, 0}});
  cairo_arc(cr, cx, base - height * 0.45, height * 0.9, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_move_to(cr, cx, base - height);
  cairo_curve_to(cr, cx + height * 0.35, base - height * 0.5, cx + height * 0.3, base, cx, base);
  cairo_curve_to(cr, cx - height * 0.3, base, cx - height * 0.35, base - height * 0.5, cx, base - height);
  linear_source(cr, 0, base - height, 0, base, {{0, hex(0xFFE9A0)}, {0.6, pal::flame}, {1, hex(0xE0502A)}});
  cairo_fill(cr);
  cairo_move_to(cr, cx, base - height * 0.55);
  cairo_curve_to(cr, cx + height * 0.14, base - height * 0.3, cx + height * 0.12, base - height * 0.05, cx,
                 base - height * 0.05);
  cairo_curve_to(cr, cx - height * 0.12, base - height * 0.05, cx - height * 0.14, base - height * 0.3, cx,
                 base - height * 0.55);
  set_colour(cr, hex(0xFFF6D8));
  cairo_fill(cr);
}

// The height includes the flame: wax takes 0.72, the flame starts 0.03 above it and is 0.24 tall,
// so its tip ends at 0.99. The glow spreads further.
void candle(cairo_t* cr, double cx, double base, double height, Rgb wax) {
  const double w = height * 0.32;
  const double top = base - height * 0.72;
  rounded_rect(cr, cx - w / 2, top, w, base - top, w * 0.12);
  linear_source(cr, cx - w / 2, 0, cx + w / 2, 0, {{0, lighter(wax, 0.25)}, {0.4, wax}, {1, darker(wax, 0.3)}});
  cairo_fill(cr);
  // a wax drip over the rim
  cairo_move_to(cr, cx - w / 2, top + 1);
  cairo_curve_to(cr, cx - w * 0.2, top + 2, cx - w * 0.1, top + height * 0.12, cx - w * 0.22, top + height * 0.14);
  cairo_curve_to(cr, cx - w * 0.32, top + height * 0.12, cx - w * 0.36, top + 3, cx - w / 2, top + 1);
  set_colour(cr, lighter(wax, 0.35));
  cairo_fill(cr);
  cairo_move_to(cr, cx, top);
  cairo_line_to(cr, cx, top - height * 0.05);
  set_colour(cr, pal::ink);
  cairo_set_line_width(cr, std::max(0.8, height * 0.025));
  cairo_stroke(cr);
  flame(cr, cx, top - height * 0.03, height * 0.24);
}

// Strokes the puffs first, then fills the same path. The fill hides the inner half of the strokes
// and the lines where shapes cross, leaving one outline around the crown: at w = 100 the stroke is
// 4.5 wide and about 2.25 stays visible.
void chef_hat(cairo_t* cr, double cx, double base, double w, double h, Rgb band) {
  const double brim_h = h * 0.34;
  const double bw = w * 0.66;
  auto puff = [&] {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, base - h * 0.66, w * 0.3, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - w * 0.26, base - h * 0.52, w * 0.24, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + w * 0.26, base - h * 0.52, w * 0.24, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, cx - bw / 2, base - h * 0.55, bw, h * 0.55 - brim_h * 0.5);
  };
  puff();
  set_colour(cr, hex(0x9AA6B5));
  cairo_set_line_width(cr, std::max(1.0, w * 0.045));
  cairo_stroke(cr);
  puff();
  radial_source(cr, cx - w * 0.15, base - h * 0.75, w * 0.05, w * 0.75,
                {{0, pal::snow}, {0.6, hex(0xF2F5F8)}, {1, hex(0xC9D3DE)}});
  cairo_fill(cr);
  rounded_rect(cr, cx - bw / 2, base - brim_h, bw, brim_h, w * 0.05);
  linear_source(cr, cx - bw / 2, 0, cx + bw / 2, 0, {{0, pal::snow}, {0.7, hex(0xEEF2F6)}, {1, hex(0xC5CFDA)}});
  cairo_fill_preserve(cr);
  set_colour(cr, hex(0x9AA6B5));
  cairo_set_line_width(cr, std::max(0.8, w * 0.035));
  cairo_stroke(cr);
  for (int i = 1; i < 4; ++i) {
    const double x = cx - bw / 2 + bw * i / 4;
    // The pleats gather in one path for a single stroke, and the band comes later so that it
    // crosses over them.
    cairo_move_to(cr, x, base - brim_h + 1);
    cairo_line_to(cr, x, base - 1);
  }
  set_colour(cr, hex(0xC9D3DE));
  cairo_set_line_width(cr, std::max(0.5, w * 0.02));
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - bw / 2, base - brim_h * 0.62, bw, brim_h * 0.3);
  set_colour(cr, band);
  cairo_fill(cr);
}

// Works in a unit space scaled by s, line widths included, so s must not be 0. The point (cx, cy)
// is the middle of the body's top edge, not the centre of the lock.
void padlock(cairo_t* cr, double cx, double cy, double s, bool open) {
  // shackle
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  if (open) {
    // Opening keeps one leg seated: the right leg's end lands near (0.375, 0.07), behind the body,
    // while the left one lands near (-0.06, -0.13), clear above it.
    cairo_translate(cr, 0.2, -0.12);
    cairo_rotate(cr, deg(25));
  }
  cairo_arc(cr, 0, -0.1, 0.24, deg(180), deg(360));
  cairo_line_to(cr, 0.24, 0.1);
  cairo_move_to(cr, -0.24, -0.1);
  cairo_line_to(cr, -0.24, 0.1);
  cairo_set_line_width(cr, 0.1);
  set_colour(cr, darker(pal::steel, 0.45));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 0.06);
  set_colour(cr, lighter(pal::steel, 0.35));
  cairo_stroke(cr);
  cairo_restore(cr);
  // Starting again from the outer transform keeps the open shackle's shift and turn off the body,
  // which then covers the leg ends.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  rounded_rect(cr, -0.38, 0.0, 0.76, 0.5, 0.08);
  linear_source(cr, -0.38, 0, 0.38, 0, {{0, hex(0x5F6F86)}, {0.35, hex(0x8795AA)}, {1, hex(0x2F3A4E)}});
  cairo_fill_preserve(cr);
  set_colour(cr, pal::ink);
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
  rounded_rect(cr, -0.38, 0.06, 0.76, 0.05, 0.02);
  rounded_rect(cr, -0.38, 0.39, 0.76, 0.05, 0.02);
  set_colour(cr, pal::gold);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0.25, 0.1, 0, 2 * kPi);
  linear_source(cr, -0.1, 0, 0.1, 0, {{0, pal::gold_light}, {1, pal::gold_dark}});
  cairo_fill(cr);
  cairo_arc(cr, 0, 0.23, 0.035, 0, 2 * kPi);
  cairo_move_to(cr, -0.02, 0.24);
  cairo_line_to(cr, -0.03, 0.31);
  cairo_line_to(cr, 0.03, 0.31);
  cairo_line_to(cr, 0.02, 0.24);
  set_colour(cr, pal::ink);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Strokes the same three points in white, then in green. The white line is fixed at 9 units, so
// width must stay below 9 for an outline to show: a width of 5 leaves 2 on both sides. Round caps
// and joins stay set on cr afterwards.
void green_tick(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double width,
                double lighten) {
  auto mark = [&] {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  mark();
  set_colour(cr, pal::snow);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  mark();
  linear_source(cr, 0, y2, 0, y1, {{0, lighter(pal::leaf, lighten)}, {1, pal::evergreen}});
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}
