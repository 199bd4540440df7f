// The hidden-object scenes' pictures: the trinkets to be found, the props that hide them, the
// bottom panel with its two meters. The scene backgrounds come with the table backgrounds.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/seeded_random.h"
#include "draw.h"
#include "interiors.h"
#include "job_list.h"
#include "ornaments.h"
#include "panel.h"

namespace {

using DrawFn = void (*)(cairo_t*, double s);

// One picture to generate. The name serves as both the output file's stem and the job's label, so
// it must be unique in kItems.
struct Item {
  const char* name;
  int w, h;
  DrawFn draw;  // draws into a w × h box; s is the box's smaller side
};

// --- trinkets (the items to be found) -------------------------------------------------------

// Fills the current path and outlines it in wine, as knitted things are drawn.
void knitted(cairo_t* cr, double s, Rgb wool) {
  set_colour(cr, wool);
  // Keeping the path lets the outline below follow the same shape. The stroke then clears it, so
  // callers build a fresh path before each call.
  cairo_fill_preserve(cr);
  set_colour(cr, pal::wine);
  cairo_set_line_width(cr, s * 0.03);
  cairo_stroke(cr);
}

// A white fur cuff.
void cuff(cairo_t* cr, double x, double y, double w, double h, double r) {
  rounded_rect(cr, x, y, w, h, r);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
}

// The trinkets place and size themselves in fractions of s, so a picture's size can change in
// kItems without touching its drawing code.
void tr_bauble(cairo_t* cr, double s) { bauble(cr, s / 2, s * 0.56, s * 0.36, pal::cranberry); }
void tr_star(cairo_t* cr, double s) { gold_star(cr, s / 2, s / 2, s * 0.46, true); }
void tr_cane(cairo_t* cr, double s) { candy_cane(cr, s * 0.42, s * 0.1, s * 0.82, 0, s * 0.13); }
void tr_gingerbread(cairo_t* cr, double s) { gingerbread_man(cr, s / 2, s / 2, s * 0.9); }
void tr_snowflake(cairo_t* cr, double s) { snowflake(cr, s / 2, s / 2, s * 0.44, s * 0.06, 1, pal::ice); }
void tr_holly(cairo_t* cr, double s) { holly_sprig(cr, s / 2, s / 2, s * 0.8, -20); }
void tr_present(cairo_t* cr, double s) { gift_box(cr, s / 2, s * 0.56, s * 0.7, s * 0.6, pal::leaf, pal::gold); }
void tr_coin(cairo_t* cr, double s) { coin(cr, s / 2, s / 2, s * 0.42, 1); }
void tr_elfhat(cairo_t* cr, double s) { elf_hat(cr, s * 0.45, s * 0.9, s * 0.7, s * 0.8, pal::leaf); }
void tr_bow(cairo_t* cr, double s) { bow(cr, s / 2, s / 2, s * 0.8, pal::berry); }
void tr_candle(cairo_t* cr, double s) {
  candle(cr, s / 2, s * 0.96, s * 0.6, pal::cream);
  flame(cr, s / 2, s * 0.36, s * 0.3);
}

void tr_bell(cairo_t* cr, double s) {
  // The outline runs from the crown down the left side, across the rim and back up to its start,
  // so it needs no closing call. The right side mirrors the left about x = 0.5, so a change to one
  // needs its twin in the other.
  cairo_move_to(cr, s * 0.5, s * 0.14);
  cairo_curve_to(cr, s * 0.26, s * 0.16, s * 0.26, s * 0.5, s * 0.22, s * 0.66);
  cairo_curve_to(cr, s * 0.2, s * 0.74, s * 0.1, s * 0.78, s * 0.1, s * 0.82);
  cairo_line_to(cr, s * 0.9, s * 0.82);
  cairo_curve_to(cr, s * 0.9, s * 0.78, s * 0.8, s * 0.74, s * 0.78, s * 0.66);
  cairo_curve_to(cr, s * 0.74, s * 0.5, s * 0.74, s * 0.16, s * 0.5, s * 0.14);
  // The light stop at 0.35 puts the shine at x = 0.2 + 0.35 * 0.6 = 0.41 of s, a little left of
  // the middle, which makes the metal look round.
  linear_source(cr, s * 0.2, 0, s * 0.8, 0, {{0, pal::gold_dark}, {0.35, pal::gold_light}, {1, pal::gold_dark}});
  cairo_fill_preserve(cr);
  set_colour(cr, darker(pal::gold_dark, 0.3));
  cairo_set_line_width(cr, s * 0.03);
  cairo_stroke(cr);
  // The clapper spans 0.79 to 0.93 of s and the rim lies at 0.82, so most of it hangs below the
  // bell.
  cairo_arc(cr, s * 0.5, s * 0.86, s * 0.07, 0, 2 * kPi);
  set_colour(cr, pal::gold_dark);
  cairo_fill(cr);
  holly_sprig(cr, s * 0.5, s * 0.12, s * 0.3, 0);
}

void tr_mitten(cairo_t* cr, double s) {
  cairo_move_to(cr, s * 0.3, s * 0.92);
  cairo_line_to(cr, s * 0.28, s * 0.45);
  cairo_curve_to(cr, s * 0.26, s * 0.12, s * 0.72, s * 0.08, s * 0.72, s * 0.42);
  cairo_curve_to(cr, s * 0.86, s * 0.34, s * 0.94, s * 0.48, s * 0.78, s * 0.6);
  cairo_line_to(cr, s * 0.72, s * 0.92);
  cairo_close_path(cr);
  knitted(cr, s, pal::cranberry);
  // The cuff covers 0.76 to 0.94 of s and is slightly wider than the hand, so it hides the
  // outline's lower edge at 0.92. It has to follow knitted for that reason.
  cuff(cr, s * 0.24, s * 0.76, s * 0.52, s * 0.18, s * 0.06);
  for (int i = 0; i < 3; ++i)
    snowflake(cr, s * (0.4 + i * 0.1), s * (0.4 + (i % 2) * 0.14), s * 0.06, s * 0.02, 0, pal::snow);
}

void tr_stocking(cairo_t* cr, double s) {
  cairo_move_to(cr, s * 0.34, s * 0.16);
  cairo_line_to(cr, s * 0.66, s * 0.16);
  cairo_line_to(cr, s * 0.66, s * 0.6);
  cairo_curve_to(cr, s * 0.66, s * 0.9, s * 0.2, s * 0.98, s * 0.14, s * 0.8);
  cairo_curve_to(cr, s * 0.1, s * 0.68, s * 0.3, s * 0.66, s * 0.34, s * 0.58);
  cairo_close_path(cr);
  knitted(cr, s, pal::berry);
  // Drawn after the leg so that it hides the outlined top edge at 0.16 of s.
  cuff(cr, s * 0.3, s * 0.08, s * 0.4, s * 0.16, s * 0.05);
  // Gives stripes at 0.36, 0.48 and 0.60. The limit lies a little past the last one, so rounding
  // in the repeated addition can't drop it.
  for (double y = 0.36; y < 0.62; y += 0.12) {
    cairo_rectangle(cr, s * 0.34, s * y, s * 0.32, s * 0.04);
    set_colour(cr, pal::snow, 0.8);
    cairo_fill(cr);
  }
}

void tr_pinecone(cairo_t* cr, double s) {
  for (int row = 0; row < 6; ++row)
    for (int k = 0; k < 3; ++k) {
      // The sine makes the cone bulge: half is 0.12 of s in the first row, about 0.159 in the
      // third and 0.106 in the last. Lower rows are painted over the upper ones, so the scales
      // overlap.
      const double y = s * (0.22 + row * 0.11), half = s * (0.12 + 0.04 * std::sin(row * 0.7));
      const double x = s * 0.5 + (k - 1) * half * 0.9;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, half * 0.7, half * 0.55);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      // Restoring before the fill matters. The ellipse keeps its stretched shape because path
      // points are transformed as they are added, while the gradient below is given in picture
      // coordinates and would be misplaced under the scale.
      cairo_restore(cr);
      linear_source(cr, 0, y - half, 0, y + half, {{0, hex(0xA8703F)}, {1, hex(0x5A3418)}});
      cairo_fill(cr);
    }
  // The stem ends at 0.20 of s, below the top of the first row of scales at about 0.154, so no gap
  // shows between them.
  cairo_rectangle(cr, s * 0.47, s * 0.08, s * 0.06, s * 0.12);
  set_colour(cr, hex(0x4A2C18));
  cairo_fill(cr);
}

void tr_cookie(cairo_t* cr, double s) {
  cairo_arc(cr, s / 2, s / 2, s * 0.42, 0, 2 * kPi);
  radial_source(cr, s * 0.44, s * 0.42, 0, s * 0.45, {{0, hex(0xE2A968)}, {1, hex(0xB0703A)}});
  cairo_fill(cr);
  cairo_arc(cr, s / 2, s / 2, s * 0.3, 0, 2 * kPi);
  set_colour(cr, pal::snow, 0.9);
  cairo_set_line_width(cr, s * 0.05);
  cairo_stroke(cr);
  // An angle of 1.26 radians is close to a fifth of a turn, which spaces the five dots evenly.
  // They reach 0.20 of s from the centre and so stay clear of the icing ring, whose inner edge is
  // at 0.275.
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, s / 2 + s * 0.16 * std::cos(i * 1.26), s / 2 + s * 0.16 * std::sin(i * 1.26), s * 0.04, 0, 2 * kPi);
    set_colour(cr, i % 2 ? pal::berry : pal::leaf);
    cairo_fill(cr);
  }
}

// --- props (scenery that hides the trinkets) ------------------------------------------------

void pr_pine(cairo_t* cr, double s) { pine_tree(cr, s / 2, s * 0.98, s * 0.95, pal::pine, 0.5); }
void pr_snowman(cairo_t* cr, double s) { snowman(cr, s / 2, s * 0.98, s * 0.92, true); }
void pr_wreath(cairo_t* cr, double s) { wreath(cr, s / 2, s / 2, s * 0.4); }

// Later boxes are painted over earlier ones, so the middle one comes last and lies on top of the
// two at the sides.
void pr_gifts(cairo_t* cr, double s) {
  gift_box(cr, s * 0.3, s * 0.72, s * 0.46, s * 0.44, pal::cranberry, pal::gold_light);
  gift_box(cr, s * 0.7, s * 0.76, s * 0.4, s * 0.36, hex(0x2F5E8C), pal::snow);
  gift_box(cr, s * 0.5, s * 0.36, s * 0.36, s * 0.3, pal::gold, pal::berry);
}

void pr_snowdrift(cairo_t* cr, double s) {
  // the box is twice as wide as high; s is its height
  cairo_move_to(cr, 0, s * 0.98);
  // The curves run to x = 2 * s, so this prop depends on its 360 by 180 entry in kItems, where s
  // is 180. In a square box the right half would be cut off.
  cairo_curve_to(cr, s * 0.1, s * 0.3, s * 0.6, s * 0.1, s * 0.9, s * 0.36);
  cairo_curve_to(cr, s * 1.1, s * 0.1, s * 1.7, s * 0.2, s * 2, s * 0.98);
  cairo_close_path(cr);
  linear_source(cr, 0, s * 0.1, 0, s, {{0, pal::snow}, {1, pal::frost}});
  cairo_fill(cr);
  // The sparkles run from 0.3 to 1.7 of s across the drift, and their heights cycle through 0.45,
  // 0.57 and 0.69 so they don't form a line.
  for (int i = 0; i < 6; ++i) sparkle(cr, s * (0.3 + i * 0.28), s * (0.45 + (i % 3) * 0.12), s * 0.04, pal::snow);
}

void pr_lantern(cairo_t* cr, double s) {
  rounded_rect(cr, s * 0.3, s * 0.24, s * 0.4, s * 0.62, s * 0.04);
  radial_source(cr, s / 2, s * 0.56, 0, s * 0.3, {{0, pal::gold_light}, {1, pal::flame}});
  cairo_fill(cr);
  flame(cr, s / 2, s * 0.74, s * 0.26);
  // This dark colour stays the source for the frame, the middle bar, the roof and the ring, since
  // nothing below sets another.
  set_colour(cr, hex(0x2A2A30));
  cairo_set_line_width(cr, s * 0.05);
  // The same outline as the glass is built again because the fill emptied the path, and the frame
  // has to come after the flame to lie over it.
  rounded_rect(cr, s * 0.3, s * 0.24, s * 0.4, s * 0.62, s * 0.04);
  cairo_stroke(cr);
  cairo_move_to(cr, s * 0.5, s * 0.24);
  cairo_line_to(cr, s * 0.5, s * 0.86);
  cairo_stroke(cr);
  cairo_move_to(cr, s * 0.24, s * 0.26);
  cairo_line_to(cr, s * 0.5, s * 0.1);
  cairo_line_to(cr, s * 0.76, s * 0.26);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_arc(cr, s / 2, s * 0.08, s * 0.05, 0, 2 * kPi);
  cairo_stroke(cr);
}

void pr_books(cairo_t* cr, double s) {
  const Rgb covers[] = {pal::wine, pal::evergreen, hex(0x2F4A7A), pal::cocoa};
  for (int i = 0; i < 4; ++i) {
    // Books stack upwards from i = 0. The step of 0.18 of s against a height of 0.17 leaves a thin
    // gap between them. Even books span 0.1 to 0.9 of s and odd ones 0.18 to 0.86, which makes the
    // pile look uneven.
    const double y = s * (0.8 - i * 0.18), w = s * (0.8 - (i % 2) * 0.12), x = s * 0.1 + (i % 2) * s * 0.08;
    rounded_rect(cr, x, y, w, s * 0.17, s * 0.02);
    set_colour(cr, covers[i]);
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.05, y + s * 0.03, w * 0.9, s * 0.03);
    set_colour(cr, pal::cream);
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.2, y + s * 0.09, w * 0.08, s * 0.04);
    set_colour(cr, pal::gold);
    cairo_fill(cr);
  }
}

void pr_cushion(cairo_t* cr, double s) {
  cairo_move_to(cr, s * 0.08, s * 0.2);
  // Each side puts both control points in one spot, which pulls the middle three quarters of the
  // way there. The top edge dips from 0.2 to 0.275 of s, so the sides curve in and the corners
  // stay pointed.
  cairo_curve_to(cr, s * 0.5, s * 0.3, s * 0.5, s * 0.3, s * 0.92, s * 0.2);
  cairo_curve_to(cr, s * 0.82, s * 0.5, s * 0.82, s * 0.5, s * 0.92, s * 0.8);
  cairo_curve_to(cr, s * 0.5, s * 0.7, s * 0.5, s * 0.7, s * 0.08, s * 0.8);
  cairo_curve_to(cr, s * 0.18, s * 0.5, s * 0.18, s * 0.5, s * 0.08, s * 0.2);
  radial_source(cr, s * 0.45, s * 0.45, 0, s * 0.5, {{0, hex(0x3F7A66)}, {1, hex(0x1F4D3A)}});
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) snowflake(cr, s * (0.32 + i * 0.18), s * 0.5, s * 0.07, s * 0.02, i % 2, pal::cream);
}

void pr_basket(cairo_t* cr, double s) {
  // With y growing downwards, the arc from half a turn to a full turn is the upper half. The
  // handle runs from 0.16 to 0.84 of s at the rim and peaks at 0.16.
  cairo_arc(cr, s / 2, s * 0.5, s * 0.34, kPi, 2 * kPi);
  set_colour(cr, hex(0x8A5A30));
  cairo_set_line_width(cr, s * 0.06);
  cairo_stroke(cr);
  cairo_move_to(cr, s * 0.1, s * 0.5);
  cairo_line_to(cr, s * 0.9, s * 0.5);
  cairo_line_to(cr, s * 0.8, s * 0.94);
  cairo_line_to(cr, s * 0.2, s * 0.94);
  cairo_close_path(cr);
  linear_source(cr, 0, s * 0.5, 0, s * 0.94, {{0, hex(0xC08A50)}, {1, hex(0x7A4A24)}});
  cairo_fill(cr);
  set_colour(cr, hex(0x5A3418), 0.6);
  cairo_set_line_width(cr, s * 0.02);
  // Adds lines at 0.6, 0.7, 0.8 and 0.9 of s, stopping short of the basket's bottom at 0.94. They
  // are gathered into one path for the single stroke below.
  for (double y = 0.6; y < 0.94; y += 0.1) {
    cairo_move_to(cr, s * 0.14, s * y);
    cairo_line_to(cr, s * 0.86, s * y);
  }
  cairo_stroke(cr);
}

void pr_logs(cairo_t* cr, double s) {
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 3 - row; ++k) {
      // Rows hold 3, 2 and 1 logs. Each row shifts by 0.135 of s, half the spacing of 0.27, so its
      // logs sit above the gaps of the row beneath. The spacing is just over the diameter of 0.26,
      // so neighbours nearly touch.
      const double r = s * 0.13, x = s * (0.26 + k * 0.27 + row * 0.135), y = s * (0.84 - row * 0.24);
      cairo_arc(cr, x, y, r, 0, 2 * kPi);
      set_colour(cr, hex(0x6A4028));
      cairo_fill(cr);
      cairo_arc(cr, x, y, r * 0.75, 0, 2 * kPi);
      set_colour(cr, hex(0xD9B07A));
      cairo_fill(cr);
      cairo_arc(cr, x, y, r * 0.4, 0, 2 * kPi);
      set_colour(cr, hex(0xA87A48));
      cairo_set_line_width(cr, s * 0.015);
      cairo_stroke(cr);
    }
}

// A new entry here is enough to get a picture and its job. Apart from the snowdrift, the drawings
// expect a square box; in an oblong one they would fill only a square at the top left.
const Item kItems[] = {
    {"bauble", 96, 96, tr_bauble},         {"star", 96, 96, tr_star},
    {"candycane", 96, 96, tr_cane},        {"gingerbread", 96, 96, tr_gingerbread},
    {"snowflake", 96, 96, tr_snowflake},   {"holly", 96, 96, tr_holly},
    {"present", 96, 96, tr_present},       {"coin", 96, 96, tr_coin},
    {"elfhat", 96, 96, tr_elfhat},         {"bow", 96, 96, tr_bow},
    {"candle", 96, 96, tr_candle},         {"bell", 96, 96, tr_bell},
    {"mitten", 96, 96, tr_mitten},         {"stocking", 96, 96, tr_stocking},
    {"pinecone", 96, 96, tr_pinecone},     {"cookie", 96, 96, tr_cookie},
    {"pine", 200, 200, pr_pine},           {"snowman", 200, 200, pr_snowman},
    {"wreath", 180, 180, pr_wreath},       {"gifts", 200, 200, pr_gifts},
    {"snowdrift", 360, 180, pr_snowdrift}, {"lantern", 160, 160, pr_lantern},
    {"books", 180, 180, pr_books},         {"cushion", 180, 180, pr_cushion},
    {"basket", 180, 180, pr_basket},       {"logs", 200, 200, pr_logs},
};

void item(Output& out, const Item& it) {
  Canvas pic(it.w, it.h);
  // Passing the smaller side keeps the square drawings inside the box; the 360 by 180 snowdrift
  // receives 180.
  it.draw(pic.cr(), std::min(it.w, it.h));
  out.png(pic, std::string("graphics/items/") + it.name + ".png");
}

// --- the panel ------------------------------------------------------------------------------

constexpr double kMeterW = 170, kMeterH = 40;

// Only adds the capsule to the path, for the caller to fill or clip. An inset of 4 gives 162 by 32
// with a radius of 16, so the ends stay half circles at each inset.
void meter_shell(cairo_t* cr, double inset) {
  rounded_rect(cr, inset, inset, kMeterW - 2 * inset, kMeterH - 2 * inset, (kMeterH - 2 * inset) / 2);
}

// Both states share size and outline; only the inner gradient and the strength of the gloss
// differ. The capsules nest: gold at inset 1, the filling at 4, which leaves a rim of 3 pixels,
// and the gloss at 5.
void meter(Output& out, bool full) {
  Canvas pic(kMeterW, kMeterH);
  cairo_t* cr = pic.cr();
  meter_shell(cr, 1);
  linear_source(cr, 0, 0, 0, kMeterH, {{0, pal::gold_light}, {0.5, pal::gold}, {1, pal::gold_dark}});
  cairo_fill(cr);
  meter_shell(cr, 4);
  if (full)
    linear_source(cr, 0, 4, 0, kMeterH - 4, {{0, lighter(pal::leaf, 0.4)}, {0.5, pal::leaf}, {1, pal::evergreen}});
  else
    linear_source(cr, 0, 4, 0, kMeterH - 4, {{0, pal::snow}, {1, pal::frost}});
  cairo_fill(cr);
  meter_shell(cr, 5);
  // The clip rounds off the gloss rectangle's corners at the capsule's ends. It stays in force, so
  // anything drawn later in this function would be cut to the capsule too.
  cairo_clip(cr);
  // The gloss covers 45% of the inner height, 13.5 pixels from y = 5 to 18.5, and its gradient has
  // nearly faded out by that edge.
  cairo_rectangle(cr, 0, 5, kMeterW, (kMeterH - 10) * 0.45);
  linear_source(cr, 0, 5, 0, kMeterH / 2, {{0, pal::snow, full ? 0.45 : 0.12}, {1, pal::snow, 0.02}});
  cairo_fill(cr);
  out.png(pic, full ? "graphics/gui/ho_meter_full.png" : "graphics/gui/ho_meter_empty.png");
}

// A wooden mantel along the bottom of the 1366-wide scene, with holly and a garland.
void hud(Output& out) {
  // The board starts at y = 14, and the strip above it leaves room for the shadow, the garland and
  // the tops of the holly.
  constexpr double w = 1366, h = 96;
  Canvas pic(w, h);
  cairo_t* cr = pic.cr();
  // The shadow is shifted up because the board touches the picture's bottom edge, where a shadow
  // cast downwards would fall outside.
  soft_shadow(
      pic, [&](cairo_t* c) { cairo_rectangle(c, 0, 14, w, h - 14); }, 0, -4, 10, 0.5);
  cairo_rectangle(cr, 0, 14, w, h - 14);
  linear_source(cr, 0, 14, 0, h, {{0, hex(0x8A5A36)}, {0.12, hex(0x6A4028)}, {1, hex(0x3A2214)}});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 14, w, 6);
  set_colour(cr, pal::gold, 0.8);
  cairo_fill(cr);
  SeededRandom rng("ho_hud");
  light_garland(cr, rng, 0, w, 8, 10);
  holly_sprig(cr, 200, 22, 60, -10);
  // Mirrors the left sprig: 1166 is 1366 - 200, and the tilt is reversed. Both numbers must change
  // if the width does.
  holly_sprig(cr, 1166, 22, 60, 10);
  out.png(pic, "graphics/gui/HO_HUD.png");
}

}  // namespace

// Only queues the work; nothing is drawn until a job is called with an Output.
void add_hidden_object_art(JobList& jobs) {
  // The jobs keep a reference to the table entry. That holds because kItems lives as long as the
  // program; a loop variable taken by value would be gone before the job ran.
  for (const Item& it : kItems)
    jobs.push_back({std::string("items/") + it.name, [&it](Output& out) { item(out, it); }});
  jobs.push_back({"gui/ho_meter_empty", [](Output& out) { meter(out, false); }});
  jobs.push_back({"gui/ho_meter_full", [](Output& out) { meter(out, true); }});
  jobs.push_back({"gui/HO_HUD", hud});
}
