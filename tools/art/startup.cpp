// What shows before the title: the maker's splash, the loading screen, and the small pictures
// the loader checks for.
#include <cmath>
#include <string>

#include "common/seeded_random.h"
#include "draw.h"
#include "job_list.h"
#include "ornaments.h"
#include "suits.h"
#include "text_art.h"

namespace {

// The maker's mark: a quill above a snowy moor under the night sky, with the name beneath.
void splash(Output& out) {
  Canvas pic(720, 520);
  cairo_t* cr = pic.cr();
  const double cx = 360, cy = 210, r = 170;
  // Without an offset, the gold shadow becomes a glow round the emblem. It comes first, so the sky
  // disc covers its middle.
  soft_shadow(
      pic, [&](cairo_t* c) { cairo_arc(c, cx, cy, r + 8, 0, 2 * kPi); }, 0, 0, 30, 0.6, pal::gold_light);
  // The clip lasts until the restore after the trees, so stars, moonlight and hills can overrun
  // the circle and are cut at its edge.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_clip(cr);
  linear_source(cr, 0, cy - r, 0, cy + r, {{0, pal::night}, {0.55, hex(0x2D3F73)}, {1, hex(0x6A5A8A)}});
  cairo_paint(cr);
  // Stars and hills share one sequence with a constant seed. The 70 stars use up 280 numbers
  // before the first hill, so changing their count reshapes the hills too.
  SeededRandom rng("Quillmoor");
  for (int i = 0; i < 70; ++i) {
    cairo_arc(cr, rng.Range(cx - r, cx + r), rng.Range(cy - r, cy + 20), rng.Range(0.5, 1.6), 0, 2 * kPi);
    set_colour(cr, pal::snow, rng.Range(0.4, 1.0));
    cairo_fill(cr);
  }
  cairo_arc(cr, cx + 70, cy - 80, 26, 0, 2 * kPi);
  radial_source(cr, cx + 70, cy - 80, 20, 60, {{0, pal::cream, 0.9}, {0.5, pal::cream, 0.25}, {1, pal::cream, 0}});
  cairo_arc(cr, cx + 70, cy - 80, 60, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, cx + 70, cy - 80, 24, 0, 2 * kPi);
  set_colour(cr, pal::cream);
  cairo_fill(cr);
  // Rolling moorland: three bands of snow, the nearest brightest.
  const Rgb bands[] = {hex(0x8C9BC4), hex(0xC8D6EC), pal::snow};
  // Painted from far to near, so a later band covers the foot of the one before. Bases lie at 250,
  // 288 and 326, and a random lift of up to 26 raises the crest. The shapes run 10 past the
  // circle, where the clip hides their sides and bottom.
  for (int band = 0; band < 3; ++band) {
    const double base = cy + 40 + band * 38;
    Points hill;
    for (int i = 0; i <= 8; ++i)
      hill.push_back({cx - r - 10 + (2 * r + 20) * i / 8.0, base - rng.Range(0, 26) - (band == 2 ? 0 : 10)});
    cairo_move_to(cr, cx - r - 10, cy + r + 10);
    smooth_open(cr, hill);
    cairo_line_to(cr, cx + r + 10, cy + r + 10);
    cairo_close_path(cr);
    linear_source(cr, 0, base - 30, 0, base + 60, {{0, bands[band]}, {1, darker(bands[band], 0.12)}});
    cairo_fill(cr);
  }
  for (int i = 0; i < 5; ++i)
    pine_tree(cr, cx - 120 + i * 22, cy + 58 + (i % 2) * 4, 34 + (i % 3) * 8, hex(0x1E3B33), 0.7);
  cairo_restore(cr);
  // Stroked after the restore, because half of the 6 px rim lies outside the circle and the clip
  // would cut it off.
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  linear_source(cr, 0, cy - r, 0, cy + r, {{0, pal::gold_light}, {1, pal::gold_dark}});
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // The quill, sweeping across the emblem; its nib writes the line of the hills.
  cairo_save(cr);
  // Turning the frame first lets the quill be described upright, with its tip at y -190 and its
  // nib at 214. The nib lands near (513, 367), outside the emblem, so the clip must be gone by
  // now.
  cairo_translate(cr, cx + 20, cy - 10);
  cairo_rotate(cr, deg(-38));
  auto feather = [](cairo_t* c) {
    cairo_move_to(c, 0, 175);
    cairo_curve_to(c, -40, 90, -48, -60, 10, -190);
    cairo_curve_to(c, 40, -80, 34, 70, 4, 150);
    cairo_close_path(c);
  };
  soft_shadow(pic, feather, 6, 8, 12, 0.5);
  feather(cr);
  linear_source(cr, -40, 0, 40, 0, {{0, pal::snow}, {0.6, pal::cream}, {1, hex(0xC8B99A)}});
  cairo_fill(cr);
  // The sine makes the barbs longest in the middle: on the left they reach 30 at i = 7, but about
  // 14 at i = 0 and 9 at i = 15.
  for (int i = 0; i < 16; ++i) {  // barbs
    const double t = i / 16.0;
    const double y = 130 - t * 300;
    cairo_move_to(cr, 2 + t * 6, y);
    cairo_line_to(cr, -30 * std::sin(kPi * (0.15 + 0.8 * t)), y - 22);
    cairo_move_to(cr, 2 + t * 6, y);
    cairo_line_to(cr, 24 * std::sin(kPi * (0.15 + 0.8 * t)), y - 18);
  }
  set_colour(cr, hex(0xB5A484), 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, 2, 200);
  cairo_curve_to(cr, 0, 100, 4, -60, 10, -188);
  set_colour(cr, hex(0x9C8A68));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, -4, 170);
  cairo_line_to(cr, 2, 214);
  cairo_line_to(cr, 8, 170);
  cairo_close_path(cr);
  linear_source(cr, -4, 0, 8, 0, {{0, pal::gold_light}, {1, pal::gold_dark}});
  cairo_fill(cr);
  cairo_restore(cr);
  TitleStyle style;
  style.top = pal::cream;
  style.bottom = pal::gold;
  style.outline = pal::midnight;
  style.outline_width = 0.07;
  title_text(pic, "Quillmoor", Font::Festive, cx, 450, 440, 96, style);
  out.png(pic, "splash/Quillmoor.png");
}

// Layers a gold frame, a dark trough 3 px inside it and the filling. The suffix goes into the file
// name and also picks the filling's colour; fill is a share of the width, and 0 leaves the trough
// empty.
void loading_bar(Output& out, const std::string& suffix, double fill) {
  Canvas pic(600, 30);
  cairo_t* cr = pic.cr();
  rounded_rect(cr, 1, 1, 598, 28, 14);
  linear_source(cr, 0, 0, 0, 30, {{0, pal::gold_light}, {0.5, pal::gold}, {1, pal::gold_dark}});
  cairo_fill(cr);
  rounded_rect(cr, 4, 4, 592, 22, 11);
  linear_source(cr, 0, 4, 0, 26, {{0, pal::night}, {1, hex(0x2A3558)}});
  cairo_fill(cr);
  if (fill > 0) {
    cairo_save(cr);
    rounded_rect(cr, 4, 4, 592, 22, 11);
    cairo_clip(cr);
    const Rgb body = suffix == "final" ? pal::leaf : pal::berry;
    cairo_rectangle(cr, 0, 0, 600 * fill, 30);
    linear_source(cr, 0, 4, 0, 26, {{0, lighter(body, 0.35)}, {0.5, body}, {1, darker(body, 0.35)}});
    cairo_fill(cr);
    // The stripes lean 22 px to the right, so they start left of the bar to cover its upper left
    // corner: the one from -10 at the bottom reaches 12 to 21 at the top.
    for (double x = -30; x < 600 * fill; x += 20) {
      cairo_move_to(cr, x, 30);
      cairo_line_to(cr, x + 9, 30);
      cairo_line_to(cr, x + 31, 0);
      cairo_line_to(cr, x + 22, 0);
      cairo_close_path(cr);
    }
    set_colour(cr, pal::snow, 0.45);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 4, 600, 9);
    set_colour(cr, pal::snow, 0.2);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  out.png(pic, "graphics/gui/loadingbar" + suffix + ".png");
}

void suit_icon(Output& out, Suit suit, const std::string& name) {
  Canvas pic(32, 32);
  cairo_t* cr = pic.cr();
  // Half of the 3 px stroke falls outside the suit and stays as a 1.5 px white rim once the pip is
  // painted at the same place and size. Round joins keep the rim from spiking at sharp points.
  suit_path(cr, suit, 16, 16, 26);
  set_colour(cr, pal::snow);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  suit_pip(cr, suit, 16, 16, 26, is_red(suit) ? pal::cranberry : pal::ink);
  out.png(pic, "graphics/table/" + name + ".png");
}

// The pointer's hit mask for pixel tests: small and fully opaque.
void mouse_point(Output& out) {
  Canvas pic(4, 4);
  set_colour(pic.cr(), pal::snow);
  cairo_paint(pic.cr());
  out.png(pic, "graphics/gui/mousePointImage.png");
}

}  // namespace

// Nothing is drawn here; a job pairs a name with a function that paints when it is handed an
// Output. The suit icons spell their name twice, for the job and for the file.
void add_startup_art(JobList& jobs) {
  jobs.push_back({"splash", splash});
  jobs.push_back({"loadingbar", [](Output& out) { loading_bar(out, "", 1.0); }});
  jobs.push_back({"loadingbarempty", [](Output& out) { loading_bar(out, "empty", 0.0); }});
  jobs.push_back({"loadingbarfinal", [](Output& out) { loading_bar(out, "final", 1.0); }});
  jobs.push_back({"heartImage", [](Output& out) { suit_icon(out, Suit::Hearts, "heartImage"); }});
  jobs.push_back({"diamondImage", [](Output& out) { suit_icon(out, Suit::Diamonds, "diamondImage"); }});
  jobs.push_back({"clubImage", [](Output& out) { suit_icon(out, Suit::Clubs, "clubImage"); }});
  jobs.push_back({"spadeImage", [](Output& out) { suit_icon(out, Suit::Spades, "spadeImage"); }});
  jobs.push_back({"mousePointImage", mouse_point});
}
