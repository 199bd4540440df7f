// The achievement pictures: the notice that slides in from the left edge when a goal is met,
// and the list dialog with a place for every goal.
#include <string>

#include "draw.h"
#include "job_list.h"
#include "ornaments.h"
#include "panel.h"

namespace {

// The notice rests 195 pixels past the screen's left edge, so only x 195 on shows; its texts
// start at x 291 and sit at y 126 and 156.
constexpr int kNoticeW = 580, kNoticeH = 220;
constexpr double kHidden = 195;

void notice(Output& out) {
  Canvas pic(kNoticeW, kNoticeH);
  cairo_t* cr = pic.cr();
  PanelStyle style;
  style.top = hex(0x2A3C6A);
  style.bottom = pal::night;
  style.radius = 26;
  style.rim_width = 3;
  style.snow_cap = true;
  style.flakes = true;
  // The left end lies off the screen; the plaque reaches past it so no rounded corner shows.
  paint_panel_rect(pic, -40, 98, kNoticeW - 10 + 40 - 8, 104, style);
  // A medal on a ribbon, hanging over the plaque's top edge, left of the texts.
  const double mx = kHidden + 48, my = 150;
  for (int side : {-1, 1}) {
    cairo_move_to(cr, mx + side * 6, my);
    cairo_line_to(cr, mx + side * 26, my - 78);
    cairo_line_to(cr, mx + side * 8, my - 84);
    cairo_line_to(cr, mx - side * 8, my - 6);
    cairo_close_path(cr);
    set_colour(cr, side < 0 ? pal::cranberry : pal::berry);
    cairo_fill(cr);
  }
  soft_shadow(
      pic, [&](cairo_t* c) { cairo_arc(c, mx, my, 36, 0, 2 * kPi); }, 0, 3, 6, 0.6);
  coin(cr, mx, my, 36, 1);
  gold_star(cr, mx, my + 1, 22, true);
  sparkle(cr, mx + 30, my - 30, 9, pal::snow, 0.9);
  holly_sprig(cr, kNoticeW - 40, 108, 40, 30);
  out.png(pic, "graphics/gui/achievement_bg.png");
}

// The list dialog, 820 x 740, centred on the screen (its top at screen y 14): the heading at
// screen y 80, then eleven rows of two from screen y 110 in steps of 55 with the columns
// centred at screen x 361 and 662. The OK button sits on the list's lower edge, under the
// last row's empty right-hand place.
constexpr int kListW = 820, kListH = 740;
constexpr double kScreenLeft = (1024 - kListW) / 2.0, kScreenTop = (768 - kListH) / 2.0;

void list_dialog(Output& out) {
  Canvas pic(kListW, kListH);
  PanelStyle style;
  style.top = hex(0x2C6A50);
  style.bottom = darker(pal::evergreen, 0.45);
  style.radius = 26;
  style.rim_width = 3.5;
  style.snow_cap = true;
  style.holly = true;
  style.flakes = true;
  paint_panel(pic, 12, style);
  cairo_t* cr = pic.cr();
  const double top = 100 - kScreenTop, bottom = 712 - kScreenTop, in = 40;
  rounded_rect(cr, in, top, kListW - 2 * in, bottom - top, 16);
  linear_source(cr, 0, top, 0, bottom, {{0, pal::night, 0.5}, {1, pal::night, 0.7}});
  cairo_fill_preserve(cr);
  set_colour(cr, pal::gold, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A garland of dots between the columns, down to the last full row.
  const double middle = 512 - kScreenLeft;
  for (double y = top + 14; y < 655 - kScreenTop; y += 18) {
    cairo_arc(cr, middle, y, 1.8, 0, 2 * kPi);
    set_colour(cr, pal::gold_light, 0.35);
    cairo_fill(cr);
  }
  // Faint lines between the rows.
  for (int row = 1; row < 11; ++row) {
    const double y = 110 + 55 * row - 5 - kScreenTop;
    for (double x0 : {in + 24, middle + 16}) {
      const double x1 = x0 == in + 24 ? middle - 16 : kListW - in - 24;
      if (row == 10 && x0 != in + 24) continue;
      linear_source(cr, x0, 0, x1, 0, {{0, pal::gold, 0}, {0.5, pal::gold, 0.3}, {1, pal::gold, 0}});
      cairo_rectangle(cr, x0, y, x1 - x0, 1);
      cairo_fill(cr);
    }
  }
  out.png(pic, "graphics/gui/achievement.png");
}

}  // namespace

void add_achievement_art(JobList& jobs) {
  jobs.push_back({"achievement_bg", notice});
  jobs.push_back({"achievement", list_dialog});
}
