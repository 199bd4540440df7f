// Dialog backgrounds. Each dialog takes its size from its picture, so the panel fills it,
// less a margin for the drop shadow.
#include <string>

#include "common/seeded_random.h"
#include "draw.h"
#include "job_list.h"
#include "ornaments.h"
#include "panel.h"

namespace {

constexpr double kMargin = 12;

struct DialogPicture {
  const char* path;
  int w, h;
  bool holly;
  bool well;  // a darker inner area for lists and rows
  bool green = false;
};

void dialog(Output& out, const DialogPicture& d) {
  Canvas pic(d.w, d.h);
  PanelStyle style;
  if (d.green) {
    style.top = hex(0x2C6A50);
    style.bottom = darker(pal::evergreen, 0.45);
  }
  style.radius = d.h < 300 ? 20 : 26;
  style.rim_width = 3.5;
  style.snow_cap = true;
  style.holly = d.holly;
  style.flakes = true;
  paint_panel(pic, kMargin, style);
  if (d.well) {
    cairo_t* cr = pic.cr();
    const double in = 44;
    // Below the well a row of buttons fits inside the box.
    rounded_rect(cr, in, in + 40, d.w - 2 * in, d.h - 2 * in - 110, 14);
    set_colour(cr, pal::night, 0.55);
    cairo_fill_preserve(cr);
    set_colour(cr, pal::gold, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  out.png(pic, std::string("graphics/") + d.path);
}

const DialogPicture kDialogs[] = {
    {"gui/dialogEnterName.png", 520, 260, false, false},
    {"gui/dialogError.png", 600, 260, false, false},
    {"gui/dialogYesNo.png", 560, 300, false, false},
    {"gui/dialogTutorial.png", 640, 440, true, false},
    {"gui/dialogObjectives.png", 460, 360, true, false},
    {"gui/dialogSmall.png", 480, 220, false, false},
    {"gui/levelcomplete.png", 780, 700, true, false, true},
    {"gui/playerman.png", 600, 620, true, true},
    {"gui/playernew.png", 620, 520, true, false},
    {"gui/minidialog.png", 560, 480, true, false},
    {"gui/options.png", 900, 700, true, false},
    {"gui/dialogRoundSelect.png", 700, 470, true, false, true},
    {"gui/dialogStateBuy.png", 620, 420, true, false},
    {"gui/dialogBuy.png", 720, 380, true, false, true},
};

// Short enough to sit right of its "Sound" and "Music" labels in the options row.
void slider_bar(Output& out) {
  Canvas pic(168, 16);
  cairo_t* cr = pic.cr();
  rounded_rect(cr, 0.5, 0.5, 167, 15, 7.5);
  linear_source(cr, 0, 0, 0, 16, {{0, pal::gold_light}, {1, pal::gold_dark}});
  cairo_fill(cr);
  rounded_rect(cr, 3, 3, 162, 10, 5);
  linear_source(cr, 0, 3, 0, 13, {{0, pal::night}, {1, hex(0x34406A)}});
  cairo_fill(cr);
  out.png(pic, "graphics/gui/slider_bar.png");
}

void slider_knob(Output& out) {
  Canvas pic(28, 28);
  cairo_t* cr = pic.cr();
  soft_shadow(
      pic, [](cairo_t* c) { cairo_arc(c, 14, 14, 11, 0, 2 * kPi); }, 0, 1.5, 3, 0.5);
  glossy_ball(cr, 14, 14, 12, pal::berry);
  cairo_arc(cr, 14, 14, 12, 0, 2 * kPi);
  set_colour(cr, pal::gold_light);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  snowflake(cr, 14, 14, 6, 1.2, 1, pal::snow, 0.9);
  out.png(pic, "graphics/gui/slider.png");
}

// The story text box: light paper for black text.
void text_box(Output& out) {
  Canvas pic(490, 175);
  PanelStyle style;
  style.top = pal::ivory;
  style.bottom = hex(0xEFDDBB);
  style.rim = pal::cranberry;
  style.radius = 18;
  style.rim_width = 3;
  style.shadow = 0.45;
  style.holly = true;
  paint_panel(pic, 8, style);
  out.png(pic, "graphics/gui/TextDialog.png");
}

// The story's backdrop: a soft frame of shade with garlands, clear in the middle.
void narrator_frame(Output& out) {
  Canvas pic(1024, 768);
  cairo_t* cr = pic.cr();
  radial_source(cr, 512, 384, 360, 680, {{0, pal::night, 0}, {1, pal::night, 0.8}});
  cairo_paint(cr);
  // a garland swag across the top
  SeededRandom rng("narrator");
  for (int swag = 0; swag < 4; ++swag) {
    const double x0 = swag * 256, x1 = x0 + 256;
    for (int i = 0; i <= 20; ++i) {
      const double t = i / 20.0;
      const double x = x0 + (x1 - x0) * t;
      const double y = 10 + 46 * 4 * t * (1 - t);
      holly_sprig(cr, x, y, 26, rng.Range(0, 360));
    }
    bauble(cr, x0 + 128, 72, 10, swag % 2 ? pal::gold : pal::berry);
  }
  out.png(pic, "graphics/characters/narrator.png");
}

}  // namespace

void add_dialog_art(JobList& jobs) {
  for (const DialogPicture& d : kDialogs) jobs.push_back({d.path, [&d](Output& out) { dialog(out, d); }});
  jobs.push_back({"slider_bar", slider_bar});
  jobs.push_back({"slider", slider_knob});
  jobs.push_back({"TextDialog", text_box});
  jobs.push_back({"narrator", narrator_frame});
}
