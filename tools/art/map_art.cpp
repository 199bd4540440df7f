// The level map: a snowy land seen from the south, the mountains to the north, a road winding
// from the foot of the map up to the summit past one small place for each level. The game
// dims the map a little under its markers, so the land is painted bright.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/seeded_random.h"
#include "draw.h"
#include "job_list.h"
#include "level_places.h"
#include "ornaments.h"
#include "scenery.h"

namespace {

using Places = std::vector<std::pair<double, double>>;

// Used twice: land paints the sky from it and map_picture hands it to frozen_lake, so a change
// here reaches both.
const Sky kMapSky{hex(0x3A4F8C), hex(0x7E9ACC), hex(0xD6E2F2)};
// map_picture subtracts it from a place's y to get the ground line the place stands on, and
// scatter_trees measures its clear box from the same line. A place at y 400 stands on 356.
constexpr double kPlaceLift = 44;  // a place stands just above its marker's medallion

// ---- the land ----

void land(cairo_t* cr, SeededRandom& rng) {
  // Painted back to front: sky, stars, the farther ridge, the nearer one, then the terraces. The
  // one generator runs on from here through the trees, places and snow, so a draw added or removed
  // here shifts all that follows.
  paint_sky(cr, kMapSky, 230);
  star_field(cr, rng, 90, 40);
  mountains(cr, jagged_ridge(rng, 170, 120), hex(0x6F86B8), 110);
  mountains(cr, jagged_ridge(rng, 215, 70), hex(0x8FA6D0), 170);
  // Terraces of snow, one behind each row of the road; the nearer, the whiter.
  const double bases[] = {250, 400, 552, 700};
  // The bands go from north to south, so each nearer hill covers the foot of the one behind it and
  // that one's drifts.
  for (int band = 0; band < 4; ++band) {
    const Ridge ridge = rolling_ridge(rng, bases[band], 14 + band * 4, 0.2);
    // Runs 0, 1/3, 2/3, 1. The 3.0 matters: with whole numbers the first three bands would all get
    // 0.
    const double depth = band / 3.0;
    snow_hill(cr, ridge, mix(hex(0xDCE6F4), pal::snow, depth), mix(hex(0xB9CBE6), hex(0xE4ECF7), depth));
    // drifts: soft bright and shaded swells across the band
    for (int i = 0; i < 14; ++i) {
      // Centres may lie up to 50 px outside the picture, so drifts are also cut by its edges
      // instead of stopping short of them.
      const double x = rng.Range(-50, kSceneW + 50), y = bases[band] + rng.Range(20, 120);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, rng.Range(80, 180), rng.Range(8, 16));
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      // The path is not part of cairo's saved state, so the unit circle stays the ellipse it was
      // scaled to, 160 to 360 px wide and 16 to 32 high, while the scaling itself is undone.
      cairo_restore(cr);
      set_colour(cr, rng.Chance(0.5) ? pal::snow : hex(0xA9BEDD), 0.25);
      cairo_fill(cr);
    }
  }
}

// One path stroked three times, each stroke narrower than the last. Widths 34 and 24 leave a bank
// of (34 - 24) / 2 = 5 px of snow on either side. The course must hold at least one point;
// river_course gives its two fixed ends even when it finds no crossing.
void river(cairo_t* cr, const Points& course) {
  cairo_move_to(cr, course.front().first, course.front().second);
  smooth_open(cr, course);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_colour(cr, pal::snow);
  cairo_set_line_width(cr, 34);
  cairo_stroke_preserve(cr);
  set_colour(cr, hex(0x8DB8DC));
  cairo_set_line_width(cr, 24);
  cairo_stroke_preserve(cr);
  set_colour(cr, hex(0xC4DEF0), 0.8);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
}

// The shortest distance from (x, y) to the polyline through the points.
double distance_to(const Points& line, double x, double y) {
  // Also the answer for a line of fewer than two points, which scatter_trees then takes as far
  // away.
  double best = 1e9;
  // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
  // line.
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const auto [ax, ay] = line[i];
    const auto [bx, by] = line[i + 1];
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    // How far along the segment the nearest point lies, held between its two ends. For (0,0) to
    // (10,0) and the point (13,4) it is 130 / 100 = 1.3, held to 1, so the distance is hypot(3, 4)
    // = 5. Two equal points have length 0 and would divide by zero, hence the 0.
    const double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0.0;
    best = std::min(best, std::hypot(x - (ax + t * dx), y - (ay + t * dy)));
  }
  return best;
}

// Pines scattered over the land, keeping clear of the markers, their places, the road and the river.
void scatter_trees(cairo_t* cr, SeededRandom& rng, const Places& places, const Points& road, const Points& water,
                   int count) {
  // The count is of tries, not of trees: a spot that is not clear is dropped and not drawn again.
  for (int i = 0; i < count; ++i) {
    const double x = rng.Range(-20, kSceneW + 20), base = rng.Range(235, 745);
    // Measured from the middle of the road and the river to the tree's foot. Half of the road's 36
    // px shadow is 18, so 34 leaves 16 px beside it; half of the river's 34 is 17, so 28 leaves
    // 11.
    bool clear = distance_to(road, x, base) > 34 && distance_to(water, x, base) > 28;
    // The box kept free holds the place above and the marker below. For a marker at y 400 no tree
    // within 70 px to either side may have its foot between 400 - 44 - 80 = 276 and 460.
    for (const auto& [px, py] : places)
      if (std::fabs(x - px) < 70 && base > py - kPlaceLift - 80 && base < py + 60) clear = false;
    // Rejected spots skip the draws for height and colour below, so changing a clearance changes
    // every later tree, and the places and snow too.
    if (!clear) continue;
    const double h = rng.Range(26, 46);
    pine_tree(cr, x, base, h, mix(pal::pine, pal::evergreen, rng.Range(0, 1)), 0.8);
  }
}

// ---- the road ----

// Through every place in order, swinging out at the turns from one row to the next, from
// below the map's foot to the summit.
Points road_course(const Places& p) {
  // Needs at least one place, since front() on an empty list is undefined. The first point lies 40
  // px below the picture, so the road's round end is out of sight.
  Points pts{{p.front().first - 150, kSceneH + 40}, {p.front().first - 70, p.front().second + 40}};
  for (size_t i = 0; i < p.size(); ++i) {
    pts.push_back(p[i]);
    // The last place has no next one to look at; p[i + 1] below would read past the end.
    if (i + 1 == p.size()) break;
    const double dx = p[i + 1].first - p[i].first, dy = p[i + 1].second - p[i].second;
    // A step that climbs more than it goes sideways is a turn between rows. The first place is
    // left out because the direction of travel comes from the place before.
    if (std::fabs(dy) > std::fabs(dx) && i > 0) {
      // Swings on the way the road was already going. From (700,600) to (900,600) and then
      // (880,450), out is 1 and the extra point is the midpoint (890,525) moved to (985,525).
      const double out = p[i].first > p[i - 1].first ? 1 : -1;
      pts.push_back({(p[i].first + p[i + 1].first) / 2 + out * 95, (p[i].second + p[i + 1].second) / 2});
    }
  }
  return pts;
}

// Shadow, snow and runners follow the same course. cairo_stroke clears the path, so it is built
// anew for each.
void road(cairo_t* cr, const Points& course) {
  auto path = [&] {
    cairo_move_to(cr, course.front().first, course.front().second);
    smooth_open(cr, course);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path();
  set_colour(cr, hex(0x8A9CC0), 0.55);  // the banks' shadow
  cairo_set_line_width(cr, 36);
  cairo_stroke(cr);
  path();
  set_colour(cr, hex(0xE9D7B8));  // packed snow, warmed by the lamps
  cairo_set_line_width(cr, 26);
  cairo_stroke(cr);
  // the runners of the sledges that came this way
  const double dashes[] = {16, 9};
  // The round caps set above also apply to the dashes: at width 2 each grows by 1 px at both ends,
  // so 16 and 9 show as about 18 and 7.
  cairo_set_dash(cr, dashes, 2, 0);
  for (double side : {-5.0, 5.0}) {
    cairo_save(cr);
    cairo_translate(cr, 0, side);
    // Has to run while the shift is in force. Points are fixed when they are added, so the restore
    // before the stroke does not move them back.
    path();
    cairo_restore(cr);
    set_colour(cr, hex(0xB59A74), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // The dash pattern stays on the context; without this the later strokes for the places, such as
  // the arch of ice_gate, would come out broken.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Centred on a crossing from river_course. The deck of 60 by 30 covers the river's 34 px across
// and the road's 26 px of snow; map_picture draws it after both.
void bridge(cairo_t* cr, double cx, double cy) {
  rounded_rect(cr, cx - 30, cy - 15, 60, 30, 4);
  linear_source(cr, 0, cy - 15, 0, cy + 15, {{0, hex(0x9A6A44)}, {1, hex(0x6E4528)}});
  cairo_fill(cr);
  for (double side : {-15.0, 13.0}) {
    cairo_rectangle(cr, cx - 32, cy + side, 64, 3);
    set_colour(cr, hex(0x4E3020));
    cairo_fill(cr);
    // Five steps of 14 from cx - 28 put the last icicle's right edge at cx + 32, just where the
    // rail ends.
    for (int i = 0; i < 5; ++i) {  // icicles under the rails
      cairo_move_to(cr, cx - 28 + i * 14, cy + side + 3);
      cairo_line_to(cr, cx - 26 + i * 14, cy + side + 11);
      cairo_line_to(cr, cx - 24 + i * 14, cy + side + 3);
      set_colour(cr, hex(0xE8F4FC), 0.9);
      cairo_fill(cr);
    }
  }
}

// ---- the places ----

void cottage(cairo_t* cr, SeededRandom& rng, double cx, double base, double scale, Rgb wall) {
  // Turns a centre into a left edge: at scale 0.5 the cottage starts at cx - 15 and is 30 wide and
  // 19 high.
  house(cr, rng, cx - 30 * scale, base, 60 * scale, 38 * scale, wall);
}

void lamp(cairo_t* cr, double x, double base, double h) {
  cairo_rectangle(cr, x - 1.5, base - h, 3, h);
  set_colour(cr, hex(0x2A2E3A));
  cairo_fill(cr);
  // The glow goes under the lantern box, and its gradient reaches zero at 16, the radius of the
  // circle filled, so no rim shows.
  radial_source(cr, x, base - h - 4, 1, 16, {{0, pal::flame, 0.6}, {1, pal::flame, 0}});
  cairo_arc(cr, x, base - h - 4, 16, 0, 2 * kPi);
  cairo_fill(cr);
  rounded_rect(cr, x - 5, base - h - 10, 10, 11, 2);
  set_colour(cr, hex(0xFFD98A));
  cairo_fill(cr);
}

void stall(cairo_t* cr, double cx, double base, Rgb awning) {
  cairo_rectangle(cr, cx - 20, base - 22, 40, 22);
  set_colour(cr, hex(0x8A5A36));
  cairo_fill(cr);
  // Five teeth of 9.6 make up the awning's 48. Even ones take the awning's colour, so both ends
  // match it.
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, cx - 24 + i * 9.6, base - 24);
    cairo_line_to(cr, cx - 24 + (i + 1) * 9.6, base - 24);
    cairo_line_to(cr, cx - 24 + (i + 0.5) * 9.6, base - 16);
    cairo_close_path(cr);
    set_colour(cr, i % 2 ? pal::snow : awning);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, cx - 24, base - 34, 48, 10);
  set_colour(cr, awning);
  cairo_fill(cr);
  // Reaches 1 px down over the awning, whose top is at base - 34, so no gap opens between them.
  cairo_rectangle(cr, cx - 24, base - 38, 48, 5);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
}

// The roof stands 26 px above h and 4 px out on each side, so a tower of 46 is 72 tall in all.
void tower(cairo_t* cr, double cx, double base, double h, Rgb wall) {
  cairo_rectangle(cr, cx - 10, base - h, 20, h);
  linear_source(cr, cx - 10, 0, cx + 10, 0, {{0, lighter(wall, 0.2)}, {1, darker(wall, 0.3)}});
  cairo_fill(cr);
  cairo_move_to(cr, cx - 14, base - h);
  cairo_line_to(cr, cx, base - h - 26);
  cairo_line_to(cr, cx + 14, base - h);
  cairo_close_path(cr);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
  cairo_arc(cr, cx, base - h + 12, 5, 0, 2 * kPi);
  set_colour(cr, hex(0xFFD98A));
  cairo_fill(cr);
}

void birch(cairo_t* cr, SeededRandom& rng, double x, double base, double h) {
  cairo_rectangle(cr, x - 2, base - h, 4, h);
  set_colour(cr, hex(0xF2EFE8));
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    cairo_rectangle(cr, x - 2, base - h + rng.Range(0, h), 3, 1.5);
    set_colour(cr, pal::ink, 0.7);
    cairo_fill(cr);
  }
  for (int i = 0; i < 6; ++i) {  // bare twigs
    // Six steps of a ninth keep the twigs in the upper part: for h = 45 they start 0 to 25 px
    // below the top. All six gather in one path for the single stroke after the loop.
    const double y = base - h + i * h / 9;
    const double s = i % 2 ? 1 : -1;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s * rng.Range(6, 11), y - rng.Range(4, 8));
  }
  set_colour(cr, hex(0x6A5A50), 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void crystals(cairo_t* cr, double cx, double base) {
  // Each row is an offset from cx, a height, and a lean in degrees, positive to the right. Later
  // rows are drawn over earlier ones.
  const double spikes[][3] = {{-14, 26, -12}, {0, 40, 0}, {12, 30, 14}, {-4, 20, -26}, {20, 18, 26}};
  for (const auto& s : spikes) {
    cairo_save(cr);
    cairo_translate(cr, cx + s[0], base);
    cairo_rotate(cr, deg(s[2]));
    cairo_move_to(cr, -6, 0);
    cairo_line_to(cr, -4, -s[1] * 0.8);
    cairo_line_to(cr, 0, -s[1]);
    cairo_line_to(cr, 4, -s[1] * 0.8);
    cairo_line_to(cr, 6, 0);
    cairo_close_path(cr);
    // Set while the spike is still moved and turned, so the shading runs across each spike's own
    // width.
    linear_source(cr, -6, 0, 6, 0, {{0, hex(0xE8F6FF)}, {0.5, hex(0x9FD0F0)}, {1, hex(0x5C8EC0)}});
    cairo_fill(cr);
    cairo_restore(cr);
  }
  sparkle(cr, cx + 2, base - 38, 12, pal::snow);
}

void flag_peak(cairo_t* cr, double cx, double base) {
  cairo_move_to(cr, cx - 40, base);
  cairo_line_to(cr, cx - 6, base - 46);
  cairo_line_to(cr, cx + 6, base - 40);
  cairo_line_to(cr, cx + 40, base);
  cairo_close_path(cr);
  linear_source(cr, cx - 40, 0, cx + 40, 0, {{0, pal::snow}, {0.6, hex(0xD8E4F4)}, {1, hex(0x9FB4D6)}});
  cairo_fill(cr);
  // The staff ends at base - 44, 2 px below the peak's highest point at base - 46, so it does not
  // float.
  cairo_rectangle(cr, cx - 7, base - 76, 2, 32);
  set_colour(cr, hex(0x4A3A30));
  cairo_fill(cr);
  cairo_move_to(cr, cx - 5, base - 76);
  cairo_line_to(cr, cx + 18, base - 70);
  cairo_line_to(cr, cx - 5, base - 63);
  cairo_close_path(cr);
  set_colour(cr, pal::berry);
  cairo_fill(cr);
}

void signpost(cairo_t* cr, double x, double base) {
  cairo_rectangle(cr, x - 2, base - 34, 4, 34);
  set_colour(cr, hex(0x6E4528));
  cairo_fill(cr);
  for (int i = 0; i < 2; ++i) {
    // The first board points right; the second is mirrored by s and hangs 11 px lower.
    const double y = base - 32 + i * 11, s = i ? -1 : 1;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s * 18, y);
    cairo_line_to(cr, x + s * 23, y + 4);
    cairo_line_to(cr, x + s * 18, y + 8);
    cairo_line_to(cr, x, y + 8);
    cairo_close_path(cr);
    set_colour(cr, hex(0xA8744A));
    cairo_fill(cr);
  }
}

void lighthouse(cairo_t* cr, double cx, double base) {
  cairo_move_to(cr, cx - 9, base);
  cairo_line_to(cr, cx - 6, base - 50);
  cairo_line_to(cr, cx + 6, base - 50);
  cairo_line_to(cr, cx + 9, base);
  cairo_close_path(cr);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    // Each band is 15 px higher and 1.2 narrower than the one below, 16, 14.8 and 13.6 wide,
    // following the taper of the wall.
    cairo_rectangle(cr, cx - 8 + i * 0.6, base - 12 - i * 15, 16 - i * 1.2, 6);
    set_colour(cr, pal::cranberry);
    cairo_fill(cr);
  }
  radial_source(cr, cx, base - 56, 2, 24, {{0, hex(0xFFE8A0), 0.9}, {1, hex(0xFFE8A0), 0}});
  cairo_arc(cr, cx, base - 56, 24, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_rectangle(cr, cx - 6, base - 60, 12, 9);
  set_colour(cr, hex(0xFFE08A));
  cairo_fill(cr);
}

void ice_gate(cairo_t* cr, double cx, double base) {
  for (double s : {-1.0, 1.0}) {
    rounded_rect(cr, cx + s * 22 - 6, base - 44, 12, 44, 3);
    linear_source(cr, cx - 30, 0, cx + 30, 0, {{0, hex(0xE6F4FF)}, {1, hex(0x88B8DE)}});
    cairo_fill(cr);
  }
  // The radius equals the pillars' distance from the middle, so the arch springs from their
  // centres. With y running down, the angles from pi to 2 pi are the upper half.
  cairo_arc(cr, cx, base - 44, 22, kPi, 2 * kPi);
  set_colour(cr, hex(0xD2EAFA));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
}

// Draws one place around cx with its foot on base. The level is counted from 1 by position in the
// list, so reordering the list moves these pictures to other levels.
void place(cairo_t* cr, SeededRandom& rng, int level, double cx, double base) {
  const Rgb walls[] = {hex(0xB04A3A), hex(0x5E8A5A), hex(0xD8B27A), hex(0x7A62A0), hex(0xC0703E), hex(0x4F79A8)};
  auto wall = [&](int k) { return walls[k % 6]; };
  switch (level) {
    case 1:
      lamp(cr, cx - 26, base, 34);
      cottage(cr, rng, cx + 8, base, 0.8, wall(0));
      break;
    case 2:
      // Cottages of scale 0.5 are 30 px wide and stand 32 apart, leaving 2 px between them; the
      // middle one is set 4 px higher.
      for (int i = 0; i < 3; ++i) cottage(cr, rng, cx - 32 + i * 32, base - (i % 2) * 4, 0.5, wall(i + 1));
      break;
    case 3:
      pine_tree(cr, cx - 30, base, 48, pal::pine, 0.8);
      cottage(cr, rng, cx, base, 0.65, hex(0x8A5A36));
      pine_tree(cr, cx + 32, base, 40, pal::leaf, 0.8);
      break;
    case 4:
      ice_gate(cr, cx, base);
      break;
    case 5:
      cottage(cr, rng, cx - 16, base, 0.7, wall(2));
      holly_sprig(cr, cx + 24, base - 30, 22, -20);
      break;
    case 6:
      tower(cr, cx, base, 46, hex(0xC8A878));
      cottage(cr, rng, cx - 30, base, 0.5, wall(4));
      cottage(cr, rng, cx + 30, base, 0.5, wall(5));
      break;
    case 7:
      cottage(cr, rng, cx, base, 1.0, wall(0));
      break;
    case 8:
      cottage(cr, rng, cx - 14, base, 0.7, wall(3));
      candle(cr, cx + 28, base, 26, pal::cream);
      break;
    case 9:
      signpost(cr, cx, base);
      pine_tree(cr, cx - 34, base, 44, pal::pine, 0.8);
      pine_tree(cr, cx + 34, base, 50, pal::evergreen, 0.8);
      break;
    case 10:
      ice_gate(cr, cx, base);
      crystals(cr, cx + 40, base);
      break;
    case 11:
      stall(cr, cx - 8, base, hex(0x7A4A2A));
      cottage(cr, rng, cx + 34, base, 0.45, wall(2));
      break;
    case 12:
      lighthouse(cr, cx - 10, base);
      break;
    case 13:
      for (int i = 0; i < 4; ++i) birch(cr, rng, cx - 30 + i * 20, base - (i % 2) * 3, 40 + (i % 3) * 8);
      break;
    case 14:
      stall(cr, cx - 26, base, pal::berry);
      stall(cr, cx + 26, base, pal::leaf);
      break;
    case 15:
      for (int i = 0; i < 3; ++i) lamp(cr, cx - 30 + i * 30, base, 30 + (i % 2) * 6);
      break;
    case 16:
      snowman(cr, cx - 12, base, 44, true);
      pine_tree(cr, cx + 26, base, 36, pal::leaf, 0.8);
      break;
    case 17:
      crystals(cr, cx - 20, base);
      tower(cr, cx + 22, base, 30, hex(0x8FA6D0));
      break;
    case 18:
      cottage(cr, rng, cx, base, 0.8, wall(5));
      holly_sprig(cr, cx - 34, base - 8, 20, 10);
      holly_sprig(cr, cx + 34, base - 8, 20, -10);
      break;
    case 19:
      cottage(cr, rng, cx - 22, base, 0.55, wall(1));
      cottage(cr, rng, cx + 18, base - 10, 0.55, wall(3));
      gold_star(cr, cx + 36, base - 52, 9, true);
      break;
    case 20:
      cottage(cr, rng, cx, base, 0.9, hex(0xA0643A));
      break;
    case 21:
      signpost(cr, cx - 16, base);
      gold_star(cr, cx + 20, base - 40, 11, true);
      break;
    case 22:
      for (int i = 0; i < 3; ++i) pine_tree(cr, cx - 30 + i * 30, base, 26, pal::leaf, 0.5);
      glossy_ball(cr, cx, base - 36, 12, hex(0xBFE0F6));
      break;
    case 23:
      crystals(cr, cx, base);
      break;
    // Level 24 and any number without a case of its own. The medallions choose their pictures in a
    // separate switch in map_markers.cpp, so a new level needs a case in both.
    default:
      flag_peak(cr, cx, base);
      break;
  }
}

// From the mountains down to the map's foot, crossing each row of places where a bridge
// carries the road: between the places of the given levels.
Points river_course(const Places& p, std::vector<std::pair<double, double>>& crossings) {
  const int crossing_after[] = {20, 16, 8, 4};  // levels, counted from 1, north to south
  Points course{{840, 110}};
  for (int level : crossing_after) {
    // A crossing lies between this level and the next, so the next must exist. With 20 places the
    // crossing after 20 is skipped, as p[20] would be past the end, and the one after 16 stays.
    if (level >= static_cast<int>(p.size())) continue;
    const auto [x0, y0] = p[level - 1];
    const auto [x1, y1] = p[level];
    crossings.push_back({(x0 + x1) / 2, (y0 + y1) / 2});
    // A point 60 px straight above the crossing brings the water down to the bridge from the
    // north.
    course.push_back({crossings.back().first, crossings.back().second - 60});
    course.push_back(crossings.back());
  }
  // Ends 30 px below the picture, more than the 17 px radius of the river's round cap.
  course.push_back({830, kSceneH + 30});
  return course;
}

void map_picture(Output& out, const std::string& level_list) {
  // The list must give at least one place, as road_course starts from the first.
  const Places places = level_places(level_list);
  Canvas scene(kSceneW, kSceneH);
  cairo_t* cr = scene.cr();
  // A fixed seed, so the land comes out the same at each build.
  SeededRandom rng("levelmap");
  land(cr, rng);
  std::vector<std::pair<double, double>> crossings;
  // Fills crossings as well, which the bridges need further down.
  const Points water = river_course(places, crossings);
  river(cr, water);
  frozen_lake(cr, 110, 570, 120, 46, kMapSky);
  // Worked out before the trees, which must keep off it, though the road itself is painted after
  // them.
  const Points course = road_course(places);
  scatter_trees(cr, rng, places, course, water, 320);
  road(cr, course);
  for (const auto& [x, y] : crossings) bridge(cr, x, y);
  for (size_t i = 0; i < places.size(); ++i)
    place(cr, rng, static_cast<int>(i) + 1, places[i].first, places[i].second - kPlaceLift);
  // Last, so the flakes fall in front of the places and not only the land.
  falling_snow(cr, rng, 260, 2.4);
  out.jpeg(scene, "graphics/map/map.jpg", 90);
}

}  // namespace

// The job keeps its own copy of the path. It runs later on a worker, when the temporary string
// made from argv[3] in main is long gone, so capturing by reference would dangle.
void add_map_art(JobList& jobs, const std::string& level_list) {
  jobs.push_back({"map/map.jpg", [level_list](Output& out) { map_picture(out, level_list); }});
}
