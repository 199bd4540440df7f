// The intro's and the outro's pictures, the holiday greeting and the falling-snow flakes.
// The story: the Midwinter Star above Frostfall Lane goes out; Wren the cook plays her
// grandmother's lucky deck from village to village to gather its glimmer, carries the sparks
// up Midwinter Summit and lights the star again, and the valley feasts.
#include <cmath>
#include <string>

#include "card_backs.h"
#include "card_face.h"
#include "card_faces.h"
#include "common/seeded_random.h"
#include "draw.h"
#include "interiors.h"
#include "job_list.h"
#include "ornaments.h"
#include "scenery.h"
#include "text_art.h"

namespace {

const Sky kStarNight{hex(0x050A20), hex(0x142457), hex(0x3B5596)};
const Sky kDarkNight{hex(0x03050F), hex(0x0C1430), hex(0x26335A)};
const Sky kDusk{hex(0x1B1F4A), hex(0x5A4C86), hex(0xE0A07A)};
constexpr double kMid = kSceneW / 2.0;

Rgb snow_under(const Sky& sky, double depth) {
  return mix(mix(sky.middle, sky.horizon, 0.5), pal::frost, 0.35 + 0.4 * depth);
}

// The great peak in the middle of the range, its snow cap catching the light.
void great_peak(cairo_t* cr, double cx, double top, double base, double half_w, Rgb rock, Rgb cap) {
  cairo_move_to(cr, cx - half_w, base);
  cairo_line_to(cr, cx - half_w * 0.35, top + (base - top) * 0.45);
  cairo_line_to(cr, cx - half_w * 0.12, top + (base - top) * 0.18);
  cairo_line_to(cr, cx, top);
  cairo_line_to(cr, cx + half_w * 0.16, top + (base - top) * 0.22);
  cairo_line_to(cr, cx + half_w * 0.4, top + (base - top) * 0.5);
  cairo_line_to(cr, cx + half_w, base);
  cairo_close_path(cr);
  set_colour(cr, rock);
  cairo_fill(cr);
  const double h = base - top;
  cairo_move_to(cr, cx - half_w * 0.2, top + h * 0.3);
  cairo_line_to(cr, cx - half_w * 0.12, top + h * 0.18);
  cairo_line_to(cr, cx, top);
  cairo_line_to(cr, cx + half_w * 0.16, top + h * 0.22);
  cairo_line_to(cr, cx + half_w * 0.26, top + h * 0.36);
  cairo_line_to(cr, cx + half_w * 0.12, top + h * 0.3);
  cairo_line_to(cr, cx + half_w * 0.02, top + h * 0.38);
  cairo_line_to(cr, cx - half_w * 0.08, top + h * 0.29);
  cairo_close_path(cr);
  set_colour(cr, cap);
  cairo_fill(cr);
}

// A glow of light around a point, from `inner` to nothing at `outer`.
void glow(cairo_t* cr, double cx, double cy, double outer, Rgb colour, double alpha) {
  radial_source(cr, cx, cy, 0, outer, {{0, colour, alpha}, {0.35, colour, alpha * 0.45}, {1, colour, 0}});
  cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
  cairo_fill(cr);
}

// Rays from the star, fanned all round.
void star_rays(cairo_t* cr, double cx, double cy, double length, int count, double alpha) {
  for (int i = 0; i < count; ++i) {
    const double a = 2 * kPi * i / count;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a - 0.03) * length, cy + std::sin(a - 0.03) * length);
    cairo_line_to(cr, cx + std::cos(a + 0.03) * length, cy + std::sin(a + 0.03) * length);
    cairo_close_path(cr);
    radial_source(cr, cx, cy, 0, length, {{0, pal::gold_light, alpha}, {1, pal::gold_light, 0}});
    cairo_fill(cr);
  }
}

// A brass lantern standing on its base; lit, it glows and holds a swirl of sparks.
void lantern(cairo_t* cr, SeededRandom& rng, double cx, double base, double h, bool lit) {
  const double w = h * 0.55;
  if (lit) glow(cr, cx, base - h * 0.45, h * 1.6, pal::gold_light, 0.55);
  rounded_rect(cr, cx - w / 2, base - h * 0.82, w, h * 0.72, w * 0.12);
  set_colour(cr, lit ? hex(0xFFE6A0) : hex(0x2A3350), lit ? 0.95 : 0.8);
  cairo_fill(cr);
  if (lit)
    for (int i = 0; i < 14; ++i)
      sparkle(cr, cx + rng.Range(-w * 0.35, w * 0.35), base - h * rng.Range(0.2, 0.75), rng.Range(2, 5), pal::snow);
  set_colour(cr, pal::gold_dark);
  cairo_set_line_width(cr, h * 0.05);
  rounded_rect(cr, cx - w / 2, base - h * 0.82, w, h * 0.72, w * 0.12);
  cairo_stroke(cr);
  for (double x : {cx - w / 6, cx + w / 6}) {
    cairo_move_to(cr, x, base - h * 0.82);
    cairo_line_to(cr, x, base - h * 0.1);
  }
  cairo_set_line_width(cr, h * 0.02);
  cairo_stroke(cr);
  // cap, base and ring
  cairo_move_to(cr, cx - w * 0.62, base - h * 0.82);
  cairo_line_to(cr, cx, base - h);
  cairo_line_to(cr, cx + w * 0.62, base - h * 0.82);
  cairo_close_path(cr);
  set_colour(cr, pal::gold);
  cairo_fill(cr);
  rounded_rect(cr, cx - w * 0.6, base - h * 0.12, w * 1.2, h * 0.12, h * 0.03);
  cairo_fill(cr);
  cairo_set_line_width(cr, h * 0.035);
  cairo_arc(cr, cx, base - h * 1.04, h * 0.08, 0, 2 * kPi);
  set_colour(cr, pal::gold_dark);
  cairo_stroke(cr);
}

void village(cairo_t* cr, SeededRandom& rng, const Ridge& ridge, double x0, double x1, double scale) {
  const Rgb walls[] = {hex(0x9A3A34), hex(0x5E7A5A), hex(0xC8A878), hex(0x6A5A8A), hex(0xA8643A)};
  for (double x = x0; x < x1;) {
    const double w = rng.Range(64, 100) * scale;
    house(cr, rng, x, ridge.at(x + w / 2) + 6 * scale, w, rng.Range(44, 64) * scale, walls[rng.Int(0, 4)]);
    x += w + rng.Range(16, 60) * scale;
  }
}

// Night, the range and the great peak above the village; the star at its top lit or dark.
void summit_view(Canvas& scene, SeededRandom& rng, const Sky& sky, bool lit) {
  cairo_t* cr = scene.cr();
  paint_sky(cr, sky, 520);
  star_field(cr, rng, 430, lit ? 320 : 160);
  if (lit) aurora(cr, rng, 160, hex(0x6EF0B0));
  mountains(cr, jagged_ridge(rng, 430, 140), mix(sky.middle, pal::midnight, 0.35), 360);
  great_peak(cr, kMid, 205, 560, 420, mix(sky.middle, pal::midnight, 0.55), snow_under(sky, lit ? 0.9 : 0.4));
  if (lit) {
    glow(cr, kMid, 150, 260, pal::gold_light, 0.7);
    star_rays(cr, kMid, 150, 220, 16, 0.35);
  }
  gold_star(cr, kMid, 150, 44, lit);
  const Ridge hills = rolling_ridge(rng, 600, 26, 0.25);
  forest(cr, rng, hills, -20, kSceneW + 20, 52, mix(sky.middle, hex(0x10261E), 0.6), 34);
  snow_hill(cr, hills, snow_under(sky, 0.5), mix(snow_under(sky, 0.3), sky.middle, 0.3));
  const Ridge street = rolling_ridge(rng, 690, 16, 0.2);
  village(cr, rng, street, 60, kSceneW - 60, 1.1);
  snow_hill(cr, rolling_ridge(rng, 720, 10, 0.2), snow_under(sky, 0.8), snow_under(sky, 0.55));
}

void intro_star(Canvas& scene, SeededRandom& rng) { summit_view(scene, rng, kStarNight, true); }

void intro_dark(Canvas& scene, SeededRandom& rng) {
  summit_view(scene, rng, kDarkNight, false);
  falling_snow(scene.cr(), rng, 260, 2.6);
}

// Wren's kitchen window seen from the snowy lane: warm light, a chef's hat, jars and a lamp.
void intro_window(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  plank_wall(cr, 0, kSceneH, hex(0x6A3A2C), 46);
  const double wx = kMid - 300, wy = 150, ww = 600, wh = 380;
  rounded_rect(cr, wx, wy, ww, wh, 10);
  linear_source(cr, 0, wy, 0, wy + wh, {{0, hex(0xFFD98A)}, {1, hex(0xF29A4A)}});
  cairo_fill(cr);
  hanging_lamp(cr, kMid + 150, wy, 120);
  // the worktop inside, where the hat waits for the morning
  cairo_rectangle(cr, wx, wy + 300, ww, wh - 300);
  set_colour(cr, pal::wood);
  cairo_fill(cr);
  shelf(cr, wx + 30, wy + 210, 240, pal::wood);
  jars(cr, rng, wx + 40, wx + 260, wy + 210);
  chef_hat(cr, kMid + 150, wy + 300, 110, 120, pal::cranberry);
  candle(cr, kMid - 40, wy + wh - 20, 60, pal::cranberry);
  // panes and frame
  set_colour(cr, hex(0xF2ECE0));
  cairo_set_line_width(cr, 14);
  rounded_rect(cr, wx, wy, ww, wh, 10);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 8);
  cairo_move_to(cr, kMid, wy);
  cairo_line_to(cr, kMid, wy + wh);
  cairo_move_to(cr, wx, wy + wh / 2);
  cairo_line_to(cr, wx + ww, wy + wh / 2);
  cairo_stroke(cr);
  // snow on the sill and a wreath beside the window
  rounded_rect(cr, wx - 40, wy + wh, ww + 80, 26, 12);
  set_colour(cr, pal::frost);
  cairo_fill(cr);
  wreath(cr, wx - 150, wy + 120, 60);
  holly_sprig(cr, wx + ww + 120, wy + 60, 70, 20);
  light_garland(cr, rng, 0, kSceneW, 60, 40);
  // the snowy lane in front
  snow_hill(cr, rolling_ridge(rng, 640, 12, 0.2), pal::frost, hex(0x9FB4D0));
  snowman(cr, wx + ww + 130, 700, 170, true);
  gift_box(cr, wx - 110, 660, 70, 60, pal::leaf, pal::gold);
  glow(cr, kMid, wy + wh / 2, 520, pal::gold_light, 0.25);
}

// One card of the lucky deck laid on the table, turned about its centre.
void place_card(cairo_t* cr, const Canvas& card, double cx, double cy, double angle, double scale) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, deg(angle));
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, card.surface(), -kCardW / 2.0, -kCardH / 2.0);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The lucky deck fanned out on the garden table under the night sky, glimmering by lantern
// light, the snow already settling on the table's edge.
void intro_deck(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  paint_sky(cr, kDarkNight, 330);
  star_field(cr, rng, 300, 120);
  const Ridge trees = rolling_ridge(rng, 320, 12, 0.2);
  forest(cr, rng, trees, -20, kSceneW + 20, 90, hex(0x10261E), 30);
  cairo_rectangle(cr, 0, 300, kSceneW, kSceneH - 300);
  linear_source(cr, 0, 300, 0, kSceneH, {{0, hex(0x6A4028)}, {1, hex(0x3A2216)}});
  cairo_fill(cr);
  for (int i = 1; i < 6; ++i) {
    cairo_rectangle(cr, 0, 300 + 80.0 * i, kSceneW, 3);
    set_colour(cr, hex(0x26140A), 0.6);
    cairo_fill(cr);
  }
  for (double x = -20; x < kSceneW + 20; x += rng.Range(30, 60)) {
    cairo_arc(cr, x, 304, rng.Range(14, 24), kPi, 2 * kPi);
    set_colour(cr, pal::frost);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 300, kSceneW, 14);
  cairo_fill(cr);
  glow(cr, kMid, 400, 520, pal::gold_light, 0.45);
  const int values[] = {6, 7, 8, 9, 10};
  const Suit suits[] = {Suit::Hearts, Suit::Spades, Suit::Diamonds, Suit::Clubs, Suit::Hearts};
  for (int i = 0; i < 5; ++i) {
    Canvas card(kCardW, kCardH);
    draw_card_face(card, 1, suits[i], values[i]);
    place_card(cr, card, kMid + (i - 2) * 120, 420 + std::abs(i - 2) * 22, (i - 2) * 12.0, 1.9);
  }
  Canvas back(kCardW, kCardH);
  draw_card_back(back, 1);
  place_card(cr, back, kMid - 420, 470, -8, 1.6);
  place_card(cr, back, kMid - 412, 462, -4, 1.6);
  for (int i = 0; i < 40; ++i)
    sparkle(cr, kMid + rng.Range(-420, 420), rng.Range(180, 560), rng.Range(3, 11), pal::gold_light, rng.Range(0.5, 1));
  lantern(cr, rng, kMid + 440, 560, 200, true);
  holly_sprig(cr, kMid - 260, 640, 90, -10);
  candle(cr, kMid + 300, 640, 80, pal::ivory);
}

// Inside the kitchen: the fire, the pots and the bread, the deck waiting on the counter.
void intro_kitchen(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  tiled_wall(cr, 0, 600, hex(0x6E8F86), hex(0x45605A), 52);
  wooden_floor(cr, 600, hex(0x6A4028));
  fireplace(cr, 1090, 640, 380, 330);
  hanging_pots(cr, 230, 620, 70);
  shelf(cr, 200, 300, 420, pal::wood);
  jars(cr, rng, 215, 600, 300);
  counter(cr, 120, 760, 470, 680, hex(0x4F7A6A), hex(0xD8C8A8));
  loaves(cr, rng, 160, 470, 470);
  chef_hat(cr, 560, 470, 100, 110, pal::cranberry);
  Canvas back(kCardW, kCardH);
  draw_card_back(back, 1);
  place_card(cr, back, 680, 450, 80, 0.8);
  for (int i = 0; i < 10; ++i)
    sparkle(cr, 680 + rng.Range(-60, 60), 450 + rng.Range(-50, 30), rng.Range(2, 6), pal::gold_light);
  night_window(cr, rng, 820, 110, 170, 230, hex(0xF2ECE0));
  light_garland(cr, rng, 0, kSceneW, 10, 40);
  glow(cr, 1090, 540, 420, pal::flame, 0.3);
}

// A dotted road of lanterns from the village at the foot to the dark summit.
void lantern_road(cairo_t* cr, double x0, double y0, double x1, double y1, int lights, bool lit_all) {
  for (int i = 0; i < lights; ++i) {
    const double t = i / static_cast<double>(lights - 1);
    const double x = x0 + (x1 - x0) * t + std::sin(t * 9) * 150 * (1 - t);
    const double y = y0 + (y1 - y0) * t;
    const bool lit = lit_all || i < 2;
    if (lit) glow(cr, x, y, 26 - 14 * t, pal::gold_light, 0.8);
    cairo_arc(cr, x, y, 5 - 3 * t, 0, 2 * kPi);
    set_colour(cr, lit ? pal::gold_light : hex(0x8A94B4));
    cairo_fill(cr);
  }
}

void road_view(Canvas& scene, SeededRandom& rng, const Sky& sky, bool lit) {
  cairo_t* cr = scene.cr();
  paint_sky(cr, sky, 480);
  star_field(cr, rng, 300, 140);
  mountains(cr, jagged_ridge(rng, 420, 150), mix(sky.middle, pal::midnight, 0.3), 340);
  great_peak(cr, kMid + 200, 175, 520, 460, mix(sky.middle, pal::midnight, 0.45), snow_under(sky, 0.7));
  if (lit) {
    glow(cr, kMid + 200, 130, 240, pal::gold_light, 0.8);
    star_rays(cr, kMid + 200, 130, 200, 16, 0.4);
  }
  gold_star(cr, kMid + 200, 130, 30, lit);
  const Ridge hills = rolling_ridge(rng, 560, 40, 0.3);
  forest(cr, rng, hills, -20, kSceneW + 20, 60, mix(sky.middle, hex(0x10261E), 0.6), 40);
  snow_hill(cr, hills, snow_under(sky, 0.6), mix(snow_under(sky, 0.4), sky.middle, 0.3));
  lantern_road(cr, kMid - 420, 690, kMid + 200, 215, 24, lit);
  const Ridge near = rolling_ridge(rng, 700, 14, 0.2);
  village(cr, rng, near, 60, 520, 1.0);
  snow_hill(cr, rolling_ridge(rng, 730, 8, 0.2), snow_under(sky, 0.85), snow_under(sky, 0.6));
}

void intro_road(Canvas& scene, SeededRandom& rng) { road_view(scene, rng, kDusk, false); }

// The top of the summit: the dark star close above, the lantern of sparks on the snow.
void outro_arrival(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  paint_sky(cr, kDarkNight, 600);
  star_field(cr, rng, 560, 300);
  gold_star(cr, kMid, 250, 130, false);
  const Ridge top = rolling_ridge(rng, 600, 30, 0.3);
  snow_hill(cr, top, snow_under(kDarkNight, 0.7), snow_under(kDarkNight, 0.4));
  lantern(cr, rng, kMid, 640, 150, true);
  for (int i = 0; i < 26; ++i)
    sparkle(cr, kMid + rng.Range(-160, 160), rng.Range(330, 560), rng.Range(3, 8), pal::gold_light, rng.Range(0.4, 1));
  pine_tree(cr, 260, 700, 260, hex(0x10261E), 0.6);
  pine_tree(cr, 1100, 700, 300, hex(0x10261E), 0.6);
}

// The sparks fly up and the Midwinter Star blazes again.
void outro_star(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  paint_sky(cr, kStarNight, 600);
  star_field(cr, rng, 560, 300);
  aurora(cr, rng, 140, hex(0x8AD8F0));
  glow(cr, kMid, 260, 420, pal::gold_light, 0.85);
  star_rays(cr, kMid, 260, 520, 24, 0.45);
  gold_star(cr, kMid, 260, 130, true);
  for (int i = 0; i < 60; ++i) {
    const double t = rng.Unit();
    sparkle(cr, kMid + rng.Range(-200, 200) * (1 - t), 640 - t * 340, rng.Range(3, 9), pal::gold_light, 0.5 + 0.5 * t);
  }
  const Ridge top = rolling_ridge(rng, 640, 24, 0.3);
  snow_hill(cr, top, snow_under(kStarNight, 0.9), snow_under(kStarNight, 0.6));
  lantern(cr, rng, kMid, 690, 110, false);
}

void outro_valley(Canvas& scene, SeededRandom& rng) {
  road_view(scene, rng, kStarNight, true);
  cairo_t* cr = scene.cr();
  // every village on the hills has its windows lit now
  const Ridge far = rolling_ridge(rng, 610, 20, 0.3);
  village(cr, rng, far, 700, kSceneW - 40, 0.6);
}

// A long table in the square: candles, bread and gifts under the lit tree.
void outro_feast(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  paint_sky(cr, kStarNight, 420);
  star_field(cr, rng, 300, 180);
  const Ridge street = rolling_ridge(rng, 420, 14, 0.2);
  village(cr, rng, street, -20, kSceneW + 20, 1.6);
  snow_hill(cr, rolling_ridge(rng, 470, 6, 0.1), snow_under(kStarNight, 0.8), snow_under(kStarNight, 0.6));
  christmas_tree(cr, rng, kMid, 470, 300);
  light_garland(cr, rng, 0, kSceneW, 90, 50);
  // the table
  rounded_rect(cr, 140, 520, kSceneW - 280, 40, 8);
  set_colour(cr, pal::cream);
  cairo_fill(cr);
  rounded_rect(cr, 140, 556, kSceneW - 280, 90, 6);
  linear_source(cr, 0, 556, 0, 646, {{0, pal::cranberry}, {1, pal::wine}});
  cairo_fill(cr);
  for (double x = 220; x < kSceneW - 200; x += 150) candle(cr, x, 524, 50, pal::ivory);
  loaves(cr, rng, 260, 560, 522);
  loaves(cr, rng, 800, 1100, 522);
  chef_hat(cr, kMid - 60, 522, 70, 80, pal::cranberry);
  gifts_row(cr, rng, 150, kSceneW - 150, 720, 1.4);
}

// The square at midnight: sparkling bursts in the sky above the great tree, the sky clear
// at the top for the greeting.
void outro_square(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  paint_sky(cr, kStarNight, 560);
  star_field(cr, rng, 480, 220);
  const Rgb bursts[] = {pal::gold_light, pal::berry, hex(0x8AD8F0), pal::leaf};
  for (int b = 0; b < 6; ++b) {
    const double bx = b < 3 ? rng.Range(80, 380) : rng.Range(986, 1290), by = rng.Range(300, 430);
    const Rgb c = bursts[b % 4];
    for (int i = 0; i < 18; ++i) {
      const double a = 2 * kPi * i / 18, r = rng.Range(50, 80);
      sparkle(cr, bx + std::cos(a) * r, by + std::sin(a) * r, rng.Range(3, 6), c);
    }
    glow(cr, bx, by, 70, c, 0.3);
  }
  const Ridge street = rolling_ridge(rng, 640, 16, 0.2);
  village(cr, rng, street, -20, kSceneW + 20, 1.5);
  christmas_tree(cr, rng, kMid, 700, 330);
  snow_hill(cr, rolling_ridge(rng, 700, 8, 0.2), snow_under(kStarNight, 0.85), snow_under(kStarNight, 0.6));
  snowman(cr, kMid - 330, 740, 150, true);
  snowman(cr, kMid + 330, 740, 130, false);
  gift_box(cr, kMid - 120, 715, 70, 60, pal::cranberry, pal::gold);
  gift_box(cr, kMid + 120, 720, 56, 48, pal::leaf, pal::gold_light);
}

// By the fire at home, cocoa on the hearth and the lucky deck at rest.
void outro_fireside(Canvas& scene, SeededRandom& rng) {
  cairo_t* cr = scene.cr();
  striped_wall(cr, 0, 520, hex(0x6E2430), hex(0x7C2C38), 36);
  wainscot(cr, 520, 640, hex(0x5A3822));
  wooden_floor(cr, 640, hex(0x6A4028));
  fireplace(cr, kMid, 640, 420, 340);
  wreath(cr, kMid, 190, 60);
  christmas_tree(cr, rng, 250, 690, 430);
  gifts_row(cr, rng, 90, 420, 720, 1.2);
  night_window(cr, rng, 1040, 120, 220, 280, hex(0xE8E0D0));
  light_garland(cr, rng, 0, kSceneW, 0, 34);
  Canvas back(kCardW, kCardH);
  draw_card_back(back, 1);
  place_card(cr, back, kMid + 330, 630, 75, 0.9);
  place_card(cr, back, kMid + 336, 624, 82, 0.9);
  lantern(cr, rng, kMid - 300, 670, 120, true);
  glow(cr, kMid, 560, 460, pal::flame, 0.3);
}

void greeting(Output& out) {
  Canvas pic(720, 170);
  TitleStyle style;
  style.top = pal::gold_light;
  style.bottom = pal::gold;
  style.outline = pal::wine;
  title_text(pic, "Happy Holidays!", Font::Festive, 360, 85, 680, 130, style);
  sparkle(pic.cr(), 40, 40, 18, pal::snow);
  sparkle(pic.cr(), 680, 120, 14, pal::snow);
  out.png(pic, "graphics/text/happy_holidays.png");
}

// Four 32-pixel flakes in a row: three crystals and a soft round flake.
void snow_particles(Output& out) {
  Canvas strip(128, 32);
  cairo_t* cr = strip.cr();
  for (int frame = 0; frame < 3; ++frame) {
    const double cx = 16 + 32 * frame;
    glow(cr, cx, 16, 11, pal::snow, 0.3);
    snowflake(cr, cx, 16, 9, 1.5, frame, pal::snow, 0.95);
  }
  glow(cr, 112, 16, 7, pal::snow, 0.95);
  out.png(strip, "graphics/particles/snowParticles.png");
}

// Each picture has its own seed; the two summit views share one, so only the star and the
// weather change between them.
struct StoryPicture {
  const char* file;
  const char* seed;
  void (*draw)(Canvas&, SeededRandom&);
};
const StoryPicture kStoryPictures[] = {
    {"intro1", "story-summit", intro_star},     {"intro2", "story-summit", intro_dark},
    {"intro3", "story-window", intro_window},   {"intro4", "story-deck", intro_deck},
    {"intro5", "story-kitchen", intro_kitchen}, {"intro6", "story-road", intro_road},
    {"outro1", "story-arrival", outro_arrival}, {"outro2", "story-relit", outro_star},
    {"outro3", "story-valley", outro_valley},   {"outro4", "story-feast", outro_feast},
    {"outro5", "story-square", outro_square},   {"outro6", "story-fireside", outro_fireside},
};

void story_picture(Output& out, const StoryPicture& picture) {
  Canvas scene(kSceneW, kSceneH);
  SeededRandom rng(picture.seed);
  picture.draw(scene, rng);
  out.jpeg(scene, std::string("graphics/story/") + picture.file + ".jpg");
}

}  // namespace

void add_story_art(JobList& jobs) {
  for (const StoryPicture& picture : kStoryPictures)
    jobs.push_back({picture.file, [&picture](Output& out) { story_picture(out, picture); }});
  jobs.push_back({"happy_holidays", greeting});
  jobs.push_back({"snowParticles", snow_particles});
}
