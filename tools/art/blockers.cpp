// Blockers that cover table cards, their removal pieces, and the pointer items that clear them.
#include <cmath>
#include <string>
#include <tuple>

#include "common/seeded_random.h"
#include "draw.h"
#include "job_list.h"
#include "ornaments.h"
#include "tool_icons.h"

namespace {

// Paints the five card blockers, the small pieces shown for four of them, and the item pictures
// that go with them. Each painter builds its own canvas, draws from back to front and writes one
// PNG; registration only stores the painters as named jobs. The icing pictures share helpers that
// split the work: one lays a path, another sets the shading, and the caller does the fill.
// Scattered details come from generators seeded with fixed strings, so the order of draws from a
// generator is part of the picture.
const Rgb kIcing = hex(0xF4A7C0);

// 1: a snowdrift that grows up from the card's lower edge.
void snowdrift(Output& out) {
  Canvas pic(96, 110);
  cairo_t* cr = pic.cr();
  // The outline is kept in a lambda because it is needed twice: filling consumes the cairo path,
  // so it has to be laid again for the clip.
  auto drift = [](cairo_t* c) {
    // the lower corners follow the card's rounded ones
    cairo_move_to(c, 0, 103);
    cairo_line_to(c, 0, 40);
    cairo_curve_to(c, 4, 22, 20, 14, 30, 24);
    cairo_curve_to(c, 36, 6, 60, 2, 66, 20);
    cairo_curve_to(c, 74, 12, 92, 18, 96, 34);
    cairo_line_to(c, 96, 103);
    // The sides stop at y 103 and the two quarter circles of radius 7 carry the outline down to
    // 110, the full height of the canvas.
    cairo_arc(c, 89, 103, 7, 0, kPi / 2);
    cairo_arc(c, 7, 103, 7, kPi / 2, kPi);
    cairo_close_path(c);
  };
  drift(cr);
  linear_source(cr, 0, 0, 0, 110, {{0, pal::snow}, {0.55, hex(0xEAF3FA)}, {1, hex(0xB9D2E6)}});
  cairo_fill(cr);
  // Blue shade in the folds between the humps.
  cairo_save(cr);
  drift(cr);
  cairo_clip(cr);
  for (auto [x, y, r] : {std::tuple{30.0, 40.0, 26.0}, {66.0, 36.0, 22.0}, {14.0, 84.0, 30.0}, {80.0, 90.0, 30.0}}) {
    // Each shade circle sits half its radius below the listed point and fades to nothing at its
    // rim, so no hard edge shows. For the first, that is centre (30, 60) and radius 28.6.
    radial_source(cr, x, y + r * 0.5, 0, r * 1.1, {{0, pal::ice, 0.45}, {1, pal::ice, 0}});
    cairo_arc(cr, x, y + r * 0.5, r * 1.1, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 6, 70);
  cairo_curve_to(cr, 30, 58, 56, 74, 90, 62);
  set_colour(cr, pal::snow, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  SeededRandom rng("blocker1");
  for (int i = 0; i < 14; ++i) sparkle(cr, rng.Range(8, 88), rng.Range(30, 104), rng.Range(1.5, 3.5), pal::snow);
  holly_sprig(cr, 72, 26, 16, 25);
  out.png(pic, "graphics/blockers/blocker1.png");
}

// 2: a sheet of ice frozen over the card; the card shows dimly through it.
void ice_sheet(Output& out) {
  Canvas pic(104, 145);
  cairo_t* cr = pic.cr();
  rounded_rect(cr, 2, 2, 100, 141, 10);
  // The stops are partly transparent, thinnest in the middle at 0.72, which is what lets the card
  // show through.
  linear_source(cr, 0, 0, 104, 145, {{0, hex(0xE6F4FC), 0.85}, {0.5, hex(0xA9D3EE), 0.72}, {1, hex(0x7FB6D8), 0.85}});
  cairo_fill_preserve(cr);
  set_colour(cr, pal::snow, 0.95);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_save(cr);
  rounded_rect(cr, 2, 2, 100, 141, 10);
  cairo_clip(cr);
  for (double x : {-30.0, 10.0, 28.0}) {  // glassy streaks
    cairo_move_to(cr, x, 145);
    cairo_line_to(cr, x + 60, 0);
    // The streak that starts left of the sheet is 20 wide and the other two are 8. All lean 60 to
    // the right on the way up, and the clip trims what passes the rounded edge.
    cairo_line_to(cr, x + 60 + (x > 0 ? 8 : 20), 0);
    cairo_line_to(cr, x + (x > 0 ? 8 : 20), 145);
    cairo_close_path(cr);
    set_colour(cr, pal::snow, 0.22);
    cairo_fill(cr);
  }
  snowflake(cr, 16, 16, 14, 1.6, 0, pal::snow, 0.85);
  snowflake(cr, 90, 130, 16, 1.6, 0, pal::snow, 0.85);
  snowflake(cr, 86, 20, 8, 1.2, 1, pal::snow, 0.7);
  snowflake(cr, 16, 126, 9, 1.2, 2, pal::snow, 0.7);
  // cracks
  cairo_move_to(cr, 52, 70);
  cairo_line_to(cr, 36, 52);
  cairo_line_to(cr, 30, 30);
  cairo_move_to(cr, 36, 52);
  cairo_line_to(cr, 16, 58);
  cairo_move_to(cr, 52, 70);
  cairo_line_to(cr, 74, 84);
  cairo_line_to(cr, 80, 108);
  cairo_move_to(cr, 74, 84);
  cairo_line_to(cr, 92, 80);
  set_colour(cr, pal::snow, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  out.png(pic, "graphics/blockers/blocker2.png");
}

// 3: a heavy padlock that drops onto the card.
void lock_blocker(Output& out) {
  Canvas pic(90, 90);
  soft_shadow(
      pic, [](cairo_t* c) { rounded_rect(c, 15, 42, 60, 42, 8); }, 2, 3, 5, 0.4);
  padlock(pic.cr(), 45, 40, 82, false);
  holly_sprig(pic.cr(), 22, 45, 16, -20);
  out.png(pic, "graphics/blockers/blocker3.png");
}

// A splash outline: reaching lobes between shallow dips round (cx, cy), `squash` flattening it.
void icing_blob(cairo_t* cr, double cx, double cy, double r, SeededRandom& rng, int lobes, double squash = 1.0) {
  // Places two points per lobe, even ones reaching out and odd ones dipping in, then joins them
  // with a smooth closed curve. With 7 lobes and radius 44 there are 14 points, the reaching ones
  // 42.2 to 48.4 from the centre and the dips 35.2 to 37.8.
  Points points;
  for (int i = 0; i < lobes * 2; ++i) {
    const double a = kPi * i / lobes;
    const double rr = r * (i % 2 ? rng.Range(0.8, 0.86) : rng.Range(0.96, 1.1));
    points.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a) * squash});
  }
  // This drops any path already begun, so a caller that combines shapes must lay the blob first.
  // The path is left unfilled for the caller.
  cairo_new_path(cr);
  smooth_closed(cr, points);
}

void sprinkles(cairo_t* cr, SeededRandom& rng, double x0, double y0, double x1, double y1, int count) {
  const Rgb colours[] = {pal::snow, pal::leaf, pal::gold_light, pal::berry, pal::ice};
  for (int i = 0; i < count; ++i) {
    cairo_save(cr);
    cairo_translate(cr, rng.Range(x0, x1), rng.Range(y0, y1));
    // Half a turn covers every slant, since a sprinkle looks the same turned end for end.
    cairo_rotate(cr, rng.Range(0, kPi));
    rounded_rect(cr, -2.6, -0.9, 5.2, 1.8, 0.9);
    set_colour(cr, colours[i % 5]);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// Only sets the source; the caller must have a path ready and fill it. The light is centred up and
// to the left: for (50, 74) and radius 34 it falls at (39.8, 62.1) and runs out to 40.8.
void shade_icing(cairo_t* cr, double cx, double cy, double r) {
  radial_source(cr, cx - r * 0.3, cy - r * 0.35, r * 0.05, r * 1.2,
                {{0, lighter(kIcing, 0.6)}, {0.5, kIcing}, {1, darker(kIcing, 0.2)}});
}

// 4: a dollop of pink icing; frame 0 while it falls, frame 1 splashed over the card.
void icing_blocker(Output& out) {
  // Two frames of 100 by 140 lie side by side, so everything in frame 1 has 100 added to its x.
  Canvas strip(200, 140);
  cairo_t* cr = strip.cr();
  // One generator feeds the sprinkles of both frames. Changing the count in frame 0 also moves
  // those in frame 1.
  SeededRandom rng("blocker4");
  soft_shadow(
      strip, [&](cairo_t* c) { cairo_arc(c, 50, 74, 34, 0, 2 * kPi); }, 2, 4, 6, 0.35);
  cairo_arc(cr, 50, 74, 34, 0, 2 * kPi);
  shade_icing(cr, 50, 74, 34);
  cairo_fill(cr);
  cairo_move_to(cr, 22, 60);
  cairo_curve_to(cr, 30, 34, 70, 34, 78, 60);
  cairo_curve_to(cr, 70, 52, 62, 66, 54, 56);
  cairo_curve_to(cr, 46, 66, 34, 50, 22, 60);
  set_colour(cr, pal::snow, 0.85);
  cairo_fill(cr);
  sprinkles(cr, rng, 28, 62, 72, 100, 14);
  // The splash: a wide puddle with drips running down.
  auto splash = [&](cairo_t* c) {
    // A fresh generator on each call gives the same blob each time. The lambda runs once for the
    // shadow and once for the fill, and the two outlines would differ if they drew on a shared
    // generator.
    SeededRandom shape("blocker4-splash");
    icing_blob(c, 150, 64, 44, shape, 7, 0.85);
    for (auto [x, y, r] : {std::tuple{106.0, 30.0, 4.0}, {192.0, 40.0, 3.5}, {110.0, 102.0, 3.0}, {188.0, 96.0, 4.5}}) {
      // Without a new sub-path, cairo would draw a line from the last point to the start of the
      // arc.
      cairo_new_sub_path(c);
      cairo_arc(c, x, y, r, 0, 2 * kPi);
    }
    for (auto [x, len] : {std::pair{118.0, 44.0}, {138.0, 62.0}, {160.0, 52.0}, {180.0, 36.0}}) {
      cairo_new_sub_path(c);
      rounded_rect(c, x - 5, 80, 10, len, 5);
      cairo_new_sub_path(c);
      // A round bead, slightly wider than the drip, hangs at its end. For length 44 the drip ends
      // at y 124 and the bead is centred at 119.
      cairo_arc(c, x, 80 + len - 5, 6.5, 0, 2 * kPi);
    }
  };
  soft_shadow(strip, splash, 2, 3, 5, 0.3);
  splash(cr);
  shade_icing(cr, 150, 66, 50);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 150, 62);
  cairo_scale(cr, 1.4, 0.7);
  cairo_arc(cr, -4, -8, 18, 0, 2 * kPi);
  // The scale is undone before the fill but after the arc, so the circle of radius 18 stays an
  // ellipse of 25.2 by 12.6.
  cairo_restore(cr);
  set_colour(cr, pal::snow, 0.45);
  cairo_fill(cr);
  sprinkles(cr, rng, 118, 40, 182, 100, 24);
  out.png(strip, "graphics/blockers/blocker4.png");
}

// 5: a gift ribbon tied round the card with a bow in the middle.
void ribbon_blocker(Output& out) {
  Canvas pic(100, 140);
  cairo_t* cr = pic.cr();
  auto bands = [](cairo_t* c) {
    cairo_rectangle(c, 39, 0, 22, 140);
    cairo_rectangle(c, 0, 60, 100, 22);
  };
  soft_shadow(pic, bands, 1, 2, 4, 0.35);
  // The bands are filled one at a time because each needs its gradient running across its own
  // width. The horizontal one is painted second and so passes over the vertical one.
  cairo_rectangle(cr, 39, 0, 22, 140);
  linear_source(cr, 39, 0, 61, 0, {{0, pal::berry}, {0.4, lighter(pal::berry, 0.25)}, {1, pal::cranberry}});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 60, 100, 22);
  linear_source(cr, 0, 60, 0, 82, {{0, pal::berry}, {0.4, lighter(pal::berry, 0.25)}, {1, pal::cranberry}});
  cairo_fill(cr);
  for (double x : {41.5, 58.5}) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 140);
  }
  for (double y : {62.5, 79.5}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 100, y);
  }
  // The four edge lines, each 2.5 inside its band, share one stroke so that their crossings are no
  // denser than the rest.
  set_colour(cr, pal::gold_light, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  soft_shadow(
      pic, [](cairo_t* c) { cairo_arc(c, 50, 66, 26, 0, 2 * kPi); }, 1, 3, 6, 0.35);
  bow(cr, 50, 68, 30, pal::berry);
  out.png(pic, "graphics/blockers/blocker5.png");
}

void ice_shard(Output& out) {
  Canvas pic(24, 24);
  cairo_t* cr = pic.cr();
  cairo_move_to(cr, 4, 18);
  cairo_line_to(cr, 10, 3);
  cairo_line_to(cr, 21, 8);
  cairo_line_to(cr, 15, 21);
  cairo_close_path(cr);
  linear_source(cr, 4, 3, 21, 21, {{0, pal::snow, 0.95}, {1, pal::ice, 0.85}});
  cairo_fill_preserve(cr);
  set_colour(cr, pal::snow);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  out.png(pic, "graphics/blockers/blocker2_particle.png");
}

void open_lock(Output& out) {
  Canvas pic(48, 48);
  padlock(pic.cr(), 24, 20, 44, true);
  out.png(pic, "graphics/blockers/blocker3_particle.png");
}

void icing_drop(Output& out) {
  Canvas pic(20, 20);
  SeededRandom rng("blocker4_particle");
  icing_blob(pic.cr(), 10, 10, 8, rng, 5);
  shade_icing(pic.cr(), 10, 10, 8);
  cairo_fill(pic.cr());
  // A count of 1 takes only the first colour, so the drop carries a single snow-coloured sprinkle.
  sprinkles(pic.cr(), rng, 7, 7, 13, 13, 1);
  out.png(pic, "graphics/blockers/blocker4_particle.png");
}

void ribbon_scrap(Output& out) {
  Canvas pic(32, 32);
  cairo_t* cr = pic.cr();
  cairo_move_to(cr, 4, 22);
  cairo_curve_to(cr, 10, 10, 18, 26, 28, 8);
  cairo_line_to(cr, 30, 14);
  cairo_curve_to(cr, 20, 32, 12, 18, 7, 28);
  cairo_close_path(cr);
  linear_source(cr, 0, 8, 0, 28, {{0, lighter(pal::berry, 0.2)}, {1, pal::cranberry}});
  cairo_fill(cr);
  out.png(pic, "graphics/blockers/blocker5_particle.png");
}

// An item with a soft light halo so it stays visible beside the pointer on any card.
void tool_picture(Output& out, Tool tool, int size, const std::string& path) {
  Canvas pic(size, size);
  // The halo is a shadow with no offset and a light colour, so it spreads evenly round the item.
  // At size 48 its disc has radius 13.44 and the blur is 4.8, while the item itself is drawn at
  // 44.16.
  soft_shadow(
      pic, [&](cairo_t* c) { cairo_arc(c, size / 2.0, size / 2.0, size * 0.28, 0, 2 * kPi); }, 0, 0, size * 0.1, 0.5,
      pal::snow);
  tool_icon(pic.cr(), tool, size / 2.0, size / 2.0, size * 0.92);
  out.png(pic, path);
}

}  // namespace

void add_blocker_art(JobList& jobs) {
  jobs.push_back({"blocker1", snowdrift});
  jobs.push_back({"blocker2", ice_sheet});
  jobs.push_back({"blocker3", lock_blocker});
  jobs.push_back({"blocker4", icing_blocker});
  jobs.push_back({"blocker5", ribbon_blocker});
  jobs.push_back({"blocker2_particle", ice_shard});
  jobs.push_back({"blocker3_particle", open_lock});
  jobs.push_back({"blocker4_particle", icing_drop});
  jobs.push_back({"blocker5_particle", ribbon_scrap});
  jobs.push_back({"unblocker5_particle", [](Output& out) {
                    tool_picture(out, Tool::Scissors, 40, "graphics/blockers/unblocker5_particle.png");
                  }});
  for (int n = 1; n <= 5; ++n)
    jobs.push_back({"mouseunblocker" + std::to_string(n), [n](Output& out) {
                      // The cast ties the number in the file name to the numeric values of Tool,
                      // so reordering that enum would change which item each file shows. The
                      // number is captured by value because the job may run after the loop has
                      // ended.
                      tool_picture(out, static_cast<Tool>(n), 48,
                                   "graphics/blockers/mouseunblocker" + std::to_string(n) + ".png");
                    }});
}
