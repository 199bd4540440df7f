// The find-the-pudding cards, 188 x 250 and centre-handled: a Christmas pudding on a plate, the
// same face with the plate empty, and their cranberry-and-gold back.
#include <cmath>
#include <initializer_list>
#include <string>
#include <tuple>

#include "common/seeded_random.h"
#include "draw.h"
#include "job_list.h"

namespace {

constexpr int kW = 188, kH = 250;
constexpr double kCx = kW / 2.0;
constexpr double kPlateY = 170;  // the plate's centre; the pudding sits on it

// The card, a little inside the picture so its edge stays crisp when it turns: filled top to
// bottom, edged in gold, with a fine line `inset` inside the edge.
void framed_card(cairo_t* cr, std::initializer_list<Stop> fill, Rgb line, double inset) {
  rounded_rect(cr, 3, 3, kW - 6, kH - 6, 14);
  linear_source(cr, 0, 0, 0, kH, fill);
  cairo_fill_preserve(cr);
  linear_source(cr, 0, 0, kW, kH, {{0, pal::gold_light}, {0.5, pal::gold}, {1, pal::gold_dark}});
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  rounded_rect(cr, inset, inset, kW - 2 * inset, kH - 2 * inset, 9);
  set_colour(cr, line, 0.75);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// An ivory face in a gold frame with a fine inner line and holly in two corners.
void face(Canvas& pic) {
  cairo_t* cr = pic.cr();
  framed_card(cr, {{0, pal::ivory}, {1, pal::cream}}, pal::gold, 12);
  // A soft warm glow behind the middle of the card.
  cairo_arc(cr, kCx, kPlateY - 40, 80, 0, 2 * kPi);
  radial_source(cr, kCx, kPlateY - 40, 0, 80, {{0, pal::gold_light, 0.22}, {1, pal::gold_light, 0}});
  cairo_fill(cr);
  holly_sprig(cr, 30, 30, 26, -20);
  holly_sprig(cr, kW - 30, kH - 30, 26, 160);
  for (auto [x, y, r] : {std::tuple{kW - 34.0, 36.0, 6.0}, std::tuple{34.0, kH - 40.0, 5.0}})
    sparkle(cr, x, y, r, pal::gold);
}

// A white plate seen from the front at a slant, with a gold rim.
void plate(Canvas& pic) {
  cairo_t* cr = pic.cr();
  auto ellipse = [](cairo_t* c, double rx, double ry, double dy) {
    cairo_save(c);
    cairo_translate(c, kCx, kPlateY + dy);
    cairo_scale(c, rx, ry);
    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(c);
  };
  soft_shadow(
      pic, [&](cairo_t* c) { ellipse(c, 70, 17, 6); }, 0, 3, 6, 0.3, pal::cocoa);
  ellipse(cr, 70, 18, 0);
  linear_source(cr, 0, kPlateY - 18, 0, kPlateY + 18, {{0, pal::snow}, {1, pal::frost}});
  cairo_fill_preserve(cr);
  set_colour(cr, pal::gold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  ellipse(cr, 48, 11, 1);
  set_colour(cr, pal::ice, 0.45);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// A round dark fruit pudding with currants, white icing running down and holly on top.
void pudding(cairo_t* cr) {
  const double cy = kPlateY - 46, r = 50;
  // The dome, flattened where it sits on the plate.
  cairo_move_to(cr, kCx - r, cy + 8);
  cairo_curve_to(cr, kCx - r, cy - r * 1.1, kCx + r, cy - r * 1.1, kCx + r, cy + 8);
  cairo_curve_to(cr, kCx + r, cy + 36, kCx + 30, cy + 44, kCx, cy + 44);
  cairo_curve_to(cr, kCx - 30, cy + 44, kCx - r, cy + 36, kCx - r, cy + 8);
  cairo_close_path(cr);
  radial_source(cr, kCx - 16, cy - 14, 4, r * 1.3, {{0, hex(0xA8653A)}, {0.55, hex(0x6E3A1E)}, {1, hex(0x3A1A0C)}});
  cairo_fill(cr);
  SeededRandom rng("pudding card");
  for (int i = 0; i < 34; ++i) {
    const double a = rng.Range(0, 2 * kPi), d = std::sqrt(rng.Range(0.05, 1)) * (r - 8);
    const double x = kCx + d * std::cos(a), y = cy + 12 + d * 0.6 * std::sin(a);
    cairo_arc(cr, x, y, rng.Range(1.6, 2.8), 0, 2 * kPi);
    set_colour(cr, i % 5 == 0 ? pal::wine : hex(0x24100A));
    cairo_fill(cr);
  }
  // Icing poured over the top, in drips.
  const double top = cy - r * 0.78;
  cairo_move_to(cr, kCx - 38, cy - 16);
  cairo_curve_to(cr, kCx - 30, top - 4, kCx + 30, top - 4, kCx + 38, cy - 16);
  constexpr int kDrips = 6;
  for (int i = 0; i < kDrips; ++i) {
    const double x0 = kCx + 38 - i * 76.0 / kDrips, x1 = x0 - 76.0 / kDrips;
    const double depth = (i % 2 ? 10 : 18) + (i == 2 ? 6 : 0);
    cairo_curve_to(cr, x0 - 1, cy - 10 + depth, x1 + 1, cy - 10 + depth, x1, cy - 14 + (i % 2) * 2);
  }
  cairo_close_path(cr);
  linear_source(cr, 0, top, 0, cy + 12, {{0, pal::snow}, {1, hex(0xF3EAD6)}});
  cairo_fill_preserve(cr);
  set_colour(cr, hex(0xD9CDB5), 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A glint on the icing and the holly.
  cairo_save(cr);
  cairo_translate(cr, kCx - 16, top + 10);
  cairo_scale(cr, 10, 4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  set_colour(cr, pal::snow, 0.9);
  cairo_fill(cr);
  holly_sprig(cr, kCx + 2, top + 2, 40, 0);
}

// A few crumbs where a pudding could have stood.
void crumbs(cairo_t* cr) {
  SeededRandom rng("empty plate");
  for (int i = 0; i < 7; ++i) {
    cairo_arc(cr, kCx + rng.Range(-34, 34), kPlateY + rng.Range(-5, 5), rng.Range(1.2, 2.2), 0, 2 * kPi);
    set_colour(cr, hex(0x6E3A1E), 0.75);
    cairo_fill(cr);
  }
}

void front(Output& out) {
  Canvas pic(kW, kH);
  face(pic);
  plate(pic);
  soft_shadow(
      pic, [](cairo_t* c) { cairo_arc(c, kCx, kPlateY - 40, 48, 0, 2 * kPi); }, 0, 4, 7, 0.35);
  pudding(pic.cr());
  out.png(pic, "graphics/minigames/puddingfrontcard.png");
}

void empty(Output& out) {
  Canvas pic(kW, kH);
  face(pic);
  plate(pic);
  crumbs(pic.cr());
  out.png(pic, "graphics/minigames/puddingemptycard.png");
}

// Cranberry with a gold frame, a lattice of snowflakes and a gold star in a medallion.
void back(Output& out) {
  Canvas pic(kW, kH);
  cairo_t* cr = pic.cr();
  framed_card(cr, {{0, pal::berry}, {0.5, pal::cranberry}, {1, pal::wine}}, pal::gold_light, 13);
  // The diamond lattice, clipped to the inner frame.
  cairo_save(cr);
  rounded_rect(cr, 14, 14, kW - 28, kH - 28, 8);
  cairo_clip(cr);
  set_colour(cr, pal::gold_light, 0.22);
  cairo_set_line_width(cr, 1.2);
  for (double d = -kH; d < kW + kH; d += 30) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + kH, kH);
    cairo_move_to(cr, d, kH);
    cairo_line_to(cr, d + kH, 0);
  }
  cairo_stroke(cr);
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 6; ++col) {
      const double x = 14 + col * 30 + (row % 2) * 15, y = 20 + row * 30;
      if (std::hypot(x - kCx, y - kH / 2.0) < 52) continue;
      snowflake(cr, x, y, 6, 1.1, (row + col) % 3, pal::snow, 0.55);
    }
  cairo_restore(cr);
  soft_shadow(
      pic, [](cairo_t* c) { cairo_arc(c, kCx, kH / 2.0, 40, 0, 2 * kPi); }, 0, 3, 6, 0.45);
  cairo_arc(cr, kCx, kH / 2.0, 40, 0, 2 * kPi);
  radial_source(cr, kCx - 12, kH / 2.0 - 12, 2, 48, {{0, pal::berry}, {1, pal::wine}});
  cairo_fill_preserve(cr);
  set_colour(cr, pal::gold);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_arc(cr, kCx, kH / 2.0, 33, 0, 2 * kPi);
  set_colour(cr, pal::gold_light, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  star_path(cr, kCx, kH / 2.0, 24, 10);
  radial_source(cr, kCx - 6, kH / 2.0 - 6, 1, 26, {{0, pal::gold_light}, {1, pal::gold}});
  cairo_fill_preserve(cr);
  set_colour(cr, pal::gold_dark);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  holly_sprig(cr, kCx, kH / 2.0 - 46, 26, 0);
  out.png(pic, "graphics/minigames/puddingbackcard.png");
}

}  // namespace

void add_pudding_art(JobList& jobs) {
  jobs.push_back({"puddingfrontcard", front});
  jobs.push_back({"puddingemptycard", empty});
  jobs.push_back({"puddingbackcard", back});
}
