/*
 * Paints the backdrops and furnishings of an indoor scene straight onto a cairo context, building
 * each piece from layers laid back to front. A path is added, a colour or gradient becomes the
 * source, and a fill or stroke then uses the path up. The functions keep no state of their own,
 * but they leave the context's source and line width changed, so each sets what it needs.
 * Coordinates grow downward, and jars, loaves, gifts and toys take y as the level they stand on.
 */
#include "interiors.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "draw.h"
#include "ornaments.h"
#include "scenery.h"

// The band is filled with a first, so only the b stripes need drawing, one every two stripe
// widths: a stripe of 40 puts them at x = 0, 80, 160. stripe must be above zero or x never
// advances.
void striped_wall(cairo_t* cr, double y0, double y1, Rgb a, Rgb b, double stripe) {
  cairo_rectangle(cr, 0, y0, kSceneW, y1 - y0);
  set_colour(cr, a);
  cairo_fill(cr);
  for (double x = 0; x < kSceneW; x += stripe * 2) {
    cairo_rectangle(cr, x, y0, stripe, y1 - y0);
    set_colour(cr, b);
    cairo_fill(cr);
    // a tiny repeating motif on the stripe
    for (double y = y0 + 30; y < y1; y += 60) {
      star_path(cr, x + stripe / 2, y, 5, 2.2, 5);
      set_colour(cr, lighter(b, 0.25), 0.6);
      cairo_fill(cr);
    }
  }
}

void tiled_wall(cairo_t* cr, double y0, double y1, Rgb tile, Rgb grout, double size) {
  cairo_rectangle(cr, 0, y0, kSceneW, y1 - y0);
  set_colour(cr, grout);
  cairo_fill(cr);
  int row = 0;
  // Odd rows start half a tile to the left, which staggers the joints and still covers the left
  // edge: size 60 starts row 1 at x = -30. size has to be above 3, since each tile is 3 pixels
  // smaller than its cell to let the grout show.
  for (double y = y0; y < y1; y += size, ++row)
    for (double x = (row % 2) * -size / 2; x < kSceneW; x += size) {
      rounded_rect(cr, x + 1.5, y + 1.5, size - 3, size - 3, 3);
      linear_source(cr, x, y, x + size, y + size, {{0, lighter(tile, 0.1)}, {1, darker(tile, 0.06)}});
      cairo_fill(cr);
    }
}

void plank_wall(cairo_t* cr, double y0, double y1, Rgb wood, double plank) {
  int i = 0;
  for (double x = 0; x < kSceneW; x += plank, ++i) {
    cairo_rectangle(cr, x, y0, plank, y1 - y0);
    // Shades repeat in threes (darker, plain, lighter), so neighbouring planks differ without a
    // random generator.
    const Rgb c = i % 3 == 0 ? darker(wood, 0.08) : (i % 3 == 1 ? wood : lighter(wood, 0.05));
    linear_source(cr, x, 0, x + plank, 0, {{0, lighter(c, 0.06)}, {1, darker(c, 0.12)}});
    cairo_fill(cr);
    cairo_move_to(cr, x + 0.5, y0);
    cairo_line_to(cr, x + 0.5, y1);
    set_colour(cr, darker(wood, 0.5), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void wainscot(cairo_t* cr, double y0, double y1, Rgb colour) {
  cairo_rectangle(cr, 0, y0, kSceneW, y1 - y0);
  linear_source(cr, 0, y0, 0, y1, {{0, colour}, {1, darker(colour, 0.25)}});
  cairo_fill(cr);
  for (double x = 20; x < kSceneW; x += 140) {
    rounded_rect(cr, x, y0 + 24, 110, y1 - y0 - 44, 4);
    set_colour(cr, darker(colour, 0.3), 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The rail spans y0 - 8 to y0 + 4 and covers the join with the wall above, which therefore has
  // to be painted first.
  cairo_rectangle(cr, 0, y0 - 8, kSceneW, 12);
  linear_source(cr, 0, y0 - 8, 0, y0 + 4, {{0, lighter(colour, 0.25)}, {1, darker(colour, 0.2)}});
  cairo_fill(cr);
}

void wooden_floor(cairo_t* cr, double y0, Rgb wood) {
  cairo_rectangle(cr, 0, y0, kSceneW, kSceneH - y0);
  linear_source(cr, 0, y0, 0, kSceneH, {{0, darker(wood, 0.2)}, {1, wood}});
  cairo_fill(cr);
  // planks run toward a vanishing point above the middle
  const double vx = kSceneW / 2.0, vy = y0 - 600;
  // Seams start far outside the picture because they close in on the vanishing point; starting at
  // the side edges would leave bare wedges at the sides of the floor.
  for (double x = -1400; x < kSceneW + 1400; x += 90) {
    // t is the share of the way from the bottom edge to the vanishing point at which y0 is
    // crossed. A floor 200 deep gives 200 / 800 = 0.25, so a seam meets the top of the floor at
    // 0.75 of its bottom distance from vx.
    const double t = (kSceneH - y0) / (kSceneH - vy);
    cairo_move_to(cr, vx + (x - vx) * (1 - t) * 1.0, y0);
    cairo_line_to(cr, x, kSceneH);
  }
  set_colour(cr, darker(wood, 0.45), 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, y0 - 4, kSceneW, 10);
  set_colour(cr, darker(wood, 0.45));
  cairo_fill(cr);
}

void night_window(cairo_t* cr, SeededRandom& rng, double x, double y, double w, double h, Rgb frame) {
  cairo_save(cr);
  // The corner radius is half the width unless that exceeds the height: 200 by 300 gives 100,
  // while 200 by 90 falls back to 8. The frame stroke below repeats the expression, and the two
  // must stay equal.
  rounded_rect(cr, x, y, w, h, w * 0.5 > h ? 8 : w * 0.5);
  // Everything up to the restore is cut to this shape, so stars, snow and tree may overshoot the
  // pane.
  cairo_clip(cr);
  cairo_rectangle(cr, x, y, w, h);
  linear_source(cr, 0, y, 0, y + h, {{0, pal::night}, {0.7, hex(0x2D4478)}, {1, hex(0x6A7FB0)}});
  cairo_fill(cr);
  for (int i = 0; i < 30; ++i) {
    cairo_arc(cr, rng.Range(x, x + w), rng.Range(y, y + h * 0.6), rng.Range(0.5, 1.3), 0, 2 * kPi);
    set_colour(cr, pal::snow, rng.Range(0.4, 0.9));
    cairo_fill(cr);
  }
  // snowy ground and a tree outside
  cairo_move_to(cr, x, y + h * 0.78);
  cairo_curve_to(cr, x + w * 0.3, y + h * 0.7, x + w * 0.7, y + h * 0.82, x + w, y + h * 0.74);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  set_colour(cr, hex(0xC9D8EE));
  cairo_fill(cr);
  pine_tree(cr, x + w * 0.3, y + h * 0.8, h * 0.42, hex(0x1F3F38), 0.7);
  for (int i = 0; i < 40; ++i) {
    cairo_arc(cr, rng.Range(x, x + w), rng.Range(y, y + h), rng.Range(0.8, 2.2), 0, 2 * kPi);
    set_colour(cr, pal::snow, rng.Range(0.5, 0.9));
    cairo_fill(cr);
  }
  // frost creeping in from the corners
  for (auto [fx, fy] : {std::pair{x, y + h}, {x + w, y + h}}) {
    radial_source(cr, fx, fy, 0, w * 0.45, {{0, pal::snow, 0.7}, {1, pal::snow, 0}});
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
  }
  // The clip has to end before the frame is stroked, or the outer half of its 14 pixel line would
  // be cut away.
  cairo_restore(cr);
  rounded_rect(cr, x, y, w, h, w * 0.5 > h ? 8 : w * 0.5);
  set_colour(cr, frame);
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  cairo_move_to(cr, x + w / 2, y);
  cairo_line_to(cr, x + w / 2, y + h);
  cairo_move_to(cr, x, y + h * 0.55);
  cairo_line_to(cr, x + w, y + h * 0.55);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // sill with snow outside and a candle inside
  cairo_rectangle(cr, x - 18, y + h + 4, w + 36, 16);
  set_colour(cr, lighter(frame, 0.15));
  cairo_fill(cr);
}

// y is the upper face of the board, so the same y can be passed to jars or loaves to stand them on
// it. Both brackets keep 20 pixels from their end of the board: the right one starts at x + w - 34
// and is 14 wide.
void shelf(cairo_t* cr, double x, double y, double w, Rgb wood) {
  cairo_rectangle(cr, x, y, w, 14);
  linear_source(cr, 0, y, 0, y + 14, {{0, lighter(wood, 0.2)}, {1, darker(wood, 0.3)}});
  cairo_fill(cr);
  cairo_rectangle(cr, x, y + 14, w, 10);
  set_colour(cr, pal::ink, 0.25);
  cairo_fill(cr);
  for (double bx : {x + 20, x + w - 34}) {
    cairo_move_to(cr, bx, y + 14);
    cairo_line_to(cr, bx + 14, y + 14);
    cairo_line_to(cr, bx + 14, y + 44);
    cairo_close_path(cr);
    set_colour(cr, darker(wood, 0.35));
    cairo_fill(cr);
  }
}

void jars(cairo_t* cr, SeededRandom& rng, double x0, double x1, double y) {
  const Rgb fills[] = {pal::berry, hex(0xE8A640), hex(0x7A4A2C), pal::leaf, hex(0xF2D7A0)};
  // The width is drawn after this test, so the last jar can run past x1: starting just short of x1
  // - 40 at width 54, it ends almost 14 beyond, plus 2 for the lid.
  for (double x = x0; x < x1 - 40;) {
    const double w = rng.Range(34, 54), h = rng.Range(44, 74);
    rounded_rect(cr, x, y - h, w, h, 8);
    set_colour(cr, pal::frost, 0.35);
    cairo_fill(cr);
    rounded_rect(cr, x + 4, y - h * 0.72, w - 8, h * 0.72 - 4, 6);
    set_colour(cr, fills[rng.Int(0, 4)], 0.9);
    cairo_fill(cr);
    rounded_rect(cr, x - 2, y - h - 8, w + 4, 12, 3);
    set_colour(cr, rng.Chance(0.5) ? pal::cranberry : pal::gold);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 6, y - h + 8, 5, h - 16);
    set_colour(cr, pal::snow, 0.3);
    cairo_fill(cr);
    x += w + rng.Range(10, 26);
  }
}

void loaves(cairo_t* cr, SeededRandom& rng, double x0, double x1, double y) {
  for (double x = x0; x < x1 - 60;) {
    const double w = rng.Range(60, 96), h = rng.Range(30, 44);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y - h / 2);
    // In this scaled space the loaf spans -1 to 1 both ways: an upper half circle, then straight
    // sides down to a flat base.
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, deg(180), deg(360));
    cairo_line_to(cr, 1, 1);
    cairo_line_to(cr, -1, 1);
    cairo_close_path(cr);
    // Restoring drops the scale but keeps the path, so the gradient and the cuts below work in
    // plain pixels and the cuts keep an even line width.
    cairo_restore(cr);
    linear_source(cr, 0, y - h, 0, y, {{0, hex(0xD9964A)}, {1, hex(0x8A4E22)}});
    cairo_fill(cr);
    for (int k = 1; k < 4; ++k) {
      cairo_move_to(cr, x + w * k / 4 - 6, y - h * 0.85);
      cairo_line_to(cr, x + w * k / 4 + 6, y - h * 0.45);
    }
    set_colour(cr, hex(0xF2C98A));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    x += w + rng.Range(8, 20);
  }
}

void gifts_row(cairo_t* cr, SeededRandom& rng, double x0, double x1, double y, double scale) {
  const Rgb boxes[] = {pal::berry, pal::leaf, pal::gold, pal::ice, hex(0x8A5AA8)};
  const Rgb ribbons[] = {pal::gold_light, pal::berry, pal::snow};
  // scale multiplies sizes, gaps and the stopping margin alike, so a smaller row keeps its
  // proportions. It must be above zero or x stands still.
  for (double x = x0; x < x1 - 40 * scale;) {
    const double w = rng.Range(40, 70) * scale, h = rng.Range(34, 60) * scale;
    gift_box(cr, x + w / 2, y - h / 2, w, h, boxes[rng.Int(0, 4)], ribbons[rng.Int(0, 2)]);
    x += w + rng.Range(6, 14) * scale;
  }
}

void toys_row(cairo_t* cr, SeededRandom& rng, double x0, double x1, double y) {
  for (double x = x0; x < x1 - 60;) {
    // Each case advances x by its own footprint, from 54 for the soldier to 84 for the top, and
    // the shared random gap follows the switch. A new toy needs its own advance, or the next one
    // lands on it.
    switch (rng.Int(0, 3)) {
      case 0: {  // wooden soldier
        rounded_rect(cr, x + 8, y - 70, 24, 34, 4);
        set_colour(cr, pal::cranberry);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 8, y - 36, 24, 36);
        set_colour(cr, pal::midnight);
        cairo_fill(cr);
        cairo_arc(cr, x + 20, y - 78, 10, 0, 2 * kPi);
        set_colour(cr, pal::skin);
        cairo_fill(cr);
        rounded_rect(cr, x + 10, y - 106, 20, 24, 4);
        set_colour(cr, pal::ink);
        cairo_fill(cr);
        x += 54;
        break;
      }
      case 1:  // drum
        cairo_rectangle(cr, x, y - 44, 60, 44);
        linear_source(cr, x, 0, x + 60, 0, {{0, pal::berry}, {1, pal::wine}});
        cairo_fill(cr);
        for (int k = 0; k < 4; ++k) {
          cairo_move_to(cr, x + k * 20, y - 44);
          cairo_line_to(cr, x + k * 20 + 20, y);
        }
        set_colour(cr, pal::gold_light);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_rectangle(cr, x - 2, y - 50, 64, 8);
        cairo_rectangle(cr, x - 2, y - 6, 64, 8);
        set_colour(cr, pal::snow);
        cairo_fill(cr);
        x += 78;
        break;
      case 2:  // teddy bear
        // Body, head and two ears, as offsets and radii. The first entry fixes the type of the
        // list, so its numbers have to stay doubles.
        for (auto [dx, dy, r] :
             {std::tuple{30.0, -26.0, 24.0}, {30.0, -62.0, 17.0}, {16.0, -76.0, 7.0}, {44.0, -76.0, 7.0}}) {
          cairo_arc(cr, x + dx, y + dy, r, 0, 2 * kPi);
          set_colour(cr, hex(0xA8703E));
          cairo_fill(cr);
        }
        cairo_arc(cr, x + 30, y - 56, 7, 0, 2 * kPi);
        set_colour(cr, hex(0xE0B080));
        cairo_fill(cr);
        bow(cr, x + 30, y - 44, 10, pal::berry);
        x += 74;
        break;
      default:  // spinning top
        cairo_move_to(cr, x, y - 40);
        cairo_curve_to(cr, x + 10, y - 70, x + 60, y - 70, x + 70, y - 40);
        cairo_line_to(cr, x + 35, y);
        cairo_close_path(cr);
        linear_source(cr, x, 0, x + 70, 0, {{0, pal::gold_light}, {0.5, pal::leaf}, {1, pal::evergreen}});
        cairo_fill(cr);
        cairo_rectangle(cr, x + 31, y - 80, 8, 16);
        set_colour(cr, pal::wood);
        cairo_fill(cr);
        x += 84;
        break;
    }
    x += rng.Range(6, 18);
  }
}

void fireplace(cairo_t* cr, double cx, double base, double w, double h) {
  // warm light spilling into the room
  radial_source(cr, cx, base - h * 0.3, 10, w * 1.3, {{0, pal::flame, 0.35}, {1, pal::flame, 0}});
  // The surround is painted over the middle of this glow, leaving the outer part as light on the
  // wall, so the wall must already be drawn.
  cairo_arc(cr, cx, base - h * 0.3, w * 1.3, 0, 2 * kPi);
  cairo_fill(cr);
  // stone surround
  cairo_rectangle(cr, cx - w / 2, base - h, w, h);
  set_colour(cr, hex(0x6E6660));
  cairo_fill(cr);
  // A local generator with a fixed seed leaves the callers' random sequences alone.
  SeededRandom stones("fireplace");
  // y - base is negative, so the remainder is 0 or -1 and staggered rows shift left. With h = 100
  // the rows lie at -100, -74, -48 and -22 from base, which truncate to -3, -2, -1 and 0 and shift
  // by -20, 0, -20 and 0.
  for (double y = base - h; y < base; y += 26)
    for (double x = cx - w / 2 + (int((y - base) / 26) % 2) * 20; x < cx + w / 2; x += 44) {
      // A stone of 40 by 22 leaves 4 pixel joints in the 44 by 26 grid; the last one in a row is
      // cut to end at the surround's right edge.
      rounded_rect(cr, x + 2, y + 2, std::min(40.0, cx + w / 2 - x - 2), 22, 5);
      set_colour(cr, mix(hex(0x8A817A), hex(0xA89C90), stones.Unit()));
      cairo_fill(cr);
    }
  // the opening and the fire
  const double ow = w * 0.56, oh = h * 0.56;
  cairo_move_to(cr, cx - ow / 2, base);
  cairo_line_to(cr, cx - ow / 2, base - oh * 0.7);
  // A curve rises only three quarters of the way to level control points, so the arch peaks at 0.7
  // + 0.75 * 0.35 = 0.9625 of oh, not at 1.05.
  cairo_curve_to(cr, cx - ow / 2, base - oh * 1.05, cx + ow / 2, base - oh * 1.05, cx + ow / 2, base - oh * 0.7);
  cairo_line_to(cr, cx + ow / 2, base);
  cairo_close_path(cr);
  linear_source(cr, 0, base - oh, 0, base, {{0, hex(0x1A0E0A)}, {1, hex(0x4A1E10)}});
  cairo_fill(cr);
  for (int i = -2; i <= 2; ++i) flame(cr, cx + i * ow * 0.15, base - 14, oh * (0.55 - std::abs(i) * 0.1));
  // The log is painted after the flames so that it lies over their anchor level at base - 14.
  rounded_rect(cr, cx - ow * 0.38, base - 20, ow * 0.76, 14, 7);
  set_colour(cr, hex(0x5A3420));
  cairo_fill(cr);
  // mantel with a garland and stockings
  rounded_rect(cr, cx - w / 2 - 24, base - h - 26, w + 48, 30, 4);
  linear_source(cr, 0, base - h - 26, 0, base - h + 4, {{0, hex(0x8A5A36)}, {1, hex(0x4A2C18)}});
  cairo_fill(cr);
  SeededRandom rng("mantel");
  for (double x = cx - w / 2 - 20; x < cx + w / 2 + 20; x += 16)
    holly_sprig(cr, x, base - h + 6, 26, rng.Range(0, 360));
  for (int i = 0; i < 3; ++i) {
    const double sx = cx - w * 0.3 + i * w * 0.3;
    cairo_save(cr);
    // Moving the origin to the top of the stocking lets one outline serve all three places.
    cairo_translate(cr, sx, base - h + 14);
    cairo_move_to(cr, -16, 0);
    cairo_line_to(cr, 16, 0);
    cairo_line_to(cr, 16, 52);
    cairo_curve_to(cr, 36, 54, 40, 82, 18, 84);
    cairo_line_to(cr, -2, 84);
    cairo_curve_to(cr, -20, 84, -20, 64, -16, 54);
    cairo_close_path(cr);
    set_colour(cr, i == 1 ? pal::leaf : pal::berry);
    cairo_fill(cr);
    rounded_rect(cr, -19, -4, 38, 16, 6);
    set_colour(cr, pal::snow);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void christmas_tree(cairo_t* cr, SeededRandom& rng, double cx, double base, double h) {
  radial_source(cr, cx, base - h * 0.45, 10, h * 0.7, {{0, pal::gold_light, 0.25}, {1, pal::gold_light, 0}});
  cairo_arc(cr, cx, base - h * 0.45, h * 0.7, 0, 2 * kPi);
  cairo_fill(cr);
  pine_tree(cr, cx, base, h, pal::pine, 0);
  const Rgb colours[] = {pal::berry, pal::gold, pal::ice, pal::snow};
  for (int i = 0; i < 26; ++i) {
    // t runs from 0 at the tip towards 1 at the foot, and the sideways range grows with it to
    // follow the tree's outline. For h = 400 and t = 0.5, x stays within 76 of cx and y is base -
    // 220.
    const double t = rng.Range(0.18, 0.92);
    const double half = h * 0.38 * t;
    const double x = cx + rng.Range(-half, half), y = base - h + h * t * 0.9;
    bauble(cr, x, y, h * rng.Range(0.018, 0.028), colours[i % 4]);
  }
  for (int i = 0; i < 40; ++i) {
    const double t = rng.Range(0.1, 0.9);
    const double half = h * 0.4 * t;
    sparkle(cr, cx + rng.Range(-half, half), base - h + h * t * 0.9, h * 0.015, pal::gold_light);
  }
  star_path(cr, cx, base - h - 6, h * 0.07, h * 0.03);
  set_colour(cr, pal::gold_light);
  cairo_fill(cr);
}

void light_garland(cairo_t* cr, SeededRandom& rng, double x0, double x1, double y, double sag) {
  const Rgb lights[] = {pal::berry, pal::gold_light, pal::leaf, pal::ice};
  // The count rounds down, so 1000 pixels give 3 swags of about 333. A span under 260 still gives
  // one, which also keeps the next line from dividing by zero.
  const int swags = std::max(1, int((x1 - x0) / 260));
  const double sw = (x1 - x0) / swags;
  for (int s = 0; s < swags; ++s)
    for (int i = 0; i <= 24; ++i) {
      const double t = i / 24.0;
      const double x = x0 + s * sw + sw * t;
      // 4t(1 - t) is 0 at both ends and 1 in the middle, so sag is exactly the depth of the dip.
      const double yy = y + sag * 4 * t * (1 - t);
      holly_sprig(cr, x, yy, 30, rng.Range(0, 360));
      // Lights fall at i = 2, 6, 10 and so on to 22, clear of the joins, where one swag's end and
      // the next one's start share a point.
      if (i % 4 == 2) {
        const Rgb c = lights[(s * 7 + i) % 4];
        radial_source(cr, x, yy + 12, 0, 22, {{0, c, 0.55}, {1, c, 0}});
        cairo_arc(cr, x, yy + 12, 22, 0, 2 * kPi);
        cairo_fill(cr);
        glossy_ball(cr, x, yy + 12, 5, c);
      }
    }
}

void hanging_lamp(cairo_t* cr, double x, double y, double drop) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + drop);
  set_colour(cr, pal::ink);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  radial_source(cr, x, y + drop + 20, 4, 160, {{0, pal::flame, 0.4}, {1, pal::flame, 0}});
  cairo_arc(cr, x, y + drop + 20, 160, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_move_to(cr, x - 40, y + drop + 30);
  cairo_curve_to(cr, x - 36, y + drop, x + 36, y + drop, x + 40, y + drop + 30);
  cairo_close_path(cr);
  linear_source(cr, x - 40, 0, x + 40, 0, {{0, pal::cranberry}, {1, pal::wine}});
  cairo_fill(cr);
  // With y growing downward, 0 to kPi is the lower half circle, so the bulb bulges out beneath the
  // shade.
  cairo_arc(cr, x, y + drop + 32, 11, 0, kPi);
  set_colour(cr, hex(0xFFE9A8));
  cairo_fill(cr);
}

void counter(cairo_t* cr, double x0, double x1, double top, double bottom, Rgb wood, Rgb worktop) {
  cairo_rectangle(cr, x0, top + 18, x1 - x0, bottom - top - 18);
  linear_source(cr, 0, top, 0, bottom, {{0, wood}, {1, darker(wood, 0.3)}});
  cairo_fill(cr);
  // Doors are 104 wide and 16 apart: a counter 400 long gets three, starting 14, 134 and 254 from
  // x0.
  for (double x = x0 + 14; x < x1 - 100; x += 120) {
    rounded_rect(cr, x, top + 34, 104, bottom - top - 50, 6);
    set_colour(cr, darker(wood, 0.25), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, x + 90, top + 60, 5, 0, 2 * kPi);
    set_colour(cr, pal::gold);
    cairo_fill(cr);
  }
  // The body starts at top + 18, so this 22 pixel slab overlaps it by 4 and hides its upper edge;
  // it has to come last.
  rounded_rect(cr, x0 - 10, top, x1 - x0 + 20, 22, 4);
  linear_source(cr, 0, top, 0, top + 22, {{0, lighter(worktop, 0.2)}, {1, darker(worktop, 0.2)}});
  cairo_fill(cr);
}

void hanging_pots(cairo_t* cr, double x0, double x1, double y) {
  cairo_rectangle(cr, x0, y, x1 - x0, 8);
  set_colour(cr, pal::ink);
  cairo_fill(cr);
  int i = 0;
  for (double x = x0 + 30; x < x1 - 30; x += 80, ++i) {
    // Radii cycle through 22, 28 and 34, so even the widest pot, 68 across, fits the 80 pixel
    // spacing.
    const double r = 22 + (i % 3) * 6;
    cairo_move_to(cr, x, y + 8);
    cairo_line_to(cr, x, y + 30);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The circle's top touches the end of the hook at y + 30. The upper arc stops 20 degrees above
    // level on both sides, and straight lines join it to the lower half.
    cairo_arc(cr, x, y + 30 + r, r, deg(200), deg(340));
    cairo_line_to(cr, x + r, y + 30 + r);
    cairo_arc(cr, x, y + 30 + r, r, 0, kPi);
    cairo_close_path(cr);
    linear_source(cr, x - r, 0, x + r, 0, {{0, hex(0xE6A06A)}, {0.4, hex(0xC8703C)}, {1, hex(0x6E3618)}});
    cairo_fill(cr);
  }
}

void wreath(cairo_t* cr, double cx, double cy, double r) {
  SeededRandom rng("wreath");
  for (int i = 0; i < 28; ++i) {
    // Dividing by 28 while i stops at 27 spaces the sprigs evenly, with none landing on the first.
    const double a = 2 * kPi * i / 28;
    holly_sprig(cr, cx + r * std::cos(a), cy + r * std::sin(a), r * 0.55, rng.Range(0, 360));
  }
  // Drawn last, so the bow lies over the sprigs at the lowest point of the ring.
  bow(cr, cx, cy + r, r * 0.45, pal::berry);
}
