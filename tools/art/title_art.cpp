// The title screen: the festive night picture with the game's name, the logo that fades in
// under the name, the strip behind the greeting and the tooltip of the mode choice.
#include <cmath>
#include <string>

#include "card_faces.h"
#include "common/seeded_random.h"
#include "draw.h"
#include "interiors.h"
#include "job_list.h"
#include "ornaments.h"
#include "panel.h"
#include "scenery.h"
#include "text_art.h"

namespace {

const Sky kTitleSky{hex(0x060B22), hex(0x17265A), hex(0x4A5E9C)};
// The logical screen's middle on the 1366-pixel picture, and where the menu column stands.
constexpr double kMiddle = kSceneW / 2.0;

void title_picture(Output& out) {
  Canvas scene(kSceneW, kSceneH);
  cairo_t* cr = scene.cr();
  SeededRandom rng("titlescreen");
  paint_sky(cr, kTitleSky, 520);
  star_field(cr, rng, 430, 320);
  aurora(cr, rng, 170, hex(0x6EF0B0));
  moon(cr, 1150, 120, 36);
  mountains(cr, jagged_ridge(rng, 470, 150), mix(kTitleSky.middle, pal::midnight, 0.2), 400);
  const double bases[] = {520, 600, 700};
  for (int band = 0; band < 3; ++band) {
    const Ridge ridge = rolling_ridge(rng, bases[band], 30, 0.25);
    if (band == 0) forest(cr, rng, ridge, -20, kSceneW + 20, 44, hex(0x1C3A40), 20);
    if (band == 1) {
      // a village each side of the menu, every window lit
      const Rgb walls[] = {hex(0x9A3A34), hex(0x5E7A5A), hex(0xC8A878), hex(0x6A5A8A)};
      for (double x = 40; x < 430; x += rng.Range(80, 110))
        house(cr, rng, x, ridge.at(x + 40) + 6, rng.Range(64, 92), rng.Range(46, 62), walls[rng.Int(0, 3)]);
      for (double x = 950; x < 1330; x += rng.Range(80, 110))
        house(cr, rng, x, ridge.at(x + 40) + 6, rng.Range(64, 92), rng.Range(46, 62), walls[rng.Int(0, 3)]);
    }
    const double depth = band / 2.0;
    snow_hill(cr, ridge, mix(hex(0x7E8FC0), pal::frost, 0.4 + 0.5 * depth), mix(hex(0x4A5A8A), hex(0xB8C8E4), depth));
  }
  // Two great trees frame the picture, lights across the top between them.
  christmas_tree(cr, rng, 250, 780, 420);
  christmas_tree(cr, rng, 1116, 780, 420);
  snowman(cr, 420, 752, 130, true);
  gift_box(cr, 940, 735, 64, 56, pal::cranberry, pal::gold);
  gift_box(cr, 995, 747, 46, 40, pal::leaf, pal::gold_light);
  light_garland(cr, rng, 0, kSceneW, 8, 46);
  falling_snow(cr, rng, 380, 3.0);
  // A soft shade behind the greeting and the menu column keeps their captions easy to read.
  cairo_save(cr);
  cairo_translate(cr, kMiddle, 560);
  cairo_scale(cr, 1.0, 1.45);
  radial_source(cr, 0, 0, 60, 240, {{0, pal::night, 0.5}, {1, pal::night, 0}});
  cairo_arc(cr, 0, 0, 240, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
  TitleStyle style;
  style.top = pal::gold_light;
  style.bottom = pal::gold;
  style.outline = pal::wine;
  title_text(scene, "Glimmerdeck", Font::Festive, kMiddle, 84, 640, 124, style);
  sparkle(cr, kMiddle - 300, 50, 22, pal::snow);
  sparkle(cr, kMiddle + 296, 112, 18, pal::snow);
  out.jpeg(scene, "graphics/gui/titlescreen.jpg", 90);
}

// A card of set 1 laid on the picture, turned about its centre.
void lay_card(cairo_t* cr, Suit suit, int value, double cx, double cy, double angle) {
  Canvas card(96, 137);
  draw_card_face(card, 1, suit, value);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, deg(angle));
  cairo_set_source_surface(cr, card.surface(), -48, -68.5);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The logo: three cards fanned into a peak under a gold star, with holly at their feet.
void logo(Output& out) {
  Canvas pic(440, 230);
  cairo_t* cr = pic.cr();
  const double cx = 220;
  // The glow is an ellipse that has faded out before the picture's edges; a round one was cut
  // off at the top and bottom, a hard-edged band across the aurora.
  cairo_save(cr);
  cairo_translate(cr, cx, 118);
  cairo_scale(cr, 1, 0.52);
  radial_source(cr, 0, 0, 20, 212, {{0, pal::gold_light, 0.45}, {1, pal::gold_light, 0}});
  cairo_paint(cr);
  cairo_restore(cr);
  soft_shadow(
      pic, [&](cairo_t* c) { rounded_rect(c, cx - 110, 70, 220, 150, 12); }, 0, 6, 14, 0.6);
  lay_card(cr, Suit::Diamonds, 12, cx - 72, 140, -22);
  lay_card(cr, Suit::Spades, 13, cx + 72, 140, 22);
  lay_card(cr, Suit::Hearts, 1, cx, 122, 0);
  holly_sprig(cr, cx - 56, 206, 50, -15);
  holly_sprig(cr, cx + 56, 206, 50, 15);
  bauble(cr, cx, 208, 13, pal::gold);
  gold_star(cr, cx, 36, 30, true);
  sparkle(cr, cx - 46, 26, 14, pal::snow);
  sparkle(cr, cx + 50, 48, 10, pal::snow);
  out.png(pic, "graphics/logo/logo.png");
}

// Stretched sideways to the greeting's width, so its ends fade rather than stop.
void welcome_strip(Output& out) {
  Canvas pic(256, 48);
  cairo_t* cr = pic.cr();
  cairo_rectangle(cr, 0, 4, 256, 40);
  linear_source(cr, 0, 0, 256, 0,
                {{0, pal::night, 0}, {0.15, pal::night, 0.85}, {0.85, pal::night, 0.85}, {1, pal::night, 0}});
  cairo_fill(cr);
  for (double y : {4.0, 43.0}) {
    cairo_rectangle(cr, 0, y, 256, 1.5);
    linear_source(cr, 0, 0, 256, 0,
                  {{0, pal::gold, 0}, {0.2, pal::gold, 0.9}, {0.8, pal::gold, 0.9}, {1, pal::gold, 0}});
    cairo_fill(cr);
  }
  out.png(pic, "graphics/gui/welcomeBackground.png");
}

void mode_tooltip(Output& out) {
  // Wide enough for the longest mode description in the button font.
  Canvas pic(820, 110);
  PanelStyle style;
  style.radius = 16;
  style.rim_width = 2.5;
  style.alpha = 0.94;
  style.shadow = 0.45;
  style.flakes = true;
  paint_panel(pic, 6, style);
  out.png(pic, "graphics/gui/gameTooltip.png");
}

}  // namespace

void add_title_art(JobList& jobs) {
  jobs.push_back({"gui/titlescreen.jpg", title_picture});
  jobs.push_back({"logo/logo.png", logo});
  jobs.push_back({"gui/welcomeBackground.png", welcome_strip});
  jobs.push_back({"gui/gameTooltip.png", mode_tooltip});
}
