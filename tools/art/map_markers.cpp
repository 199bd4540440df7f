// The level map's own pictures, one atlas: the marker medallion (plain and under the mouse),
// the turning ring on the current level, the padlock of a locked level, the gift wrap that
// flies off a level as it opens, and one small picture per level for the opened medallions.
#include <cmath>
#include <memory>
#include <string>

#include "atlas_builder.h"
#include "draw.h"
#include "job_list.h"
#include "ornaments.h"
#include "store_icons.h"

namespace {

constexpr int kMarker = 84;       // the medallion picture; its half size is the click box
constexpr double kFaceR = 33;     // the medallion's face, inside its gold rim
constexpr int kIcon = 60;         // a level's picture, centred on the marker like the medallion
constexpr double kIconLift = 12;  // the picture sits in the upper half; the number fills the lower
constexpr int kLevels = 24;

std::unique_ptr<Canvas> medallion(bool hovered) {
  auto pic = std::make_unique<Canvas>(kMarker, kMarker);
  cairo_t* cr = pic->cr();
  const double c = kMarker / 2.0;
  if (hovered) {
    radial_source(cr, c, c, kFaceR, c, {{0, pal::gold_light, 0.7}, {1, pal::gold_light, 0}});
    cairo_paint(cr);
  } else {
    soft_shadow(
        *pic, [&](cairo_t* s) { cairo_arc(s, c, c, kFaceR + 4, 0, 2 * kPi); }, 0, 2, 3, 0.6);
  }
  cairo_arc(cr, c, c, kFaceR + 4, 0, 2 * kPi);
  linear_source(cr, 0, c - kFaceR, 0, c + kFaceR,
                {{0, hovered ? pal::snow : pal::gold_light}, {0.5, pal::gold}, {1, pal::gold_dark}});
  cairo_fill(cr);
  cairo_arc(cr, c, c, kFaceR, 0, 2 * kPi);
  const Rgb face = hovered ? hex(0x3C5A9A) : hex(0x24386A);
  radial_source(cr, c - 8, c - 12, 2, kFaceR * 1.2, {{0, lighter(face, 0.35)}, {0.6, face}, {1, darker(face, 0.4)}});
  cairo_fill(cr);
  // a ring of little frost dots inside the rim
  for (int i = 0; i < 24; ++i) {
    const double a = 2 * kPi * i / 24;
    cairo_arc(cr, c + std::cos(a) * (kFaceR - 4), c + std::sin(a) * (kFaceR - 4), 1.1, 0, 2 * kPi);
    set_colour(cr, pal::frost, 0.55);
    cairo_fill(cr);
  }
  // snow lying on the top of the rim
  cairo_move_to(cr, c - 24, c - 27);
  cairo_curve_to(cr, c - 14, c - 44, c + 14, c - 44, c + 24, c - 27);
  cairo_curve_to(cr, c + 16, c - 31, c + 8, c - 33, c, c - 32);
  cairo_curve_to(cr, c - 8, c - 33, c - 16, c - 31, c - 24, c - 27);
  linear_source(cr, 0, c - 42, 0, c - 28, {{0, pal::snow}, {1, pal::frost}});
  cairo_fill(cr);
  holly_sprig(cr, c + 22, c - 30, 14, 30);
  return pic;
}

std::unique_ptr<Canvas> current_ring() {
  auto pic = std::make_unique<Canvas>(124, 124);
  cairo_t* cr = pic->cr();
  const double c = 62;
  radial_source(cr, c, c, 44, 60, {{0, pal::gold_light, 0}, {0.5, pal::gold_light, 0.35}, {1, pal::gold_light, 0}});
  cairo_paint(cr);
  cairo_arc(cr, c, c, 52, 0, 2 * kPi);
  set_colour(cr, pal::gold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Stars of two sizes around the ring; it turns, so they are what the eye follows.
  for (int i = 0; i < 8; ++i) {
    const double a = 2 * kPi * i / 8;
    const double r = i % 2 ? 6 : 9;
    star_path(cr, c + std::cos(a) * 52, c + std::sin(a) * 52, r, r * 0.45, 5, a * 180 / kPi);
    linear_source(cr, 0, c - 60, 0, c + 60, {{0, pal::gold_light}, {1, pal::gold}});
    cairo_fill_preserve(cr);
    set_colour(cr, pal::gold_dark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  return pic;
}

// The lock hangs above the medallion's middle, clear of the number below it.
std::unique_ptr<Canvas> hanging_padlock() {
  auto pic = std::make_unique<Canvas>(48, 72);
  soft_shadow(
      *pic, [](cairo_t* c) { rounded_rect(c, 10, 8, 28, 34, 6); }, 0, 2, 3, 0.5);
  padlock(pic->cr(), 24, 20, 40, false);
  return pic;
}

// Torn-off gift wrap with its ribbon: the wrapping of a level being opened.
std::unique_ptr<Canvas> sleeve() {
  auto pic = std::make_unique<Canvas>(80, 80);
  cairo_t* cr = pic->cr();
  cairo_translate(cr, 40, 40);
  cairo_rotate(cr, deg(-12));
  auto paper = [](cairo_t* c) {
    cairo_move_to(c, -30, -26);
    cairo_line_to(c, 28, -30);
    cairo_line_to(c, 31, 4);
    cairo_line_to(c, 22, 10);
    cairo_line_to(c, 26, 20);
    cairo_line_to(c, 14, 30);
    cairo_line_to(c, -4, 24);
    cairo_line_to(c, -16, 31);
    cairo_line_to(c, -29, 22);
    cairo_close_path(c);
  };
  paper(cr);
  linear_source(cr, -30, -30, 30, 30, {{0, pal::berry}, {1, pal::wine}});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = -4; i <= 4; ++i) {  // stripes
    cairo_move_to(cr, i * 14 - 30, -40);
    cairo_line_to(cr, i * 14 + 10, 40);
  }
  set_colour(cr, pal::snow, 0.35);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_rectangle(cr, -40, -5, 80, 9);
  cairo_rectangle(cr, -4, -40, 9, 80);
  linear_source(cr, 0, -5, 0, 4, {{0, pal::gold_light}, {1, pal::gold}});
  cairo_fill(cr);
  cairo_restore(cr);
  bow(cr, 0, -2, 13, pal::gold);
  return pic;
}

// What each level's opened medallion shows, in the order of the level list.
void level_picture(cairo_t* cr, int level, double cx, double cy) {
  constexpr double s = 38;  // the box the picture fills
  switch (level) {
    case 1:
      snowflake(cr, cx, cy, s * 0.45, 2.4, 2, pal::snow);
      break;
    case 2:
      holly_sprig(cr, cx, cy, s * 0.9, 0);
      break;
    case 3:
      pine_tree(cr, cx, cy + s * 0.5, s, pal::leaf, 0.6);
      break;
    case 4:
      store_icon(cr, 23, cx, cy, s);
      break;
    case 5:
      bow(cr, cx, cy, s * 0.4, pal::berry);
      break;
    case 6:
      store_icon(cr, 1, cx, cy, s);
      break;
    case 7:
      store_icon(cr, 24, cx, cy, s);
      break;
    case 8:
      store_icon(cr, 13, cx, cy, s);
      break;
    case 9:
      pine_tree(cr, cx - 7, cy + s * 0.5, s * 0.8, pal::pine, 0.5);
      pine_tree(cr, cx + 8, cy + s * 0.5, s, pal::leaf, 0.6);
      break;
    case 10:
      store_icon(cr, 5, cx, cy, s);
      break;
    case 11:
      store_icon(cr, 14, cx, cy, s);
      break;
    case 12:
      store_icon(cr, 17, cx, cy, s);
      break;
    case 13:
      store_icon(cr, 18, cx, cy, s);
      break;
    case 14:
      gift_box(cr, cx, cy, s * 0.75, s * 0.75, pal::leaf, pal::gold);
      break;
    case 15:
      store_icon(cr, 11, cx, cy, s);
      break;
    case 16:
      snowman(cr, cx, cy + s * 0.5, s, true);
      break;
    case 17:
      store_icon(cr, 16, cx, cy, s);
      break;
    case 18:
      bauble(cr, cx, cy + 3, s * 0.36, pal::berry);
      break;
    case 19:
      gold_star(cr, cx, cy, s * 0.5, true);
      break;
    case 20:
      gingerbread_man(cr, cx, cy, s);
      break;
    case 21:
      elf_hat(cr, cx - 4, cy + s * 0.4, s * 0.7, s * 0.9, pal::leaf);
      break;
    case 22:
      store_icon(cr, 6, cx, cy, s);
      break;
    case 23:
      glossy_ball(cr, cx, cy, s * 0.36, pal::ice);
      break;
    default:
      store_icon(cr, 15, cx, cy, s);
      break;
  }
}

std::unique_ptr<Canvas> level_icon(int level) {
  auto pic = std::make_unique<Canvas>(kIcon, kIcon);
  cairo_t* cr = pic->cr();
  const double cx = kIcon / 2.0, cy = kIcon / 2.0 - kIconLift;
  radial_source(cr, cx, cy, 2, 22, {{0, pal::gold_light, 0.35}, {1, pal::gold_light, 0}});
  cairo_arc(cr, cx, cy, 22, 0, 2 * kPi);
  cairo_fill(cr);
  level_picture(cr, level, cx, cy);
  return pic;
}

void map_atlas(Output& out) {
  AtlasBuilder atlas(512);
  atlas.add("level", medallion(false));
  atlas.add("levelMO", medallion(true));
  atlas.add("currentlevel", current_ring());
  atlas.add("levelLocked", hanging_padlock());
  atlas.add("opensleeve", sleeve());
  for (int level = 1; level <= kLevels; ++level) atlas.add("levelicon" + std::to_string(level), level_icon(level));
  atlas.write(out, "graphics/map/mapicons.png", "graphics/map/map.xml", "map/mapicons.png");
}

}  // namespace

void add_map_marker_art(JobList& jobs) { jobs.push_back({"map/map.xml", map_atlas}); }
