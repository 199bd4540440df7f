// Twelve card backs, each a winter pattern inside a snow-white border.
#include <cmath>
#include <functional>
#include <string>

#include "card_backs.h"
#include "card_face.h"
#include "common/seeded_random.h"
#include "draw.h"
#include "job_list.h"
#include "ornaments.h"

namespace {

constexpr double kInset = 5;
// The area inside the border: 86 × 127 pixels starting at (5, 5).
constexpr double kIx = kInset, kIy = kInset, kIw = kCardW - 2 * kInset, kIh = kCardH - 2 * kInset;

// Paints the whole card and relies on the clip set in draw_card_back to keep the border clear;
// only the gradient is measured from the inner area.
void fill_inner(cairo_t* cr, Rgb top, Rgb bottom) {
  cairo_rectangle(cr, 0, 0, kCardW, kCardH);
  linear_source(cr, 0, kIy, 0, kIy + kIh, {{0, top}, {1, bottom}});
  cairo_fill(cr);
}

// A round centre badge many backs share.
void medallion(cairo_t* cr, double r, Rgb fill, Rgb rim) {
  cairo_arc(cr, kCardW / 2.0, kCardH / 2.0, r, 0, 2 * kPi);
  // The light spot sits up and to the left of the centre by 0.3 of the radius, which makes the
  // disc look domed.
  radial_source(cr, kCardW / 2.0 - r * 0.3, kCardH / 2.0 - r * 0.3, 1, r * 1.2,
                {{0, lighter(fill, 0.25)}, {1, darker(fill, 0.2)}});
  cairo_fill_preserve(cr);
  set_colour(cr, rim);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The thin second ring lies 3.5 pixels inside the rim, so r has to be larger than that.
  cairo_arc(cr, kCardW / 2.0, kCardH / 2.0, r - 3.5, 0, 2 * kPi);
  set_colour(cr, rim, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void snowflakes(cairo_t* cr, SeededRandom& rng) {
  fill_inner(cr, hex(0x2A3D6B), pal::night);
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 4; ++col) {
      // Odd rows move by 13, half the column step, so the flakes interlock. The last column of an
      // odd row lands at x 101, off the card, and the clip trims it.
      const double x = 10 + col * 26 + (row % 2) * 13, y = 12 + row * 19;
      snowflake(cr, x, y, rng.Range(4.5, 7), 1.1, row + col, pal::snow, rng.Range(0.45, 0.8));
    }
  medallion(cr, 19, pal::midnight, pal::frost);
  snowflake(cr, kCardW / 2.0, kCardH / 2.0, 13, 1.8, 0, pal::snow);
}

void holly(cairo_t* cr, SeededRandom& rng) {
  fill_inner(cr, pal::pine, darker(pal::evergreen, 0.3));
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col)
      holly_sprig(cr, 16 + col * 32 + (row % 2) * 16, 16 + row * 27, 15, rng.Range(-40, 40));
  medallion(cr, 20, pal::cranberry, pal::gold);
  holly_sprig(cr, kCardW / 2.0, kCardH / 2.0, 24, 0);
}

void candy_stripes(cairo_t* cr, SeededRandom&) {
  fill_inner(cr, pal::snow, pal::cream);
  cairo_save(cr);
  // Each stripe leans right by 0.6 of the height, about 82 pixels, so the loop starts well left of
  // the card to fill the lower left corner. Stripes are 8 wide in a step of 16, giving equal red
  // and white.
  for (double x = -kCardH; x < kCardW + kCardH; x += 16) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 8, 0);
    cairo_line_to(cr, x + 8 + kCardH * 0.6, kCardH);
    cairo_line_to(cr, x + kCardH * 0.6, kCardH);
    cairo_close_path(cr);
  }
  set_colour(cr, pal::cranberry);
  cairo_fill(cr);
  cairo_restore(cr);
  medallion(cr, 20, pal::evergreen, pal::gold);
  candy_cane(cr, kCardW / 2.0 - 2, kCardH / 2.0 + 1, 28, 0, 5);
}

void stars(cairo_t* cr, SeededRandom& rng) {
  fill_inner(cr, hex(0x233466), pal::night);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.Range(kIx, kIx + kIw), y = rng.Range(kIy, kIy + kIh);
    sparkle(cr, x, y, rng.Range(1.5, 4), pal::gold_light, rng.Range(0.4, 0.9));
  }
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 2; ++col) {
      // The right column hangs 17 lower, half the row step of 34. Its last star is centred at y
      // 137, so the clip hides nearly all of it.
      const double x = 26 + col * 44, y = 18 + row * 34 + (col % 2) * 17;
      star_path(cr, x, y, 7, 3.2);
      set_colour(cr, pal::gold, 0.8);
      cairo_fill(cr);
    }
  gold_star(cr, kCardW / 2.0, kCardH / 2.0 + 1, 24, true);
}

void gingerbread(cairo_t* cr, SeededRandom&) {
  fill_inner(cr, hex(0x8A5632), darker(pal::cocoa, 0.25));
  // A piped-icing lattice behind the figures.
  cairo_save(cr);
  // Both diagonals of every step go into one path and are stroked together, so the see-through
  // icing does not get denser where lines cross.
  for (double x = -kCardH; x < kCardW + kCardH; x += 22) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + kCardH, kCardH);
    cairo_move_to(cr, x + kCardH, 0);
    cairo_line_to(cr, x, kCardH);
  }
  set_colour(cr, pal::cream, 0.25);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) gingerbread_man(cr, 29 + col * 38, 27 + row * 42, 34);
}

void knit(cairo_t* cr, SeededRandom&) {
  fill_inner(cr, pal::cranberry, pal::wine);
  const double cell = 4;
  // Stitch rows: zigzags, crosses and dots like a holiday jumper.
  for (int row = 0; row * cell < kCardH; ++row) {
    for (int col = 0; col * cell < kCardW; ++col) {
      // The design repeats every 12 rows, or 48 pixels. Bands 0, 2, 9 and 11 match none of the
      // tests below and stay bare.
      const int band = row % 12;
      bool on = false;
      if (band == 1 || band == 10) on = true;
      // Draws a chevron with its peak on top: column 3 of each six in band 3, columns 2 and 4 in
      // band 4, columns 1 and 5 in band 5.
      if (band >= 3 && band <= 5) on = std::abs((col % 6) - 3) == band - 3 + 0;
      // Scattered dots: column 2 in the middle band, column 5 in the bands above and below it.
      if (band >= 6 && band <= 8) on = (col % 6 == 2 && band == 7) || (col % 6 == 5 && band != 7);
      if (!on) continue;
      rounded_rect(cr, col * cell + 0.4, row * cell + 0.4, cell - 0.8, cell - 0.8, 1.2);
      set_colour(cr, band == 1 || band == 10 ? pal::evergreen : pal::snow, 0.92);
      cairo_fill(cr);
    }
  }
  medallion(cr, 19, pal::snow, pal::evergreen);
  snowflake(cr, kCardW / 2.0, kCardH / 2.0, 12, 2.2, 2, pal::cranberry);
}

void pines(cairo_t* cr, SeededRandom& rng) {
  fill_inner(cr, hex(0x21465E), hex(0x0F2230));
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 4; ++col) {
      // Rows are painted from the top down, so a lower tree overlaps the ones behind it. Odd rows
      // move by half the step of 24.
      const double x = 12 + col * 24 + (row % 2) * 12;
      pine_tree(cr, x, 27 + row * 27, rng.Range(20, 25), pal::leaf, 0.9);
    }
}

void baubles(cairo_t* cr, SeededRandom&) {
  fill_inner(cr, pal::wine, darker(pal::wine, 0.35));
  const Rgb colours[] = {pal::gold, pal::leaf, pal::frost, pal::berry};
  for (int col = 0; col < 4; ++col) {
    const double x = 15 + col * 22;
    // Strings alternate between 30 and 52 pixels long, and each stops 9 short of its bauble's
    // centre so it meets the top.
    const double drop = 30 + (col % 2) * 22;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, drop - 9);
    set_colour(cr, pal::gold_light, 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    bauble(cr, x, drop, 7.5, colours[col]);
    // Shifting the colour index by two gives both baubles of a column different colours, such as
    // gold above frost in the first.
    bauble(cr, x + (col % 2 ? -4 : 4), drop + 48, 6.5, colours[(col + 2) % 4]);
  }
  for (int i = 0; i < 5; ++i) sparkle(cr, 10 + i * 19, 124 - (i % 2) * 10, 3, pal::gold_light, 0.8);
}

void tartan(cairo_t* cr, SeededRandom&) {
  fill_inner(cr, pal::cranberry, darker(pal::cranberry, 0.15));
  // One repeat is 28 pixels: a 12 wide green band, a gold thread along its middle and a thin dark
  // line at 18. Both directions use the same numbers, and the paint is see-through, so crossings
  // darken as in woven cloth. Vertical bands beyond x 96 simply fall off the card.
  for (double pos = 6; pos < kCardH; pos += 28) {
    for (int axis = 0; axis < 2; ++axis) {
      if (axis == 0)
        cairo_rectangle(cr, pos, 0, 12, kCardH);
      else
        cairo_rectangle(cr, 0, pos, kCardW, 12);
      set_colour(cr, pal::evergreen, 0.55);
      cairo_fill(cr);
      if (axis == 0)
        cairo_rectangle(cr, pos + 5.3, 0, 1.4, kCardH);
      else
        cairo_rectangle(cr, 0, pos + 5.3, kCardW, 1.4);
      set_colour(cr, pal::gold_light, 0.75);
      cairo_fill(cr);
      if (axis == 0)
        cairo_rectangle(cr, pos + 18, 0, 2.5, kCardH);
      else
        cairo_rectangle(cr, 0, pos + 18, kCardW, 2.5);
      set_colour(cr, pal::ink, 0.35);
      cairo_fill(cr);
    }
  }
  medallion(cr, 18, pal::evergreen, pal::gold);
  bow(cr, kCardW / 2.0, kCardH / 2.0 - 2, 13, pal::berry);
}

void snowman_back(cairo_t* cr, SeededRandom& rng) {
  fill_inner(cr, hex(0x8FB7D6), hex(0x3D6C96));
  for (int i = 0; i < 45; ++i) {
    cairo_arc(cr, rng.Range(kIx, kIx + kIw), rng.Range(kIy, kIy + kIh), rng.Range(0.8, 1.9), 0, 2 * kPi);
    set_colour(cr, pal::snow, rng.Range(0.5, 0.9));
    cairo_fill(cr);
  }
  // The hill is filled after the flakes so it hides those that fell on the ground, and before the
  // snowman so he stands in front.
  cairo_move_to(cr, 0, 112);
  cairo_curve_to(cr, 30, 100, 60, 118, kCardW, 106);
  cairo_line_to(cr, kCardW, kCardH);
  cairo_line_to(cr, 0, kCardH);
  cairo_close_path(cr);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
  snowman(cr, kCardW / 2.0, 116, 74, true);
}

void present(cairo_t* cr, SeededRandom&) {
  fill_inner(cr, pal::berry, pal::cranberry);
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 9; ++col) {
      // Every second row moves by 5, half the dot spacing; the ribbons painted afterwards cover
      // the dots beneath them.
      cairo_arc(cr, 8 + col * 10 + (row % 2) * 5, 8 + row * 10, 1.3, 0, 2 * kPi);
      set_colour(cr, pal::snow, 0.55);
      cairo_fill(cr);
    }
  cairo_rectangle(cr, kCardW / 2.0 - 7, 0, 14, kCardH);
  cairo_rectangle(cr, 0, kCardH / 2.0 - 7, kCardW, 14);
  set_colour(cr, pal::gold);
  cairo_fill(cr);
  // cairo_fill has used up the path, so both ribbons are added again for the outline.
  cairo_rectangle(cr, kCardW / 2.0 - 7, 0, 14, kCardH);
  cairo_rectangle(cr, 0, kCardH / 2.0 - 7, kCardW, 14);
  set_colour(cr, pal::gold_light);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  bow(cr, kCardW / 2.0, kCardH / 2.0 - 2, 24, pal::gold);
}

void aurora(cairo_t* cr, SeededRandom& rng) {
  fill_inner(cr, hex(0x14204A), hex(0x0B2A3A));
  for (int i = 0; i < 30; ++i) {
    // Stars stop at y 80 to stay clear of the snow, which begins lower down.
    cairo_arc(cr, rng.Range(kIx, kIx + kIw), rng.Range(kIy, 80), rng.Range(0.4, 1.1), 0, 2 * kPi);
    set_colour(cr, pal::snow, rng.Range(0.4, 0.9));
    cairo_fill(cr);
  }
  for (int band = 0; band < 3; ++band) {
    // Each curtain hangs 14 lower than the last and is fainter, peaking at 0.45, 0.35 and then
    // 0.25. The gradient is fully clear at both ends, so the curtains have no hard edge.
    const double y = 30 + band * 14;
    cairo_move_to(cr, -5, y + 10);
    cairo_curve_to(cr, 25, y - 12, 60, y + 22, kCardW + 5, y - 4);
    cairo_line_to(cr, kCardW + 5, y + 14);
    cairo_curve_to(cr, 60, y + 38, 25, y + 6, -5, y + 26);
    cairo_close_path(cr);
    linear_source(cr, 0, y - 10, 0, y + 30,
                  {{0, hex(0x7CF2B8), 0.0}, {0.4, hex(0x6BE3A8), 0.45 - band * 0.1}, {1, hex(0x5A8CE0), 0.0}});
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0, 118);
  cairo_curve_to(cr, 30, 108, 60, 120, kCardW, 112);
  cairo_line_to(cr, kCardW, kCardH);
  cairo_line_to(cr, 0, kCardH);
  // The outline is left open because cairo_fill closes it by itself.
  set_colour(cr, pal::frost);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) pine_tree(cr, 6 + i * 17, 122 - (i % 2) * 3, 26 + (i % 3) * 6, hex(0x0D2A22), 0.5);
}

using Pattern = void (*)(cairo_t*, SeededRandom&);
// The position decides the number: snowflakes is back 1 and aurora is back 12, so reordering
// renumbers the pictures. Every pattern takes the generator, used or not, to fit one pointer type.
constexpr Pattern kPatterns[] = {snowflakes, holly,   candy_stripes, stars,        gingerbread, knit,
                                 pines,      baubles, tartan,        snowman_back, present,     aurora};

}  // namespace

// n must be 1 to 12, as it indexes kPatterns directly.
void draw_card_back(Canvas& card, int n) {
  cairo_t* cr = card.cr();
  card_blank(card, pal::snow, pal::cream, darker(pal::cream, 0.5));
  // The seed depends on n alone, so the options thumbnail starts from the same random sequence as
  // the full-size back.
  SeededRandom rng("backcard" + std::to_string(n));
  cairo_save(cr);
  rounded_rect(cr, kIx, kIy, kIw, kIh, 4.5);
  // The clip lets patterns draw past the edges freely. It is dropped before the gold line, which
  // would otherwise lose its outer half.
  cairo_clip(cr);
  kPatterns[n - 1](cr, rng);
  // A soft inner shade makes the pattern sit inside the border.
  cairo_rectangle(cr, 0, 0, kCardW, kCardH);
  // Clear up to 41 pixels from the centre, then darkening; an inner corner, about 77 away, gets an
  // ink alpha near 0.2.
  radial_source(cr, kCardW / 2.0, kCardH / 2.0, kCardH * 0.3, kCardH * 0.75, {{0, pal::ink, 0}, {1, pal::ink, 0.35}});
  cairo_fill(cr);
  cairo_restore(cr);
  rounded_rect(cr, kIx, kIy, kIw, kIh, 4.5);
  set_colour(cr, pal::gold);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void add_card_backs(JobList& jobs) {
  for (int n = 1; n <= 12; ++n)
    jobs.push_back({"backcard" + std::to_string(n), [n](Output& out) {
                      Canvas card(kCardW, kCardH);
                      draw_card_back(card, n);
                      out.png(card, "graphics/cards/backcard" + std::to_string(n) + ".png");
                    }});
}
