// The holiday puzzle's pictures, its frame and its holly. Each picture is composed from the
// scene pieces by a generator seeded with its number: a time of day, a kind of place and a trim
// along the top cycle at different rates, so no two of the 25 pictures share all three.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "draw.h"
#include "job_list.h"
#include "ornaments.h"
#include "puzzle_scenery.h"
#include "scenery.h"

namespace {
constexpr int kPictures = 25;
constexpr double kSide = kPuzzleSide, kCell = kSide / 4;
// Together with the four hours, 7 and 3 share no common factor, so a combination comes round again
// only after 4 * 7 * 3 = 84 pictures. A count that shares a factor with another, such as 6 places,
// would shorten that cycle.
constexpr int kPlaces = 7, kTrims = 3;

// The order matters: a picture's index modulo kPlaces is cast straight to this type, so a new
// place also needs kPlaces raised, and moving one changes which pictures show it.
enum Place { Village, Forest, Town, SleighHill, Pond, TreeSquare, Cabin };

// Which columns of the bottom row hold something standing, so none is left as plain snow.
class Columns {
 public:
  // A span claims a column only when it reaches more than 20 pixels into it, so something ending
  // 15 pixels past a column's left edge leaves that column free. Calls add up; nothing releases a
  // column.
  void take(double x0, double x1) {
    for (int c = 0; c < 4; ++c)
      if (x1 > c * kCell + 20 && x0 < (c + 1) * kCell - 20) taken_[c] = true;
  }
  bool taken(int c) const { return taken_[c]; }

 private:
  bool taken_[4] = {false, false, false, false};
};

// A cloud in every column of the second row, so no square there is bare sky.
void cloud_row(cairo_t* cr, SeededRandom& rng, Rgb colour) {
  for (int c = 0; c < 4; ++c)
    cloud(cr, (c + rng.Range(0.35, 0.65)) * kCell, rng.Range(150, 212), rng.Range(44, 64), colour);
}

// Paints the sky first, since it covers the whole canvas, then the lights and clouds for the hour.
// The x drawn before the switch is shared by moon and sun.
void heavens(cairo_t* cr, SeededRandom& rng, const Mood& mood) {
  sky(cr, mood);
  const double x = rng.Range(70, kSide - 70);
  switch (mood.hour) {
    case Hour::Night:
      night_stars(cr, rng, 300, 170);
      aurora(cr, rng, 215, rng.Chance(0.5) ? hex(0x6FE0B0) : hex(0x9F8CFF));
      crescent_moon(cr, x, rng.Range(110, 170), rng.Range(18, 26));
      break;
    case Hour::Dusk:
      night_stars(cr, rng, 160, 50);
      crescent_moon(cr, x, rng.Range(90, 130), rng.Range(16, 22));
      // Mirrors the moon's x, so the two stand on opposite sides unless x is near the middle. It
      // sits low enough for the hills painted afterwards to hide its lower part.
      sun(cr, kSide - x, 262, 30, hex(0xFF8A55));
      cloud_row(cr, rng, hex(0xC98AA8));
      break;
    case Hour::Dawn:
      sun(cr, x, rng.Range(215, 240), rng.Range(26, 34), hex(0xFFC36B));
      cloud_row(cr, rng, hex(0xF4C6CF));
      break;
    case Hour::Day:
      sun(cr, x, rng.Range(90, 130), rng.Range(20, 26), hex(0xFFE08A));
      cloud_row(cr, rng, pal::snow);
      break;
  }
}

// Works from back to front: a distant range, a nearer one, then trees along the nearer one. Sleigh
// hills and cabins get snow-capped peaks, the other places pale soft hills. The trees are blended
// towards the hill colour so they look far off.
void far_country(cairo_t* cr, SeededRandom& rng, Place place, const Mood& mood) {
  if (place == SleighHill || place == Cabin) {
    far_range(cr, peaks(rng, 290, 170), mood.far_hills, true);
  } else {
    far_range(cr, soft_hills(rng, 250, 30), lighter(mood.far_hills, 0.15), false);
  }
  const Skyline near = soft_hills(rng, 295, 22);
  far_range(cr, near, mood.far_hills, false);
  tree_line(cr, rng, near, rng.Range(50, 70), mix(mood.trees, mood.far_hills, 0.45));
}

void small_prop(cairo_t* cr, SeededRandom& rng, const Skyline& ground, int column, const Mood& mood) {
  const double x = column * kCell + kCell * rng.Range(0.35, 0.65);
  // Keeps the foot at least 40 pixels below the skyline. With the field that picture builds, whose
  // line stays between 323 and 347, the random 410 to 455 is the larger value.
  const double base = std::max(ground.at(x) + 40, rng.Range(410, 455));
  switch (rng.Int(0, 3)) {
    case 0:
      pine_tree(cr, x, base, rng.Range(80, 110), mood.trees, 0.7);
      break;
    case 1:
      gift_pile(cr, rng, x, base, rng.Range(40, 52));
      break;
    case 2:
      lamp_post(cr, x, base, rng.Range(70, 95));
      break;
    default:
      snowman(cr, x, base, rng.Range(70, 90), true);
      break;
  }
}

// Walks from just left of the picture to its right edge. The loop header has no step because x
// moves on inside the body, and the last house may be cut by the edge.
void village(cairo_t* cr, SeededRandom& rng, const Skyline& ground, const Mood& mood) {
  const Rgb walls[] = {hex(0x9C4A3A), hex(0x6B7FA0), hex(0xB08A5A), hex(0x5E7F63), hex(0xA8646E)};
  for (double x = rng.Range(-20, 10); x < kSide;) {
    const double w = rng.Range(72, 100), h = rng.Range(46, 62);
    house(cr, rng, x, ground.at(x + w / 2) + 10, w, h, walls[rng.Int(0, 4)]);
    // Moved on before the tree is placed, so that the tree stands in the gap next to the house
    // just drawn.
    x += w + rng.Range(10, 30);
    if (rng.Chance(0.6)) pine_tree(cr, x - 8, ground.at(x) + 16, rng.Range(70, 110), mood.trees, 0.7);
  }
}

// Builds one picture from back to front: heavens, far country, snow field, the place, small props,
// trim, falling snow. One generator seeded with the number feeds all of it, so adding or removing
// a draw changes everything drawn later in that picture.
void picture(Output& out, int n) {
  SeededRandom rng("puzzle/" + std::to_string(n));
  const Mood mood = mood_of(Hour((n - 1) % 4));
  // Numbers start at 1, hence the subtraction. Picture 10 has index 9, which gives hour 1, place 2
  // (Town) and trim 0 (the garland).
  const Place place = Place((n - 1) % kPlaces);
  Canvas pic(kPuzzleSide, kPuzzleSide);
  cairo_t* cr = pic.cr();
  heavens(cr, rng, mood);
  far_country(cr, rng, place, mood);
  const Skyline ground = soft_hills(rng, 335, 12);
  snow_field(cr, rng, ground, mood);
  Columns columns;
  switch (place) {
    case Village:
      village(cr, rng, ground, mood);
      break;
    case Forest: {
      tree_line(cr, rng, ground, 130, mood.trees);
      const double x = rng.Range(150, 320);
      snowman(cr, x, 440, 110, true);
      gift_pile(cr, rng, x + 70, 448, 46);
      columns.take(x - 30, x + 100);
      break;
    }
    case Town: {
      const double cx = rng.Range(120, 350);
      // The rows leave 80 pixels free around cx, but a row's last house can run past its end. The
      // chapel is painted afterwards so that it covers such an overlap.
      town_row(cr, rng, -10, cx - 40, ground.at(cx) + 12, mood);
      town_row(cr, rng, cx + 40, kSide + 10, ground.at(cx) + 12, mood);
      chapel(cr, cx, ground.at(cx) + 14, 130, mood.windows_lit);
      fence(cr, ground, 0, kSide, 70);
      // The fence crosses the whole width, so no column is left for a small prop.
      columns.take(0, kSide);
      break;
    }
    case SleighHill: {
      tree_line(cr, rng, ground, 90, mood.trees);
      const double x = rng.Range(40, 240);
      sleigh(cr, x, 440, 190);
      columns.take(x, x + 190);
      break;
    }
    case Pond: {
      tree_line(cr, rng, ground, 110, mood.trees);
      house(cr, rng, rng.Range(40, 320), ground.at(200) + 8, 90, 56, hex(0x9C4A3A));
      const double pond = kSide / 2 + rng.Range(-40, 40);
      frozen_pond(cr, pond, 412, 170, 34, mood);
      // Claims 120 pixels to each side although the pond is drawn with a half-width of 170, so a
      // prop may still stand beside its narrow ends.
      columns.take(pond - 120, pond + 120);
      const double x = rng.Chance(0.5) ? 52 : kSide - 52;
      snowman(cr, x, 460, 90, true);
      columns.take(x - 20, x + 20);
      break;
    }
    case TreeSquare: {
      village(cr, rng, ground, mood);
      const double cx = kSide / 2 + rng.Range(-60, 60);
      decorated_tree(cr, rng, cx, 450, 270);
      // The gifts come after the tree and with a lower base, which puts them in front of it.
      gift_pile(cr, rng, cx - 60, 458, 42);
      gift_pile(cr, rng, cx + 62, 460, 38);
      columns.take(cx - 80, cx + 80);
      break;
    }
    case Cabin: {
      const double x = rng.Range(30, 300);
      house(cr, rng, x, ground.at(x + 70) + 40, 140, 84, hex(0x7A4B2A));
      // Puts the big pine on the side away from the cabin: at x = 200 the cabin ends at 340 and
      // the tree is at 410, while beyond 200 the tree moves to 60.
      pine_tree(cr, x > 200 ? 60 : 410, 430, 180, mood.trees, 0.7);
      fence(cr, ground, 0, kSide, 110);
      columns.take(0, kSide);
      break;
    }
  }
  // Has to follow the switch, because only then are the claimed columns known.
  for (int c = 0; c < 4; ++c)
    if (!columns.taken(c)) small_prop(cr, rng, ground, c, mood);
  switch ((n - 1) % kTrims) {
    case 0:
      light_garland(cr, rng);
      break;
    case 1:
      icicle_eave(cr, rng);
      break;
    default:
      hanging_baubles(cr, rng);
      break;
  }
  // Comes last so that flakes fall in front of everything, the trim included.
  snowfall(cr, rng, mood.hour == Hour::Day ? 30 : 70);
  out.png(pic, "graphics/minigames/Puzzle/" + std::to_string(n) + ".png");
}

// The frame: carved wood between two gold mouldings, with a dark backing behind the picture
// that shows in the corners while a piece turns. Its opening is a few pixels wider than the
// picture, which the game sets 2 px lower than the frame's centre.
constexpr int kFrameSide = 520, kOpening = 480;

// Builds the frame as stacked rectangles, each smaller than the one before, so a strip of every
// layer stays visible: gold from 4 to 10 pixels, wood to 15, inner gold to 20, then the dark
// backing. Changing the order would bury the narrower layers.
void frame(Output& out) {
  Canvas pic(kFrameSide, kFrameSide);
  cairo_t* cr = pic.cr();
  // The width of one side of the frame: (520 - 480) / 2 = 20.
  const double o = (kFrameSide - kOpening) / 2.0, s = kFrameSide;
  soft_shadow(
      pic, [&](cairo_t* c) { rounded_rect(c, 6, 6, s - 12, s - 12, 14); }, 0, 4, 6, 0.5);
  rounded_rect(cr, 4, 4, s - 8, s - 8, 14);
  linear_source(cr, 0, 0, s, s, {{0, pal::gold_light}, {0.35, pal::gold}, {0.7, pal::gold_dark}, {1, pal::gold}});
  cairo_fill(cr);
  rounded_rect(cr, 10, 10, s - 20, s - 20, 10);
  linear_source(cr, 0, 0, 0, s, {{0, lighter(pal::wood, 0.1)}, {0.5, pal::wood}, {1, darker(pal::wood, 0.25)}});
  cairo_fill(cr);
  // The wood's grain.
  SeededRandom rng("puzzle/frame");
  cairo_save(cr);
  // With the even-odd rule the inner rectangle becomes a hole, so the clip is a ring and the
  // full-width grain lines show only on the wood. The restore below drops both the rule and the
  // clip.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  rounded_rect(cr, 10, 10, s - 20, s - 20, 10);
  cairo_rectangle(cr, o - 4, o - 4, kOpening + 8, kOpening + 8);
  cairo_clip(cr);
  for (int i = 0; i < 60; ++i) {
    const double y = rng.Range(10, s - 10), p = rng.Range(0, 6);
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= s; x += 10) cairo_line_to(cr, x, y + 2 * std::sin(x * 0.03 + p));
    set_colour(cr, darker(pal::wood, 0.4), rng.Range(0.1, 0.3));
    cairo_set_line_width(cr, rng.Range(0.6, 1.6));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The inner gold moulding and the backing.
  cairo_rectangle(cr, o - 5, o - 5, kOpening + 10, kOpening + 10);
  linear_source(cr, 0, o - 5, 0, o + kOpening + 5, {{0, pal::gold_dark}, {0.5, pal::gold_light}, {1, pal::gold_dark}});
  cairo_fill(cr);
  cairo_rectangle(cr, o, o, kOpening, kOpening);
  set_colour(cr, pal::night);
  cairo_fill(cr);
  // The four corner stars are centred 12 pixels in from the edges, at 12 and 508.
  for (auto [x, y] : {std::pair{o / 2 + 2, o / 2 + 2},
                      {s - o / 2 - 2, o / 2 + 2},
                      {o / 2 + 2, s - o / 2 - 2},
                      {s - o / 2 - 2, s - o / 2 - 2}}) {
    star_path(cr, x, y, 7, 3);
    set_colour(cr, pal::gold_light);
    cairo_fill(cr);
  }
  out.png(pic, "graphics/minigames/Puzzle/frame.png");
}

void holly(Output& out) {
  Canvas pic(140, 90);
  cairo_t* cr = pic.cr();
  soft_shadow(
      pic, [](cairo_t* c) { cairo_arc(c, 70, 48, 34, 0, 2 * kPi); }, 0, 3, 6, 0.35);
  holly_sprig(cr, 44, 46, 52, -25);
  holly_sprig(cr, 96, 46, 52, 25);
  holly_sprig(cr, 70, 36, 46, 0);
  // Drawn last, over the place where the three sprigs meet.
  bow(cr, 70, 52, 22, pal::cranberry);
  out.png(pic, "graphics/minigames/Puzzle/holly.png");
}

}  // namespace

void add_puzzle_art(JobList& jobs) {
  for (int n = 1; n <= kPictures; ++n)
    jobs.push_back({"puzzle" + std::to_string(n), [n](Output& out) { picture(out, n); }});
  jobs.push_back({"puzzle frame", frame});
  jobs.push_back({"puzzle holly", holly});
}
