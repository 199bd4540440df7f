// The power-up bar: slots and their grey covers, the undo button, and the store pictures.
#include <cmath>
#include <string>

#include "draw.h"
#include "job_list.h"
#include "ornaments.h"
#include "store_icons.h"

namespace {

constexpr int kSlot = 96;
// The slot sits low on the screen edge and rises on hover, so the icon lives in its upper part.
constexpr double kIconY = 42, kIconR = 30;

// Decides only the colour of the disc: the listed item numbers get the green base, others the
// midnight one.
bool is_power_up(int item) {
  for (int n : {4, 6, 9, 10, 17, 21, 22})
    if (n == item) return true;
  return false;
}

// Paints shadow, disc, gold rim and icon in that order, each over the last. The icon's size is 30
// * 1.55 = 46.5 against a disc 60 across, so a band of the base colour stays around it.
void slot_picture(Canvas& pic, int item) {
  cairo_t* cr = pic.cr();
  const double cx = kSlot / 2.0;
  soft_shadow(
      pic, [&](cairo_t* c) { cairo_arc(c, cx, kIconY, kIconR, 0, 2 * kPi); }, 0, 3, 6, 0.5);
  cairo_arc(cr, cx, kIconY, kIconR, 0, 2 * kPi);
  const Rgb base = is_power_up(item) ? pal::evergreen : pal::midnight;
  radial_source(cr, cx - 8, kIconY - 10, 2, kIconR * 1.3, {{0, lighter(base, 0.35)}, {1, darker(base, 0.3)}});
  // The path is kept so that the gold stroke follows the very same circle.
  cairo_fill_preserve(cr);
  linear_source(cr, 0, kIconY - kIconR, 0, kIconY + kIconR, {{0, pal::gold_light}, {1, pal::gold_dark}});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  store_icon(cr, item, cx, kIconY, kIconR * 1.55);
}

void slot_pair(Output& out, int item) {
  Canvas pic(kSlot, kSlot);
  slot_picture(pic, item);
  const std::string base = "graphics/powerups/store_item" + std::to_string(item) + "_btn";
  // The coloured picture has to be written first, because the grey one is made by changing this
  // same canvas.
  out.png(pic, base + ".png");
  // The grey cover: the same slot drained of colour, laid over the uncharged part.
  pic.desaturate(1.0, 0.25);
  out.png(pic, base + "-grey.png");
}

// Strokes and fills with whatever source is current, so the caller must set the colour first. The
// arc runs backwards from 40 to -200 degrees, a sweep of 240 degrees over the top that ends at the
// lower left.
void curved_arrow(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc_negative(cr, cx, cy, r, deg(40), deg(-200));
  cairo_set_line_width(cr, r * 0.36);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  const double a = deg(-200);
  const double tx = cx + r * std::cos(a), ty = cy + r * std::sin(a);
  // The head is a triangle across the end of the arc, pointing down. With r = 15 around (36, 40)
  // the arc ends near (21.9, 45.1) and the tip lies 10.5 pixels below that.
  cairo_move_to(cr, tx - r * 0.55, ty - r * 0.05);
  cairo_line_to(cr, tx + r * 0.45, ty - r * 0.2);
  cairo_line_to(cr, tx + r * 0.02, ty + r * 0.7);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void undo_pair(Output& out) {
  Canvas pic(72, 72);
  cairo_t* cr = pic.cr();
  soft_shadow(
      pic, [](cairo_t* c) { cairo_arc(c, 36, 36, 31, 0, 2 * kPi); }, 0, 3, 5, 0.5);
  cairo_arc(cr, 36, 36, 31, 0, 2 * kPi);
  radial_source(cr, 28, 26, 2, 40, {{0, lighter(pal::berry, 0.3)}, {1, pal::wine}});
  cairo_fill_preserve(cr);
  linear_source(cr, 0, 5, 0, 67, {{0, pal::gold_light}, {1, pal::gold_dark}});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  set_colour(cr, pal::snow);
  curved_arrow(cr, 36, 40, 15);
  out.png(pic, "graphics/powerups/undo-button.png");
  // Changes the canvas in place, so it must follow the writing of the coloured button.
  pic.desaturate(1.0, 0.3);
  out.png(pic, "graphics/powerups/undo-button_disabled.png");
}

// The store's picture of an item, on a soft glow with a shadow under it.
void store_picture(Output& out, int item) {
  Canvas pic(170, 140);
  cairo_t* cr = pic.cr();
  radial_source(cr, 85, 66, 6, 70, {{0, pal::cream, 0.55}, {1, pal::cream, 0}});
  cairo_paint(cr);
  cairo_save(cr);
  cairo_translate(cr, 85, 122);
  // The scale turns a unit circle into an ellipse 104 wide and 18 high. Cairo keeps the path when
  // the state is restored, so the gradient below can be given in plain pixels while the ellipse
  // stays flat.
  cairo_scale(cr, 52, 9);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  radial_source(cr, 85, 122, 0, 52, {{0, pal::ink, 0.45}, {1, pal::ink, 0}});
  cairo_fill(cr);
  store_icon(cr, item, 85, 66, 112);
  out.png(pic, "graphics/store/store_item" + std::to_string(item) + ".png");
}

// The bar behind the slots (the game only measures it): a pine garland with little lights.
void inventory_bar(Output& out) {
  Canvas pic(1024, 90);
  cairo_t* cr = pic.cr();
  rounded_rect(cr, 4, 30, 1016, 56, 20);
  linear_source(cr, 0, 30, 0, 86, {{0, hex(0x8A5A36)}, {1, darker(pal::wood, 0.35)}});
  cairo_fill(cr);
  // The sprigs stand 16 pixels apart from x = 10 to 1018. Height cycles through 32, 34 and 36 and
  // the angle grows by 37 each time, so neighbours differ.
  for (int i = 0; i < 64; ++i) {
    const double x = 10 + i * 16;
    holly_sprig(cr, x, 32 + (i % 3) * 2, 18, i * 37.0);
  }
  const Rgb lights[] = {pal::berry, pal::gold_light, pal::leaf, pal::ice};
  // The last light is at 24 + 24 * 41 = 1008, and its glow of radius 12 ends at 1020, inside the
  // 1024-pixel bar.
  for (int i = 0; i < 25; ++i) {
    const double x = 24 + i * 41;
    // The glow is painted before its ball, which would otherwise be tinted by it.
    radial_source(cr, x, 26, 0, 12, {{0, lights[i % 4], 0.7}, {1, lights[i % 4], 0}});
    cairo_arc(cr, x, 26, 12, 0, 2 * kPi);
    cairo_fill(cr);
    glossy_ball(cr, x, 26, 4.5, lights[i % 4]);
  }
  out.png(pic, "graphics/powerups/inventory.png");
}

void lock_item(Output& out) {
  Canvas pic(40, 48);
  padlock(pic.cr(), 20, 20, 44, false);
  out.png(pic, "graphics/store/lockItem.png");
}

}  // namespace

void add_powerup_art(JobList& jobs) {
  // Each item gets two jobs, one for the slot and its grey cover and one for the store picture.
  // The number is captured by value, so a job does not depend on the loop variable.
  for (int n = 1; n <= 25; ++n) {
    jobs.push_back({"store_item" + std::to_string(n) + "_btn", [n](Output& out) { slot_pair(out, n); }});
    jobs.push_back({"store_item" + std::to_string(n), [n](Output& out) { store_picture(out, n); }});
  }
  jobs.push_back({"undo-button", undo_pair});
  jobs.push_back({"inventory", inventory_bar});
  jobs.push_back({"lockItem", lock_item});
}
