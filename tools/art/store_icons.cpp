// Each icon is drawn in a 100 × 100 box centred on the origin; store_icon scales it into place.
#include "store_icons.h"

#include <cmath>

#include "draw.h"
#include "ornaments.h"
#include "suits.h"
#include "text_art.h"

namespace {

// Strokes the current path and uses it up, so a caller that also wants a filling must run
// cairo_fill_preserve first. The width is in the units of the current frame: a scaled frame needs
// a scaled width.
void outline(cairo_t* cr, double width = 1.6) {
  set_colour(cr, pal::ink, 0.6);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Sets the source but fills nothing. The gradient runs from light at x0 to dark at x1 in the
// current frame, so callers pass the left and right limits of their shape.
void shade(cairo_t* cr, double x0, double x1, Rgb c) {
  linear_source(cr, x0, 0, x1, 0, {{0, lighter(c, 0.25)}, {0.5, c}, {1, darker(c, 0.3)}});
}

// Drawn about one unit high and scaled by s, so the numbers are shares of the bell's size. The
// outline of 0.03 comes out 1.5 wide on a bell of size 50.
void bell(cairo_t* cr, double cx, double cy, double s, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, deg(tilt));
  cairo_scale(cr, s, s);
  cairo_move_to(cr, -0.5, 0.45);
  cairo_curve_to(cr, -0.42, 0.3, -0.4, 0.1, -0.36, -0.15);
  cairo_curve_to(cr, -0.3, -0.55, 0.3, -0.55, 0.36, -0.15);
  cairo_curve_to(cr, 0.4, 0.1, 0.42, 0.3, 0.5, 0.45);
  cairo_close_path(cr);
  shade(cr, -0.5, 0.5, pal::gold);
  cairo_fill_preserve(cr);
  outline(cr, 0.03);
  cairo_arc(cr, 0, 0.5, 0.12, 0, 2 * kPi);
  set_colour(cr, pal::gold_dark);
  cairo_fill(cr);
  cairo_rectangle(cr, -0.42, 0.3, 0.84, 0.08);
  set_colour(cr, pal::gold_dark, 0.6);
  cairo_fill(cr);
  cairo_restore(cr);
}

void sleigh_bell(cairo_t* cr) {
  bell(cr, -14, 8, 50, -14);
  bell(cr, 16, 10, 46, 16);
  bow(cr, 0, -24, 20, pal::berry);
  holly_sprig(cr, 0, -34, 20, 0);
}

// The cuff is painted last because it hides the open wrist edge at y 22. The thumb is on the
// right, and tilting does not mirror it, so both mittens of a pair have it there.
void mitten(cairo_t* cr, double cx, double cy, double tilt, Rgb colour) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, deg(tilt));
  cairo_move_to(cr, -14, 22);
  cairo_line_to(cr, -15, -14);
  cairo_curve_to(cr, -15, -32, 13, -32, 13, -14);
  cairo_line_to(cr, 13, 0);
  cairo_curve_to(cr, 24, -8, 28, 2, 20, 10);
  cairo_line_to(cr, 13, 18);
  cairo_line_to(cr, 13, 22);
  cairo_close_path(cr);
  shade(cr, -15, 24, colour);
  cairo_fill_preserve(cr);
  outline(cr);
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 3; ++i) {
      cairo_arc(cr, -8 + i * 8, -12 + row * 11, 1.8, 0, 2 * kPi);
      set_colour(cr, pal::snow, 0.85);
      cairo_fill(cr);
    }
  rounded_rect(cr, -17, 18, 33, 12, 5);
  set_colour(cr, pal::snow);
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
  cairo_restore(cr);
}

void mittens(cairo_t* cr, Rgb colour) {
  mitten(cr, -16, 2, -12, colour);
  mitten(cr, 16, 4, 12, darker(colour, 0.1));
}

void golden_star(cairo_t* cr) {
  // The glow fades to nothing at radius 48, exactly where the disc ends, so no edge shows.
  radial_source(cr, 0, 0, 10, 48, {{0, pal::gold_light, 0.7}, {1, pal::gold_light, 0}});
  cairo_arc(cr, 0, 0, 48, 0, 2 * kPi);
  cairo_fill(cr);
  gold_star(cr, 0, 3, 42, true);
  sparkle(cr, 30, -30, 8, pal::snow);
}

// (cx, cy) is the card's middle and the height is 1.4 times w. The first character of rank is
// read, so rank must not be null; an empty one leaves the face blank and the suit without effect.
// At w = 26 the card is 36.4 high, with the rank 4.4 above the middle and the pip 8.7 below it.
void small_card(cairo_t* cr, double cx, double cy, double w, double tilt, const char* rank, Suit suit) {
  const double h = w * 1.4;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, deg(tilt));
  rounded_rect(cr, -w / 2, -h / 2, w, h, w * 0.1);
  linear_source(cr, 0, -h / 2, 0, h / 2, {{0, pal::ivory}, {1, pal::cream}});
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
  const Rgb ink = is_red(suit) ? pal::cranberry : pal::ink;
  if (rank[0]) {
    text_path_fit(cr, Font::Main, rank, 0, -h * 0.12, w * 0.6, h * 0.36);
    set_colour(cr, ink);
    cairo_fill(cr);
    suit_pip(cr, suit, 0, h * 0.24, w * 0.38, ink);
  }
  cairo_restore(cr);
}

void ace_cracker(cairo_t* cr) {
  // The card goes first and outside the cracker's rotation, so it keeps its own tilt and the
  // barrel covers its lower part.
  small_card(cr, 6, -20, 26, 12, "A", Suit::Hearts);
  cairo_save(cr);
  cairo_rotate(cr, deg(-18));
  for (double s : {-1.0, 1.0}) {  // frilled ends
    cairo_move_to(cr, s * 24, -9);
    cairo_line_to(cr, s * 44, -17);
    // Zigzags down the frill: y goes -17, -8.5, 0, 8.5, 17 while x alternates between 44 and 48.
    // The inner edge at 24 is later hidden under the barrel, which reaches 26.
    for (int i = 0; i <= 4; ++i) cairo_line_to(cr, s * (44 + (i % 2) * 4), -17 + i * 8.5);
    cairo_line_to(cr, s * 24, 9);
    cairo_close_path(cr);
    shade(cr, -44, 44, pal::gold);
    cairo_fill_preserve(cr);
    outline(cr);
  }
  rounded_rect(cr, -26, -12, 52, 24, 6);
  linear_source(cr, 0, -12, 0, 12, {{0, lighter(pal::berry, 0.3)}, {0.5, pal::berry}, {1, pal::wine}});
  cairo_fill_preserve(cr);
  outline(cr);
  for (double x : {-14.0, 14.0}) {
    cairo_rectangle(cr, x - 2.5, -12, 5, 24);
    set_colour(cr, pal::gold_light);
    cairo_fill(cr);
  }
  star_path(cr, 0, 0, 7, 3);
  set_colour(cr, pal::gold_light);
  cairo_fill(cr);
  cairo_restore(cr);
}

void frosty_window(cairo_t* cr) {
  rounded_rect(cr, -36, -40, 72, 80, 6);
  shade(cr, -36, 36, pal::wood);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    // The remainder of i picks the column and the quotient the row, giving panes at x -30 or 1 and
    // y -34 or 1. At 29 by 33 they leave bars 2 wide between them and a border of 6.
    const double x = -30 + (i % 2) * 31, y = -34 + (i / 2) * 35;
    cairo_rectangle(cr, x, y, 29, 33);
    linear_source(cr, 0, y, 0, y + 33, {{0, hex(0x28406E)}, {1, hex(0x5A80B0)}});
    cairo_fill(cr);
    snowflake(cr, x + 5, y + 5, 6, 1, i, pal::snow, 0.8);
    // Frost spreads from the pane's lower right corner. The first fill used up the rectangle, so
    // it is laid again, which also keeps the frost inside the pane.
    radial_source(cr, x + 29, y + 33, 2, 18, {{0, pal::snow, 0.8}, {1, pal::snow, 0}});
    cairo_rectangle(cr, x, y, 29, 33);
    cairo_fill(cr);
  }
  small_card(cr, 14, 8, 26, -8, "7", Suit::Spades);
  cairo_rectangle(cr, -38, 38, 76, 7);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
}

void snow_globe(cairo_t* cr) {
  cairo_move_to(cr, -30, 26);
  cairo_line_to(cr, 30, 26);
  cairo_line_to(cr, 36, 44);
  cairo_line_to(cr, -36, 44);
  cairo_close_path(cr);
  shade(cr, -36, 36, pal::wood);
  cairo_fill_preserve(cr);
  outline(cr);
  rounded_rect(cr, -30, 30, 60, 4, 2);
  set_colour(cr, pal::gold);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_arc(cr, 0, -6, 36, 0, 2 * kPi);
  // Clipping uses up the circle, so it is laid again for the sky. Inside the clip the snow can be
  // a large circle centred at y 44: just its cap, from y 4 down, shows as a mound.
  cairo_clip(cr);
  cairo_arc(cr, 0, -6, 36, 0, 2 * kPi);
  linear_source(cr, 0, -42, 0, 30, {{0, hex(0x9CCBEA)}, {1, hex(0x3F6E9E)}});
  cairo_fill(cr);
  cairo_arc(cr, 0, 44, 40, 0, 2 * kPi);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
  pine_tree(cr, 0, 16, 38, pal::pine, 0.9);
  // The remainders scatter the flakes without a random generator: i = 1 lands at (9, -13) and i =
  // 2 at (-10, -34). Flakes beyond the glass are clipped.
  for (int i = 0; i < 16; ++i) {
    cairo_arc(cr, -28 + (i * 37) % 56, -36 + (i * 23) % 44, 1.6, 0, 2 * kPi);
    set_colour(cr, pal::snow, 0.9);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_arc(cr, 0, -6, 36, 0, 2 * kPi);
  set_colour(cr, pal::snow, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, -12, -22, 12, deg(190), deg(260));
  set_colour(cr, pal::snow, 0.8);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void peppermint(cairo_t* cr) {
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, s * 26, 0);
    cairo_line_to(cr, s * 46, -14);
    cairo_curve_to(cr, s * 40, -4, s * 40, 4, s * 46, 14);
    cairo_close_path(cr);
    set_colour(cr, lighter(pal::ice, 0.5), 0.9);
    cairo_fill_preserve(cr);
    outline(cr, 1.2);
  }
  cairo_arc(cr, 0, 0, 30, 0, 2 * kPi);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
  // Eight stripes, 45 degrees apart. Each leaves the centre on a curve, meets the rim at a + 0.45,
  // follows it back to a + 0.05 and returns straight. It thus takes 0.4 of the 0.785 radians,
  // about half, and leaves the rest white. The rim needs cairo_arc_negative, since cairo_arc would
  // go the long way round.
  for (int i = 0; i < 8; ++i) {
    cairo_move_to(cr, 0, 0);
    const double a = deg(i * 45);
    cairo_curve_to(cr, 14 * std::cos(a + 0.6), 14 * std::sin(a + 0.6), 30 * std::cos(a + 0.1), 30 * std::sin(a + 0.1),
                   30 * std::cos(a + 0.45), 30 * std::sin(a + 0.45));
    cairo_arc_negative(cr, 0, 0, 30, a + 0.45, a + 0.05);
    cairo_close_path(cr);
    set_colour(cr, pal::berry);
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, 0, 30, 0, 2 * kPi);
  outline(cr);
  cairo_arc(cr, -10, -12, 8, 0, 2 * kPi);
  set_colour(cr, pal::snow, 0.5);
  cairo_fill(cr);
}

void snowplough(cairo_t* cr) {
  // spray of snow ahead of the blade
  for (int i = 0; i < 9; ++i) {
    // The spray is laid first so the blade, painted later, stands in front of it. The remainders
    // spread it over three columns, at x -40, -35 and -30.
    cairo_arc(cr, -40 + (i % 3) * 5, -4 + i * 3.2 - (i % 2) * 8, 4 + (i % 3), 0, 2 * kPi);
    set_colour(cr, pal::snow);
    cairo_fill(cr);
  }
  rounded_rect(cr, -18, -16, 52, 26, 5);
  shade(cr, -18, 34, pal::cranberry);
  cairo_fill_preserve(cr);
  outline(cr);
  rounded_rect(cr, 4, -34, 26, 22, 4);
  shade(cr, 4, 30, pal::cranberry);
  cairo_fill_preserve(cr);
  outline(cr);
  rounded_rect(cr, 9, -30, 16, 12, 2);
  set_colour(cr, pal::ice);
  cairo_fill(cr);
  cairo_move_to(cr, -34, -24);
  cairo_curve_to(cr, -24, -14, -24, 10, -34, 22);
  cairo_line_to(cr, -24, 22);
  cairo_curve_to(cr, -16, 8, -16, -12, -24, -24);
  cairo_close_path(cr);
  shade(cr, -34, -16, pal::gold);
  cairo_fill_preserve(cr);
  outline(cr);
  for (double x : {-6.0, 24.0}) {
    cairo_arc(cr, x, 14, 10, 0, 2 * kPi);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
    cairo_arc(cr, x, 14, 4, 0, 2 * kPi);
    set_colour(cr, pal::steel);
    cairo_fill(cr);
  }
  // The wheels reach down to 14 + 10 = 24, which is where this strip of snow begins.
  cairo_rectangle(cr, -44, 24, 88, 8);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
}

void elf(cairo_t* cr, Rgb hat) {
  // Ears come before the head, whose circle covers their roots; the hat and nose follow on top.
  for (double s : {-1.0, 1.0}) {  // pointed ears
    cairo_move_to(cr, s * 20, 2);
    cairo_line_to(cr, s * 36, -10);
    cairo_line_to(cr, s * 24, 14);
    cairo_close_path(cr);
    set_colour(cr, darker(pal::skin, 0.08));
    cairo_fill_preserve(cr);
    outline(cr, 1.2);
  }
  cairo_arc(cr, 0, 8, 24, 0, 2 * kPi);
  radial_source(cr, -6, 0, 2, 28, {{0, lighter(pal::skin, 0.3)}, {1, darker(pal::skin, 0.1)}});
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
  for (double s : {-1.0, 1.0}) {
    cairo_arc(cr, s * 9, 6, 3, 0, 2 * kPi);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
    cairo_arc(cr, s * 14, 15, 4.5, 0, 2 * kPi);
    set_colour(cr, pal::berry, 0.35);
    cairo_fill(cr);
  }
  // Angles grow clockwise here because y points down, so 20 to 160 degrees is the lower part of
  // the circle, a smile.
  cairo_arc(cr, 0, 14, 8, deg(20), deg(160));
  set_colour(cr, pal::wine);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  elf_hat(cr, 0, -6, 58, 44, hat);
  glossy_ball(cr, 0, 10, 3.2, hex(0xE8967A));
}

void lantern(cairo_t* cr) {
  // An end angle below the start is raised by a full turn, so this runs from 180 to 360 degrees,
  // over the top.
  cairo_arc(cr, 0, -42, 7, deg(180), 0);
  set_colour(cr, pal::ink);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  radial_source(cr, 0, 4, 2, 48, {{0, pal::flame, 0.55}, {1, pal::flame, 0}});
  cairo_arc(cr, 0, 4, 48, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_move_to(cr, -20, -30);
  cairo_line_to(cr, 20, -30);
  cairo_line_to(cr, 14, -40);
  cairo_line_to(cr, -14, -40);
  cairo_close_path(cr);
  shade(cr, -20, 20, hex(0x3A4A3E));
  cairo_fill(cr);
  rounded_rect(cr, -18, -30, 36, 56, 4);
  linear_source(cr, 0, -30, 0, 26, {{0, hex(0xFFE7A6)}, {1, pal::flame}});
  cairo_fill(cr);
  flame(cr, 0, 14, 24);
  // The bars are gathered in one path and stroked after the flame, which therefore burns behind
  // them.
  for (double x : {-18.0, -6.0, 6.0, 18.0}) {
    cairo_move_to(cr, x, -30);
    cairo_line_to(cr, x, 26);
  }
  set_colour(cr, hex(0x2D3A30));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  rounded_rect(cr, -24, 24, 48, 10, 3);
  shade(cr, -24, 24, hex(0x3A4A3E));
  cairo_fill(cr);
  // a little owl perched on top
  cairo_arc(cr, 16, -44, 8, 0, 2 * kPi);
  set_colour(cr, hex(0x9A7A5A));
  cairo_fill(cr);
  for (double s : {-1.0, 1.0}) {
    cairo_arc(cr, 16 + s * 3.4, -45, 2.8, 0, 2 * kPi);
    set_colour(cr, pal::snow);
    cairo_fill(cr);
    cairo_arc(cr, 16 + s * 3.4, -45, 1.3, 0, 2 * kPi);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
  }
}

// Presents are painted before the sack, so its cloth hides their lower parts. The scale applies to
// outlines as well as shapes, and big adds two presents behind the middle one.
void sack(cairo_t* cr, double scale, bool big) {
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  if (big) {
    gift_box(cr, -22, -30, 26, 22, pal::leaf, pal::gold);
    gift_box(cr, 20, -34, 24, 26, pal::ice, pal::berry);
  }
  gift_box(cr, 0, -32, 28, 24, pal::berry, pal::gold_light);
  cairo_move_to(cr, -26, -20);
  cairo_curve_to(cr, -50, 0, -44, 42, 0, 42);
  cairo_curve_to(cr, 44, 42, 50, 0, 26, -20);
  cairo_curve_to(cr, 14, -14, -14, -14, -26, -20);
  cairo_close_path(cr);
  shade(cr, -46, 46, hex(0xA8322E));
  cairo_fill_preserve(cr);
  outline(cr);
  cairo_move_to(cr, -24, -14);
  cairo_curve_to(cr, -10, -8, 10, -8, 24, -14);
  set_colour(cr, pal::gold);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  star_path(cr, 0, 16, 11, 5);
  set_colour(cr, pal::gold_light, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

void candles(cairo_t* cr) {
  candle(cr, -16, 40, 64, pal::cream);
  candle(cr, 14, 40, 84, pal::cranberry);
  holly_sprig(cr, 0, 38, 26, 0);
}

// The flag cocoa chooses both the drink's colour and what goes in it: marshmallows, or cinnamon
// sticks. Steam and handle come first, so the body covers the handle's ends.
void mug(cairo_t* cr, Rgb body, bool cocoa) {
  for (int i = 0; i < 3; ++i) {  // steam
    cairo_move_to(cr, -12 + i * 12, -24);
    cairo_curve_to(cr, -18 + i * 12, -34, -6 + i * 12, -40, -12 + i * 12, -50);
    set_colour(cr, pal::snow, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_arc(cr, 28, 4, 13, deg(-90), deg(90));
  set_colour(cr, darker(body, 0.15));
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  cairo_move_to(cr, -30, -20);
  cairo_line_to(cr, 30, -20);
  cairo_line_to(cr, 26, 30);
  cairo_curve_to(cr, 24, 38, -24, 38, -26, 30);
  cairo_close_path(cr);
  shade(cr, -30, 30, body);
  cairo_fill_preserve(cr);
  outline(cr);
  // Squashing a circle gives the drink's surface: its centre lands at -66 x 0.3 = -19.8, level
  // with the rim, and it is 29 by 8.7 in half-widths. A path survives cairo_restore with its
  // points already placed, so it can be filled afterwards.
  cairo_save(cr);
  cairo_scale(cr, 1, 0.3);
  cairo_arc(cr, 0, -66, 29, 0, 2 * kPi);
  cairo_restore(cr);
  set_colour(cr, cocoa ? hex(0x6A3A22) : hex(0xC9803A));
  cairo_fill(cr);
  if (cocoa) {
    for (auto [x, y] : {std::pair{-12.0, -22.0}, {2.0, -21.0}, {14.0, -23.0}, {-4.0, -25.0}}) {
      rounded_rect(cr, x - 5, y - 4, 10, 8, 2.5);
      set_colour(cr, pal::snow);
      cairo_fill_preserve(cr);
      outline(cr, 0.8);
    }
  } else {
    // Both sticks turn about a point near their lower end, at (8, -22), so they cross in the drink
    // and spread above it.
    for (double a : {-20.0, 12.0}) {  // cinnamon sticks
      cairo_save(cr);
      cairo_translate(cr, 8, -22);
      cairo_rotate(cr, deg(a));
      rounded_rect(cr, -4, -26, 8, 30, 3);
      shade(cr, -4, 4, pal::ginger);
      cairo_fill_preserve(cr);
      outline(cr, 1);
      cairo_restore(cr);
    }
  }
  for (int i = 0; i < 3; ++i) {
    snowflake(cr, -14 + i * 14, 10, 5, 1.4, 0, pal::snow, 0.85);
  }
}

void north_wind(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 3; ++i) {
    const double y = -22 + i * 20;
    cairo_move_to(cr, -44, y);
    cairo_curve_to(cr, -10, y - 8, 20, y + 6, 30 - i * 6, y - 4);
    // The curl starts where the gust's curve ends: 90 degrees on a circle of radius 10 centred at
    // y - 14 is y - 4. It then turns 250 degrees anticlockwise, up and over. Changing one end
    // point without the other would put a kink in the line.
    cairo_arc_negative(cr, 30 - i * 6, y - 14, 10, deg(90), deg(-160));
    set_colour(cr, pal::frost);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  snowflake(cr, -30, -40, 8, 2, 0, pal::snow);
  snowflake(cr, 34, 30, 10, 2, 1, pal::snow);
  snowflake(cr, -12, 38, 7, 1.8, 2, pal::snow);
}

void snowball(cairo_t* cr) {
  // The trail falls away to the lower left, shrinking from 4 to 2.2 and fading from 0.8 to 0.35.
  for (int i = 0; i < 4; ++i) {
    cairo_arc(cr, -34 - i * 4, 20 + i * 7, 4 - i * 0.6, 0, 2 * kPi);
    set_colour(cr, pal::snow, 0.8 - i * 0.15);
    cairo_fill(cr);
  }
  cairo_arc(cr, 4, -2, 34, 0, 2 * kPi);
  radial_source(cr, -8, -14, 4, 42, {{0, pal::snow}, {0.6, pal::frost}, {1, pal::ice}});
  cairo_fill_preserve(cr);
  set_colour(cr, pal::ice, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (auto [x, y] : {std::pair{14.0, 10.0}, {-6.0, 18.0}, {22.0, -14.0}}) {
    cairo_arc(cr, x, y, 4, 0, 2 * kPi);
    set_colour(cr, pal::ice, 0.45);
    cairo_fill(cr);
  }
}

void horseshoe(cairo_t* cr) {
  // a thick arc open at the bottom, outlined by a darker, wider stroke beneath it
  cairo_arc(cr, 0, -2, 29, deg(128), deg(412));
  set_colour(cr, pal::gold_dark);
  cairo_set_line_width(cr, 21);
  cairo_stroke(cr);
  // The gap runs from 50 to 130 degrees, centred on the bottom. The darker stroke was 4 wider and
  // 2 degrees longer at each end, so it shows as an edge of 2 along the sides and about 1 at the
  // tips.
  cairo_arc(cr, 0, -2, 29, deg(130), deg(410));
  linear_source(cr, -38, -40, 38, 30, {{0, pal::gold_light}, {0.5, pal::gold}, {1, pal::gold_dark}});
  cairo_set_line_width(cr, 17);
  cairo_stroke(cr);
  for (int i = 0; i < 7; ++i) {
    const double a = deg(150 + i * 40);
    cairo_arc(cr, 29 * std::cos(a), -2 + 29 * std::sin(a), 2.6, 0, 2 * kPi);
    set_colour(cr, pal::gold_dark);
    cairo_fill(cr);
  }
  holly_sprig(cr, 0, -40, 22, 0);
}

void abacus(cairo_t* cr) {
  rounded_rect(cr, -42, -34, 84, 68, 6);
  // Under the even-odd rule the inner rectangle becomes a hole in the outer one; both run the same
  // way round, so the winding rule would fill it. The rule stays set on the context, hence the
  // switch back before the beads.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  rounded_rect(cr, -34, -26, 68, 52, 3);
  shade(cr, -42, 42, pal::wood);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  const Rgb beads[] = {pal::berry, pal::leaf, pal::gold, pal::ice};
  for (int row = 0; row < 4; ++row) {
    const double y = -18 + row * 12;
    cairo_move_to(cr, -34, y);
    cairo_line_to(cr, 34, y);
    set_colour(cr, pal::gold_dark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int b = 0; b < 5; ++b) {
      // Even rows have two beads on the left and three on the right, odd rows three and two. As b
      // counts on across the gap, the right group ends at 26 in both: 14, 20, 26 or 20, 26.
      const double x = (b < 2 + row % 2 ? -28 + b * 9 : 2 + b * 6);
      glossy_ball(cr, x, y, 4.6, beads[row]);
    }
  }
}

void wish_card(cairo_t* cr) {
  small_card(cr, 0, 4, 56, 0, "", Suit::Hearts);
  gold_star(cr, 0, 4, 20, true);
  sparkle(cr, -14, -20, 6, pal::gold_light);
  sparkle(cr, 16, 26, 5, pal::gold_light);
  sparkle(cr, 30, -34, 7, pal::snow);
}

void icicles(cairo_t* cr) {
  rounded_rect(cr, -46, -42, 92, 14, 7);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
  // Lengths below y -32, so the tips hang at different heights. The fourth is the longest, with
  // its tip at (8, 42), and the drop painted last sits just beneath it; changing that length means
  // moving the drop.
  const double lens[] = {40, 62, 30, 74, 44, 56};
  for (int i = 0; i < 6; ++i) {
    const double x = -37 + i * 15;
    cairo_move_to(cr, x - 6, -32);
    cairo_curve_to(cr, x - 4, -32 + lens[i] * 0.5, x - 1, -32 + lens[i] * 0.9, x, -32 + lens[i]);
    cairo_curve_to(cr, x + 1, -32 + lens[i] * 0.9, x + 4, -32 + lens[i] * 0.5, x + 6, -32);
    cairo_close_path(cr);
    linear_source(cr, x - 6, 0, x + 6, 0, {{0, pal::snow, 0.95}, {0.5, pal::ice, 0.9}, {1, hex(0x6FA3C8), 0.9}});
    cairo_fill(cr);
  }
  cairo_arc(cr, 8, 48, 4, 0, 2 * kPi);
  set_colour(cr, pal::ice, 0.8);
  cairo_fill(cr);
}

// Painted from back to front: the stocking hides the card's lower part, and the cuff goes last to
// cover the stocking's top edge.
void stocking(cairo_t* cr) {
  small_card(cr, -2, -26, 28, -16, "K", Suit::Spades);
  cairo_move_to(cr, -22, -24);
  cairo_line_to(cr, 14, -24);
  cairo_line_to(cr, 14, 12);
  cairo_curve_to(cr, 34, 14, 40, 40, 20, 44);
  cairo_line_to(cr, -4, 44);
  cairo_curve_to(cr, -26, 44, -26, 24, -22, 14);
  cairo_close_path(cr);
  shade(cr, -26, 40, pal::berry);
  cairo_fill_preserve(cr);
  outline(cr);
  for (int i = 0; i < 3; ++i) {
    star_path(cr, -8 + i * 10, 6 + (i % 2) * 12, 4, 1.8);
    set_colour(cr, pal::gold_light);
    cairo_fill(cr);
  }
  rounded_rect(cr, -26, -32, 44, 14, 6);
  set_colour(cr, pal::snow);
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
}

void teacup(cairo_t* cr) {
  // The saucer is a squashed circle centred at 128 x 0.28 = 35.8. Restoring before the outline
  // matters, because a stroke made in the squashed frame would be thinner at top and bottom than
  // at the sides.
  cairo_save(cr);
  cairo_scale(cr, 1, 0.28);
  cairo_arc(cr, 0, 128, 44, 0, 2 * kPi);
  cairo_restore(cr);
  set_colour(cr, pal::cream);
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
  cairo_save(cr);
  cairo_translate(cr, 0, 2);
  cairo_scale(cr, 0.85, 0.85);
  mug(cr, pal::evergreen, false);
  cairo_restore(cr);
}

}  // namespace

// Maps the icon's box, -50 to 50 both ways, onto a square of the given size centred at (cx, cy):
// at size 50 and centre (20, 30), the corner (50, 50) lands on (45, 55). Save and restore keep the
// frame and the line caps, joins and widths set by the painters from leaking to the caller. A size
// of 0 would put the cairo context into an error state.
void store_icon(cairo_t* cr, int item, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size / 100, size / 100);
  switch (item) {
    case 1:
      sleigh_bell(cr);
      break;
    case 2:
      mittens(cr, pal::berry);
      break;
    case 3:
      golden_star(cr);
      break;
    case 4:
      ace_cracker(cr);
      break;
    case 5:
      frosty_window(cr);
      break;
    case 6:
      snow_globe(cr);
      break;
    case 7:
      gingerbread_man(cr, 0, 4, 86);
      break;
    case 8:
      peppermint(cr);
      break;
    case 9:
      snowplough(cr);
      break;
    case 10:
      elf(cr, pal::pine);
      break;
    case 11:
      lantern(cr);
      break;
    case 12:
      sack(cr, 0.85, false);
      break;
    case 13:
      candles(cr);
      break;
    case 14:
      mug(cr, pal::cranberry, true);
      break;
    case 15:
      sack(cr, 1.0, true);
      break;
    case 16:
      north_wind(cr);
      break;
    case 17:
      snowball(cr);
      break;
    case 18:
      mittens(cr, pal::leaf);
      break;
    case 19:
      horseshoe(cr);
      break;
    case 20:
      abacus(cr);
      break;
    case 21:
      wish_card(cr);
      break;
    case 22:
      elf(cr, pal::cranberry);
      break;
    case 23:
      icicles(cr);
      break;
    case 24:
      stocking(cr);
      break;
    // Numbers outside 1 to 24 end up here.
    default:
      teacup(cr);
      break;
  }
  cairo_restore(cr);
}
