// The snowman game's pictures: the bare snowman, its ten accessories, the photo the target is
// shown on, the panel behind the buttons and the ten buttons.
//
// Every part is drawn in one frame, the snowman's: the origin is the middle of the mid body and
// y grows downwards. A part's picture is cut so that its centre lies at the offset the game
// draws it at, so all the pictures meet on the body wherever the game puts them.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "draw.h"
#include "job_list.h"
#include "ornaments.h"
#include "panel.h"

namespace {

// The bare snowman: three balls of snow, the head resting on the mid body on the lower body.
constexpr double kLowerY = 100, kLowerR = 76;
constexpr double kMidR = 58;
constexpr double kHeadY = -100, kHeadR = 45;

using Painter = std::function<void(Canvas&, cairo_t*)>;

// A part picture of w x h whose centre is (dx, dy) in the snowman's frame.
void part(Output& out, const std::string& name, int w, int h, double dx, double dy, const Painter& paint) {
  Canvas pic(w, h);
  cairo_t* cr = pic.cr();
  cairo_translate(cr, w / 2.0 - dx, h / 2.0 - dy);
  paint(pic, cr);
  out.png(pic, "graphics/minigames/snowman/" + name + ".png");
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// A ball of packed snow lit from the upper left, with a cool shade underneath and a few glints.
void snowball(Canvas& pic, cairo_t* cr, double cy, double r) {
  soft_shadow(
      pic, [&](cairo_t* c) { cairo_arc(c, 0, cy, r, 0, 2 * kPi); }, 0, 3, 4, 0.25, pal::midnight);
  cairo_arc(cr, 0, cy, r, 0, 2 * kPi);
  radial_source(cr, -r * 0.35, cy - r * 0.4, r * 0.1, r * 1.15,
                {{0, pal::snow}, {0.6, hex(0xF1F6FA)}, {0.9, pal::frost}, {1, lighter(pal::ice, 0.15)}});
  cairo_fill_preserve(cr);
  set_colour(cr, darker(pal::ice, 0.15), 0.8);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // A crescent of blue shade along the bottom, where the light does not reach.
  cairo_save(cr);
  cairo_arc(cr, 0, cy, r - 1, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_arc(cr, r * 0.18, cy + r * 0.25, r * 1.02, 0, 2 * kPi);
  cairo_arc_negative(cr, -r * 0.1, cy - r * 0.12, r * 1.0, 2 * kPi, 0);
  set_colour(cr, pal::ice, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  for (auto [gx, gy] : {std::pair{-0.45, -0.3}, std::pair{0.3, 0.45}, std::pair{-0.15, 0.6}, std::pair{0.55, -0.1}})
    sparkle(cr, r * gx, cy + r * gy, r * 0.06, pal::snow, 0.9);
}

void lower_body(Canvas& pic, cairo_t* cr) {
  // The snow it stands in.
  soft_shadow(
      pic, [](cairo_t* c) { ellipse(c, 0, kLowerY + kLowerR - 6, kLowerR * 0.95, 12); }, 0, 0, 5, 0.3, pal::midnight);
  snowball(pic, cr, kLowerY, kLowerR);
  ellipse(cr, 0, kLowerY + kLowerR - 4, kLowerR * 0.9, 9);
  linear_source(cr, 0, kLowerY + kLowerR - 13, 0, kLowerY + kLowerR + 5, {{0, pal::snow}, {1, pal::frost}});
  cairo_fill(cr);
}

void mid_body(Canvas& pic, cairo_t* cr) { snowball(pic, cr, 0, kMidR); }

void head(Canvas& pic, cairo_t* cr) {
  snowball(pic, cr, kHeadY, kHeadR);
  // Cold cheeks.
  for (double side : {-1.0, 1.0}) {
    ellipse(cr, side * 25, kHeadY + 14, 8, 5);
    radial_source(cr, side * 25, kHeadY + 14, 0, 8, {{0, pal::berry, 0.3}, {1, pal::berry, 0}});
    cairo_fill(cr);
  }
}

// A lump of coal with a glint.
void coal(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  radial_source(cr, cx - r * 0.3, cy - r * 0.35, r * 0.1, r * 1.1, {{0, hex(0x4A4E5C)}, {1, pal::ink}});
  cairo_fill(cr);
  cairo_arc(cr, cx - r * 0.32, cy - r * 0.34, r * 0.26, 0, 2 * kPi);
  set_colour(cr, pal::snow, 0.85);
  cairo_fill(cr);
}

void eyes(Canvas&, cairo_t* cr) {
  for (double side : {-1.0, 1.0}) coal(cr, side * 15, kHeadY - 10, 6);
}

void mouth(Canvas&, cairo_t* cr) {
  for (int i = -2; i <= 2; ++i) {
    const double x = i * 8.5;
    coal(cr, x, -68 - 0.022 * x * x, i == 0 ? 3.4 : 3);
  }
}

// A carrot pointing left, its leafy end just right of the head's middle.
void nose(Canvas&, cairo_t* cr) {
  const double base = 7, tip = -24, y = -85;
  cairo_move_to(cr, base, y - 6.5);
  cairo_curve_to(cr, base - 10, y - 6, tip + 8, y - 2.5, tip, y + 1.5);
  cairo_curve_to(cr, tip + 8, y + 3.5, base - 10, y + 6.5, base, y + 6.5);
  cairo_curve_to(cr, base + 2.5, y + 3, base + 2.5, y - 3, base, y - 6.5);
  cairo_close_path(cr);
  linear_source(cr, 0, y - 7, 0, y + 7, {{0, hex(0xFFB35C)}, {0.5, pal::flame}, {1, hex(0xD9691E)}});
  cairo_fill(cr);
  set_colour(cr, hex(0xB85614), 0.8);
  cairo_set_line_width(cr, 1);
  for (double gx : {-2.0, -10.0}) {
    cairo_move_to(cr, gx, y - 4.5 + (base - gx) * 0.06);
    cairo_line_to(cr, gx - 2, y - 1.5);
    cairo_stroke(cr);
  }
  cairo_arc(cr, base + 0.5, y, 3, 0, 2 * kPi);
  set_colour(cr, pal::leaf);
  cairo_fill(cr);
}

void buttons(Canvas&, cairo_t* cr) {
  for (double y : {-18.0, 10.0, 38.0}) coal(cr, 0, y, 6.5);
}

// Twig arms reaching up and out, each ending in three thin fingers.
void arms(Canvas&, cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (double s : {-1.0, 1.0}) {
    const double hx = s * 110, hy = -70;
    auto stroke = [&](double x0, double y0, double x1, double y1, double width) {
      cairo_move_to(cr, x0, y0);
      cairo_curve_to(cr, (2 * x0 + x1) / 3, (2 * y0 + y1) / 3 + 3, (x0 + 2 * x1) / 3, (y0 + 2 * y1) / 3 - 2, x1, y1);
      set_colour(cr, pal::wood);
      cairo_set_line_width(cr, width);
      cairo_stroke_preserve(cr);
      set_colour(cr, lighter(pal::wood, 0.25), 0.6);
      cairo_set_line_width(cr, width * 0.35);
      cairo_stroke(cr);
    };
    stroke(s * 40, -36, hx, hy, 6);
    stroke(s * 78, -52, s * 86, -74, 3.5);  // a side shoot
    stroke(hx, hy, hx + s * 14, hy - 12, 3);
    stroke(hx, hy, hx + s * 18, hy + 1, 3);
    stroke(hx, hy, hx + s * 5, hy - 17, 3);
  }
}

// Stripes of ivory across a cranberry knit.
void knit_stripes(cairo_t* cr, double x0, double x1, double y0, double y1, bool across) {
  set_colour(cr, pal::ivory, 0.85);
  const double step = 11;
  if (across)
    for (double x = x0; x < x1; x += step) cairo_rectangle(cr, x, y0, 4, y1 - y0);
  else
    for (double y = y0; y < y1; y += step) cairo_rectangle(cr, x0, y, x1 - x0, 4);
  cairo_fill(cr);
}

void scarf(Canvas& pic, cairo_t* cr) {
  // The end hanging down the chest on the right.
  auto tail = [](cairo_t* c) {
    cairo_move_to(c, 14, -48);
    cairo_curve_to(c, 20, -20, 22, 10, 24, 44);
    cairo_line_to(c, 46, 40);
    cairo_curve_to(c, 42, 8, 38, -20, 36, -48);
    cairo_close_path(c);
  };
  soft_shadow(pic, tail, -2, 3, 3, 0.3, pal::midnight);
  tail(cr);
  linear_source(cr, 14, 0, 46, 0, {{0, pal::wine}, {0.4, pal::cranberry}, {1, pal::berry}});
  cairo_fill(cr);
  cairo_save(cr);
  tail(cr);
  cairo_clip(cr);
  for (double y = -30; y < 40; y += 14) {
    cairo_move_to(cr, 10, y);
    cairo_line_to(cr, 50, y - 3);
    cairo_line_to(cr, 50, y + 2);
    cairo_line_to(cr, 10, y + 5);
    cairo_close_path(cr);
  }
  set_colour(cr, pal::ivory, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_colour(cr, pal::berry);
  cairo_set_line_width(cr, 2.2);
  for (int i = 0; i < 6; ++i) {
    const double x = 26 + i * 4, y = 43.5 - i * 0.7;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 0.5, y + 8);
    cairo_stroke(cr);
  }
  // The band round the neck, under the chin and over the shoulders.
  auto band = [](cairo_t* c) {
    cairo_move_to(c, -50, -40);
    cairo_curve_to(c, -30, -64, 30, -64, 50, -40);
    cairo_curve_to(c, 52, -33, 48, -27, 42, -26);
    cairo_curve_to(c, 24, -44, -24, -44, -42, -26);
    cairo_curve_to(c, -48, -27, -52, -33, -50, -40);
    cairo_close_path(c);
  };
  soft_shadow(pic, band, 0, 3, 3, 0.35, pal::midnight);
  band(cr);
  linear_source(cr, 0, -60, 0, -28, {{0, pal::berry}, {0.6, pal::cranberry}, {1, pal::wine}});
  cairo_fill(cr);
  cairo_save(cr);
  band(cr);
  cairo_clip(cr);
  knit_stripes(cr, -50, 52, -70, -20, true);
  cairo_restore(cr);
  // The knot where the end comes out.
  ellipse(cr, 24, -42, 12, 9);
  radial_source(cr, 20, -46, 1, 13, {{0, pal::berry}, {1, pal::wine}});
  cairo_fill(cr);
}

// A waistcoat of green wool with gold edging, open down the front so the buttons show.
void vest(Canvas&, cairo_t* cr) {
  auto side = [](cairo_t* c, double s) {
    cairo_move_to(c, s * 24, -52);
    cairo_line_to(c, s * 8, 36);
    cairo_line_to(c, s * 14, 50);
    cairo_line_to(c, s * 60, 30);
    cairo_line_to(c, s * 60, -60);
    cairo_close_path(c);
  };
  cairo_save(cr);
  cairo_arc(cr, 0, 0, kMidR + 1.5, 0, 2 * kPi);
  cairo_clip(cr);
  for (double s : {-1.0, 1.0}) {
    side(cr, s);
    radial_source(cr, s * 34, -24, 4, 80,
                  {{0, lighter(pal::pine, 0.15)}, {0.7, pal::evergreen}, {1, darker(pal::evergreen, 0.3)}});
    cairo_fill_preserve(cr);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A little pocket with a sprig of holly.
    rounded_rect(cr, s * 38 - 9, 8, 18, 4, 1.5);
    set_colour(cr, pal::gold_dark);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  holly_sprig(cr, -36, -16, 16, 0);
}

// A knitted beanie pulled over the top of the head, its bobble leaning right.
void beanie(Canvas& pic, cairo_t* cr) {
  auto dome = [](cairo_t* c) {
    cairo_move_to(c, -40, -128);
    cairo_curve_to(c, -40, -160, -16, -172, 6, -172);
    cairo_curve_to(c, 30, -172, 48, -156, 48, -128);
    cairo_close_path(c);
  };
  soft_shadow(pic, dome, 0, 2, 3, 0.3, pal::midnight);
  dome(cr);
  linear_source(cr, -40, 0, 48, 0, {{0, darker(hex(0x3F6FB5), 0.2)}, {0.4, hex(0x4F86CC)}, {1, hex(0x2D4F8A)}});
  cairo_fill(cr);
  cairo_save(cr);
  dome(cr);
  cairo_clip(cr);
  for (int i = -5; i <= 6; ++i) {  // the knit's ribs
    cairo_move_to(cr, 4 + i * 8, -176);
    cairo_curve_to(cr, 4 + i * 9, -160, 4 + i * 9.5, -140, 4 + i * 10, -126);
  }
  set_colour(cr, darker(hex(0x2D4F8A), 0.25), 0.5);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  snowflake(cr, 4, -150, 9, 1.6, 1, pal::snow, 0.9);
  // The turned-up rim.
  rounded_rect(cr, -45, -134, 96, 14, 6);
  linear_source(cr, 0, -134, 0, -120, {{0, pal::snow}, {1, pal::frost}});
  cairo_fill(cr);
  for (int i = 0; i < 12; ++i) {
    cairo_move_to(cr, -40 + i * 8, -132);
    cairo_line_to(cr, -40 + i * 8, -122);
  }
  set_colour(cr, pal::ice, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, 12, -170, 10, 0, 2 * kPi);
  radial_source(cr, 9, -173, 1, 11, {{0, pal::snow}, {0.8, pal::frost}, {1, pal::ice}});
  cairo_fill(cr);
}

// A tweed flat cap, its peak to the left.
void cap(Canvas& pic, cairo_t* cr) {
  auto crown = [](cairo_t* c) {
    cairo_move_to(c, -44, -130);
    cairo_curve_to(c, -44, -160, -12, -170, 12, -166);
    cairo_curve_to(c, 36, -162, 46, -148, 42, -130);
    cairo_close_path(c);
  };
  auto peak = [](cairo_t* c) {
    cairo_move_to(c, -30, -136);
    cairo_curve_to(c, -50, -140, -68, -134, -74, -126);
    cairo_curve_to(c, -60, -121, -40, -122, -24, -126);
    cairo_close_path(c);
  };
  soft_shadow(pic, crown, 0, 2, 3, 0.3, pal::midnight);
  soft_shadow(pic, peak, 0, 3, 3, 0.35, pal::midnight);
  crown(cr);
  linear_source(cr, 0, -168, 0, -128, {{0, lighter(pal::ginger, 0.2)}, {1, pal::cocoa}});
  cairo_fill(cr);
  cairo_save(cr);
  crown(cr);
  cairo_clip(cr);
  // A check of cranberry lines over the tweed.
  set_colour(cr, pal::cranberry, 0.7);
  cairo_set_line_width(cr, 1.6);
  for (double x = -44; x < 48; x += 12) {
    cairo_move_to(cr, x, -172);
    cairo_line_to(cr, x + 6, -126);
  }
  for (double y = -162; y < -128; y += 10) {
    cairo_move_to(cr, -48, y);
    cairo_line_to(cr, 48, y + 2);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  peak(cr);
  linear_source(cr, 0, -140, 0, -122, {{0, pal::ginger}, {1, darker(pal::cocoa, 0.2)}});
  cairo_fill(cr);
  cairo_arc(cr, 4, -164, 4, 0, 2 * kPi);
  set_colour(cr, pal::cocoa);
  cairo_fill(cr);
}

// A slice of the top hat's crown between two heights: its sides flare a little towards the top
// and its edges curve round the front.
void crown_band(cairo_t* cr, double bottom, double top) {
  auto half = [](double y) { return 33 + (y + 138) / -60 * 3; };
  cairo_move_to(cr, -half(bottom), bottom);
  cairo_line_to(cr, -half(top), top);
  cairo_curve_to(cr, -20, top - 4, 20, top - 4, half(top), top);
  cairo_line_to(cr, half(bottom), bottom);
  cairo_curve_to(cr, 20, bottom + 4, -20, bottom + 4, -half(bottom), bottom);
  cairo_close_path(cr);
}

// A tall black hat with a cranberry band and holly.
void tophat(Canvas& pic, cairo_t* cr) {
  soft_shadow(
      pic,
      [](cairo_t* c) {
        ellipse(c, 0, -136, 54, 9);
        crown_band(c, -138, -198);
      },
      0, 3, 4, 0.35, pal::midnight);
  ellipse(cr, 0, -136, 54, 9);
  linear_source(cr, 0, -145, 0, -127, {{0, hex(0x3A3F52)}, {1, pal::ink}});
  cairo_fill(cr);
  crown_band(cr, -138, -198);
  linear_source(cr, -36, 0, 36, 0, {{0, pal::ink}, {0.3, hex(0x444A60)}, {0.55, hex(0x2A2E3D)}, {1, pal::ink}});
  cairo_fill(cr);
  ellipse(cr, 0, -199, 36, 5);
  set_colour(cr, hex(0x4A5066));
  cairo_fill(cr);
  crown_band(cr, -149, -162);
  linear_source(cr, 0, -166, 0, -145, {{0, pal::berry}, {1, pal::wine}});
  cairo_fill(cr);
  holly_sprig(cr, 20, -158, 22, 0);
}

// The snapshot the target is shown on: a frosty garden behind an ivory instant-photo frame,
// held on by a strip of tape. The game puts the target's mid body 10 px above its centre.
constexpr int kPhotoW = 240, kPhotoH = 320;
constexpr double kWinX = 14, kWinY = 14, kWinW = kPhotoW - 28, kWinH = 242;

void photo(Output& out) {
  Canvas pic(kPhotoW, kPhotoH);
  cairo_t* cr = pic.cr();
  soft_shadow(
      pic, [](cairo_t* c) { rounded_rect(c, 4, 4, kPhotoW - 8, kPhotoH - 8, 4); }, 2, 4, 5, 0.45);
  rounded_rect(cr, 4, 4, kPhotoW - 8, kPhotoH - 8, 4);
  linear_source(cr, 0, 4, 0, kPhotoH, {{0, pal::ivory}, {1, pal::cream}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_rectangle(cr, kWinX, kWinY, kWinW, kWinH);
  cairo_clip(cr);
  linear_source(cr, 0, kWinY, 0, kWinY + kWinH,
                {{0, hex(0x36508A)}, {0.55, hex(0x8FB3D9)}, {0.75, hex(0xD9E6F2)}, {1, pal::frost}});
  cairo_paint(cr);
  const double ground = kWinY + 200;
  for (auto [x, h] : {std::pair{36.0, 70.0}, std::pair{64.0, 52.0}, std::pair{186.0, 76.0}, std::pair{212.0, 56.0}})
    pine_tree(cr, x, ground + 6, h, darker(pal::pine, 0.1), 0.6);
  cairo_move_to(cr, kWinX, ground);
  cairo_curve_to(cr, 70, ground - 14, 160, ground + 8, kWinX + kWinW, ground - 8);
  cairo_line_to(cr, kWinX + kWinW, kWinY + kWinH);
  cairo_line_to(cr, kWinX, kWinY + kWinH);
  cairo_close_path(cr);
  linear_source(cr, 0, ground - 12, 0, kWinY + kWinH, {{0, pal::snow}, {1, pal::frost}});
  cairo_fill(cr);
  for (int i = 0; i < 26; ++i) {  // falling snow, fixed so every build draws the same picture
    const double x = kWinX + std::fmod(i * 47.3, kWinW), y = kWinY + std::fmod(i * 29.7 + 11, 180);
    cairo_arc(cr, x, y, 1.2 + (i % 3) * 0.5, 0, 2 * kPi);
    set_colour(cr, pal::snow, 0.8);
    cairo_fill(cr);
  }
  // A soft light in the corner, as a camera's flash leaves it.
  cairo_rectangle(cr, kWinX, kWinY, kWinW, kWinH);
  radial_source(cr, kWinX + 30, kWinY + 24, 0, 140, {{0, pal::snow, 0.35}, {1, pal::snow, 0}});
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_rectangle(cr, kWinX + 0.5, kWinY + 0.5, kWinW - 1, kWinH - 1);
  set_colour(cr, pal::gold_dark, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  holly_sprig(cr, kPhotoW - 40, kPhotoH - 32, 28, 0);
  for (int i = 0; i < 3; ++i) snowflake(cr, 30 + i * 26, kPhotoH - 32, 7, 1.3, i, pal::ice, 0.9);
  // The tape.
  cairo_save(cr);
  cairo_translate(cr, kPhotoW / 2.0, 8);
  cairo_rotate(cr, deg(-4));
  cairo_rectangle(cr, -34, -9, 68, 18);
  set_colour(cr, pal::gold_light, 0.7);
  cairo_fill(cr);
  cairo_restore(cr);
  out.png(pic, "graphics/minigames/snowman/photo.png");
}

// The board behind the two rows of buttons: 5 x 92 + 4 x 10 wide, 2 x 80 + 10 high, with a
// margin; drawn from its top-left corner.
constexpr int kBackW = 530, kBackH = 190;

void back_menu(Output& out) {
  Canvas pic(kBackW, kBackH);
  PanelStyle style;
  style.snow_cap = true;
  style.flakes = true;
  paint_panel(pic, 4, style);
  out.png(pic, "graphics/minigames/snowman/snowmanbackmenu.png");
}

// A button: a frosty tile the part is drawn on by the game; hovering warms its rim.
constexpr int kButtonW = 92, kButtonH = 80;

void button_tile(Output& out, const std::string& name, bool hover) {
  Canvas pic(kButtonW, kButtonH);
  cairo_t* cr = pic.cr();
  auto tile = [](cairo_t* c) { rounded_rect(c, 4, 3, kButtonW - 8, kButtonH - 8, 12); };
  if (hover) soft_shadow(pic, tile, 0, 0, 5, 0.9, pal::gold_light);
  soft_shadow(pic, tile, 0, 2, 3, 0.45);
  tile(cr);
  linear_source(cr, 0, 3, 0, kButtonH - 5,
                {{0, hover ? pal::snow : pal::ivory}, {1, hover ? pal::cream : lighter(pal::frost, 0.2)}});
  cairo_fill(cr);
  tile(cr);
  set_colour(cr, hover ? pal::gold_light : pal::gold);
  cairo_set_line_width(cr, hover ? 3 : 2);
  cairo_stroke(cr);
  for (auto [x, y] : {std::pair{14.0, 13.0}, std::pair{kButtonW - 14.0, kButtonH - 16.0}})
    snowflake(cr, x, y, 5, 1, 0, pal::ice, 0.7);
  out.png(pic, "menus/" + name + (hover ? "MO" : "") + ".png");
}

}  // namespace

void add_snowman_art(JobList& jobs) {
  // name, size, the centre's offset from the mid body, painter
  struct Part {
    const char* name;
    int w, h;
    double dx, dy;
    void (*paint)(Canvas&, cairo_t*);
  };
  static const Part kParts[] = {{"lower_body", 170, 176, 0, 100, lower_body},
                                {"mid_body", 126, 126, 0, 0, mid_body},
                                {"head", 100, 100, 0, -100, head},
                                {"head_eyes", 60, 40, 0, -100, eyes},
                                {"head_mouth", 60, 30, 0, -70, mouth},
                                {"head_nose", 70, 30, -5, -85, nose},
                                {"mid_buttons", 30, 90, 0, 10, buttons},
                                {"mid_arms", 250, 90, 0, -40, arms},
                                {"mid_scarf", 112, 140, 0, 0, scarf},
                                {"mid_vest", 126, 126, 0, -5, vest},
                                {"top_beanie", 110, 84, 5, -142, beanie},
                                {"top_cap", 140, 70, -10, -150, cap},
                                {"top_tophat", 120, 96, 0, -160, tophat}};
  for (const Part& p : kParts)
    jobs.push_back(
        {std::string("snowman/") + p.name, [&p](Output& out) { part(out, p.name, p.w, p.h, p.dx, p.dy, p.paint); }});
  jobs.push_back({"snowman/photo", photo});
  jobs.push_back({"snowman/snowmanbackmenu", back_menu});
  for (const char* name : {"btSnowmanBeanie", "btSnowmanButtons", "btSnowmanCap", "btSnowmanEyes", "btSnowmanMouth",
                           "btSnowmanNose", "btSnowmanArms", "btSnowmanScarf", "btSnowmanTophat", "btSnowmanVest"})
    jobs.push_back({std::string("menus/") + name, [name](Output& out) {
                      button_tile(out, name, false);
                      button_tile(out, name, true);
                    }});
}
