/*
 * Paints the pieces a winter picture is composed of, and supplies the palettes and ground lines
 * they share. A caller takes a palette from mood_of, builds lines with soft_hills or peaks, and
 * passes both to the painters. A line is a list of heights at a fixed spacing; painters fill the
 * area under it or ask it where something should stand. Painters cover what is already on the
 * canvas, so they are called from the sky forwards to the falling snow. The random ones draw from
 * the caller's generator, so the order of calls affects all later results.
 */
#include "puzzle_scenery.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "draw.h"
#include "ornaments.h"
#include "scenery.h"

namespace {
constexpr double kSide = kPuzzleSide;
// The distance in pixels between two samples of a skyline: sample i belongs to x = 4 * i. The
// builders, the path code and the lookup all depend on the same value.
constexpr double kStep = 4;

// Leaves a closed path of everything under the line for the caller to fill or clip with. It
// reaches 2 pixels past the sides and bottom so that no soft edge shows at the border.
void below_path(cairo_t* cr, const Skyline& line) {
  cairo_move_to(cr, -2, kSide + 2);
  for (size_t i = 0; i < line.y.size(); ++i) cairo_line_to(cr, i * kStep, line.y[i]);
  cairo_line_to(cr, kSide + 2, kSide + 2);
  cairo_close_path(cr);
}

// Finds the smallest y, since y grows downwards. The line must not be empty, because the result of
// the search is dereferenced.
double highest(const Skyline& line) { return *std::min_element(line.y.begin(), line.y.end()); }
}  // namespace

// The values are given by position, so their order has to match the fields of Mood. The closing
// flag is true for each hour but day.
Mood mood_of(Hour hour) {
  switch (hour) {
    case Hour::Night:
      return {hour,          pal::night,    pal::midnight, hex(0x3B4A7A),
              hex(0x2C3A63), hex(0xDCE6F5), hex(0x7D93C4), darker(pal::evergreen, 0.35),
              true};
    case Hour::Dusk:
      return {hour,          hex(0x2A2350), hex(0x7A3E6E), hex(0xF19A6B),
              hex(0x5A4570), hex(0xF6E2E0), hex(0x9A8AB8), darker(pal::evergreen, 0.2),
              true};
    case Hour::Dawn:
      return {hour,      hex(0x5B7BB8), hex(0xE9B8C2),  hex(0xFFE0A8), hex(0x9AA6CC),
              pal::snow, hex(0xB9C8E6), pal::evergreen, true};
    // Shares its branch with the default, so an unexpected hour gets the day palette but keeps its
    // own hour value.
    case Hour::Day:
    default:
      return {hour,      hex(0x3F7FC8), hex(0x8EC0EA), hex(0xDDEFFA), hex(0x9FB7D6),
              pal::snow, hex(0xBFD7EE), pal::pine,     false};
  }
}

// Reads the height between samples by straight interpolation: x = 10 gives f = 2.5, halfway
// between samples 2 and 3. Positions beyond either end take the end height.
double Skyline::at(double x) const {
  const double f = std::clamp(x / kStep, 0.0, double(y.size() - 1));
  // Stops at the last but one sample so that i + 1 stays valid; at the far end the fraction is
  // then 1, which yields the last height. The line needs at least two samples.
  const size_t i = std::min(size_t(f), y.size() - 2);
  return y[i] + (y[i + 1] - y[i]) * (f - i);
}

// Adds three sine waves with random phases. Their weights 0.6, 0.3 and 0.1 sum to 1, so the line
// stays within the amplitude of the base: 335 and 12 give heights from 323 to 347.
Skyline soft_hills(SeededRandom& rng, double base, double amplitude) {
  double f[3], p[3];
  for (int k = 0; k < 3; ++k) {
    // Each wave is about 2.1 times as fast as the one before. The slowest has a length of roughly
    // 450 to 785 pixels, which makes the broad swells; the others add detail.
    f[k] = (0.008 + rng.Range(0, 0.006)) * std::pow(2.1, k);
    p[k] = rng.Range(0, 2 * kPi);
  }
  Skyline s;
  // Goes one step past the right edge so that lookups and paths there still have a sample to work
  // with.
  for (double x = 0; x <= kSide + kStep; x += kStep)
    s.y.push_back(base - amplitude * (0.6 * std::sin(f[0] * x + p[0]) + 0.3 * std::sin(f[1] * x + p[1]) +
                                      0.1 * std::sin(f[2] * x + p[2])));
  return s;
}

Skyline peaks(SeededRandom& rng, double base, double amplitude) {
  // A few summits joined by straight-ish slopes with a little roughness.
  const int count = rng.Int(3, 4);
  std::vector<std::pair<double, double>> tops;
  for (int i = 0; i < count; ++i) {
    // Each summit falls in the middle part of its own equal slice of the width, so the summits
    // stay spread out and in order.
    const double x = (i + rng.Range(0.2, 0.8)) * kSide / count;
    // With base 290 and amplitude 170 a summit lies between y = 120 and 196.5.
    tops.push_back({x, base - amplitude * rng.Range(0.55, 1.0)});
  }
  Skyline s;
  for (double x = 0; x <= kSide + kStep; x += kStep) {
    // The valley floor, which holds wherever no slope rises above it.
    double y = base + 30;
    // Each summit spreads a tent that drops 0.95 pixels for each pixel sideways, and the highest
    // tent wins: 100 pixels from a summit its slope is 95 lower.
    for (auto [tx, ty] : tops) y = std::min(y, ty + std::abs(x - tx) * 0.95);
    s.y.push_back(y + 3 * std::sin(x * 0.21) + 2 * std::sin(x * 0.53));
  }
  return s;
}

// Covers the whole canvas, so it has to be the first thing painted. The horizon colour is reached
// at 72 percent of the height, where land will usually lie in front.
void sky(cairo_t* cr, const Mood& mood) {
  linear_source(cr, 0, 0, 0, kSide * 0.72, {{0, mood.sky_top}, {0.55, mood.sky_middle}, {1, mood.sky_horizon}});
  cairo_paint(cr);
}

void night_stars(cairo_t* cr, SeededRandom& rng, double max_y, int count) {
  for (int i = 0; i < count; ++i) {
    // Multiplying two random factors crowds the stars towards the top of the picture.
    const double x = rng.Range(0, kSide), y = rng.Range(0, max_y) * rng.Range(0.2, 1.0);
    cairo_arc(cr, x, y, rng.Range(0.5, 1.6), 0, 2 * kPi);
    // Stars grow fainter on the way down; at max_y the strength is 0.3 of what it would be at the
    // top.
    set_colour(cr, pal::snow, rng.Range(0.35, 0.95) * (1 - y / max_y * 0.7));
    cairo_fill(cr);
    if (rng.Chance(0.06)) sparkle(cr, x, y, rng.Range(4, 7), pal::snow, 0.8);
  }
}

void sun(cairo_t* cr, double x, double y, double r, Rgb colour) {
  // The halo goes down first and reaches four radii, so the rays and the disc stay clear on top of
  // it.
  radial_source(cr, x, y, r * 0.5, r * 4, {{0, colour, 0.55}, {0.35, colour, 0.18}, {1, colour, 0}});
  cairo_arc(cr, x, y, r * 4, 0, 2 * kPi);
  cairo_fill(cr);
  for (int i = 0; i < 12; ++i) {
    // The extra 15 degrees turns the twelve rays so that none points straight up, down or
    // sideways.
    const double a = deg(i * 30.0 + 15);
    cairo_move_to(cr, x + r * 1.25 * std::cos(a), y + r * 1.25 * std::sin(a));
    cairo_line_to(cr, x + r * 1.7 * std::cos(a), y + r * 1.7 * std::sin(a));
  }
  set_colour(cr, lighter(colour, 0.3), 0.6);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  radial_source(cr, x - r * 0.3, y - r * 0.3, 1, r * 1.1, {{0, hex(0xFFFBE6)}, {1, colour}});
  cairo_fill(cr);
}

// Paints a halo, then a disc with a second disc cut out of it. The cut is shifted right and up, so
// the lit sickle lies at the lower left.
void crescent_moon(cairo_t* cr, double x, double y, double r) {
  radial_source(cr, x, y, r * 0.8, r * 4, {{0, pal::cream, 0.3}, {0.4, pal::cream, 0.08}, {1, pal::cream, 0}});
  cairo_arc(cr, x, y, r * 4, 0, 2 * kPi);
  cairo_fill(cr);
  // The moon is built on a layer of its own, because the cut would otherwise erase the sky behind
  // it as well.
  cairo_push_group(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  radial_source(cr, x - r * 0.3, y - r * 0.3, 1, r * 1.2, {{0, hex(0xFFFBEA)}, {1, hex(0xEAD9AE)}});
  cairo_fill(cr);
  // This mode removes what the next shape covers; only the opacity of the source counts, not its
  // colour. Popping the group also brings back the normal mode, which the final paint needs.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_arc(cr, x + r * 0.45, y - r * 0.3, r * 0.85, 0, 2 * kPi);
  set_colour(cr, pal::ink);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// The y is the flat underside of the cloud, not its middle.
void cloud(cairo_t* cr, double x, double y, double w, Rgb colour) {
  const double h = w * 0.32;
  cairo_save(cr);
  // The clip ends at y, which cuts the puffs off level at the bottom.
  cairo_rectangle(cr, x - w, y - h * 2, w * 2, h * 2);
  cairo_clip(cr);
  for (auto [dx, dy, r] :
       {std::tuple{-0.55, -0.15, 0.28}, {-0.2, -0.45, 0.36}, {0.25, -0.35, 0.32}, {0.6, -0.1, 0.24}, {0.0, 0.0, 0.3}}) {
    cairo_arc(cr, x + dx * w, y + dy * w * 0.5, r * w * 0.6, 0, 2 * kPi);
    cairo_close_path(cr);
  }
  // All five puffs are filled as one path, so a single gradient runs over the whole cloud and no
  // seams show where they overlap.
  linear_source(cr, 0, y - h * 1.2, 0, y, {{0, lighter(colour, 0.5)}, {1, darker(colour, 0.08)}});
  cairo_fill(cr);
  cairo_restore(cr);
  // Drawn after the clip is lifted, since half of the line's thickness lies below y.
  cairo_move_to(cr, x - w * 0.72, y);
  cairo_line_to(cr, x + w * 0.72, y);
  set_colour(cr, darker(colour, 0.18), 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Fills the land under the line, with a gradient over the first 160 pixels below its highest
// point, and adds snow to the summits on request.
void far_range(cairo_t* cr, const Skyline& line, Rgb colour, bool snowcaps) {
  const double top = highest(line);
  below_path(cr, line);
  linear_source(cr, 0, top, 0, top + 160, {{0, lighter(colour, 0.2)}, {1, colour}});
  cairo_fill(cr);
  if (!snowcaps) return;
  cairo_save(cr);
  // The path is needed again as a clip, because the fill used it up. The clip hides any part of
  // the snow shape that rises above the ridge.
  below_path(cr, line);
  cairo_clip(cr);
  // Caps of snow reaching a wavy distance down from every summit.
  cairo_move_to(cr, -2, line.y[0]);
  for (size_t i = 0; i < line.y.size(); ++i) cairo_line_to(cr, i * kStep, line.y[i] - 1);
  // Walks back along the lower edge of the snow. Testing before the decrement lets the unsigned
  // index reach 0 without wrapping round.
  for (size_t i = line.y.size(); i-- > 0;) {
    const double x = i * kStep;
    // Snow ends about 34 pixels under the ridge or about 70 under the highest point, whichever is
    // higher. Where the ridge is 100 below the top, that edge lies above the ridge, so the clip
    // leaves the low ground bare.
    cairo_line_to(cr, x, std::min(line.y[i] + 34 + 7 * std::sin(x * 0.17), top + 70 + 6 * std::sin(x * 0.29)));
  }
  cairo_close_path(cr);
  set_colour(cr, pal::snow, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Spacing follows the height: at 130 the trees stand 45.5 to 91 pixels apart. The height must be
// above zero, or x would not advance.
void tree_line(cairo_t* cr, SeededRandom& rng, const Skyline& line, double height, Rgb colour) {
  for (double x = rng.Range(-10, 10); x < kSide + 10; x += height * rng.Range(0.35, 0.7)) {
    const double h = height * rng.Range(0.7, 1.2);
    // The foot is sunk by 12 percent of the tree's height, so trees stand in the ground even on a
    // slope. A random share of ink, up to a fifth, varies their colour.
    pine_tree(cr, x, line.at(x) + h * 0.12, h, mix(colour, pal::ink, rng.Range(0, 0.2)), 0.7);
  }
}

void snow_field(cairo_t* cr, SeededRandom& rng, const Skyline& line, const Mood& mood) {
  const double top = highest(line);
  below_path(cr, line);
  linear_source(cr, 0, top, 0, kSide, {{0, mood.snow_top}, {1, mood.snow_bottom}});
  cairo_fill(cr);
  cairo_move_to(cr, -2, line.y[0]);
  // Set 1.5 pixels below the line so that the bright 2-pixel rim lies on the snow and not on the
  // sky.
  for (size_t i = 0; i < line.y.size(); ++i) cairo_line_to(cr, i * kStep, line.y[i] + 1.5);
  set_colour(cr, pal::snow, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Drifts: a bright crest with a blue shadow under it, so the field reads as lying flat.
  for (int i = 0; i < 7; ++i) {
    // Each drift takes its own seventh of the depth, so they are spread down the field and painted
    // from far to near.
    const double y = top + 24 + (kSide - top) * (i + rng.Range(0.1, 0.6)) / 7;
    const double x0 = rng.Range(-60, kSide * 0.6), w = rng.Range(120, 260);
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + w * 0.3, y - 10, x0 + w * 0.7, y - 10, x0 + w, y);
    cairo_curve_to(cr, x0 + w * 0.7, y + 5, x0 + w * 0.3, y + 5, x0, y);
    // The shadow is filled before the crest is stroked, otherwise it would dull the bright line.
    set_colour(cr, darker(mood.snow_bottom, 0.12), 0.45);
    cairo_fill(cr);
    cairo_move_to(cr, x0 + w * 0.08, y - 2);
    cairo_curve_to(cr, x0 + w * 0.3, y - 11, x0 + w * 0.7, y - 11, x0 + w * 0.92, y - 2);
    set_colour(cr, pal::snow, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// Hangs swags side by side, each starting where the last ended. The first begins left of the
// picture and the loop runs past the right edge, so the outer ends are out of sight.
void light_garland(cairo_t* cr, SeededRandom& rng) {
  const Rgb bulbs[] = {pal::berry, pal::gold_light, hex(0x6FD08C), hex(0x7FB8FF), pal::flame};
  double x = -20;
  // Runs on across the swags, so the colours keep their order from one to the next; only the first
  // colour is random.
  int k = rng.Int(0, 4);
  while (x < kSide + 20) {
    const double span = rng.Range(110, 160), sag = rng.Range(26, 46), hook = rng.Range(-4, 6);
    const double x1 = x + span;
    // Gives the point on the wire at t from 0 to 1 as a parabola that is lowest, by the full sag,
    // at 0.5. The control points below, at 1.33 times the sag, make the drawn curve follow it
    // closely, so the caps sit on the wire.
    auto at = [&](double t) { return std::pair{x + span * t, hook + 4 * sag * t * (1 - t)}; };
    cairo_move_to(cr, x, hook);
    cairo_curve_to(cr, x + span * 0.33, hook + sag * 1.33, x + span * 0.66, hook + sag * 1.33, x1, hook);
    set_colour(cr, darker(pal::evergreen, 0.3));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Gives five bulbs, at 0.12, 0.31, 0.5, 0.69 and 0.88, clear of the hooks at the ends.
    for (double t = 0.12; t < 0.95; t += 0.19) {
      auto [bx, by] = at(t);
      const Rgb c = bulbs[k++ % 5];
      rounded_rect(cr, bx - 3, by, 6, 6, 1.5);
      set_colour(cr, pal::gold_dark);
      cairo_fill(cr);
      radial_source(cr, bx, by + 14, 1, 16, {{0, c, 0.45}, {1, c, 0}});
      cairo_arc(cr, bx, by + 14, 16, 0, 2 * kPi);
      cairo_fill(cr);
      // A bulb hangs from its cap, round at the bottom.
      cairo_move_to(cr, bx - 4, by + 6);
      cairo_curve_to(cr, bx - 9, by + 14, bx - 6, by + 22, bx, by + 23);
      cairo_curve_to(cr, bx + 6, by + 22, bx + 9, by + 14, bx + 4, by + 6);
      cairo_close_path(cr);
      radial_source(cr, bx - 2, by + 12, 1, 12, {{0, lighter(c, 0.6)}, {1, c}});
      cairo_fill(cr);
    }
    x = x1;
  }
}

void icicle_eave(cairo_t* cr, SeededRandom& rng) {
  // A snowy wooden eave along the top with icicles of many lengths under it.
  cairo_rectangle(cr, 0, 0, kSide, 20);
  linear_source(cr, 0, 0, 0, 20, {{0, darker(pal::wood, 0.2)}, {1, pal::wood}});
  cairo_fill(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, kSide, 0);
  cairo_line_to(cr, kSide, 8);
  // Scallops the lower edge of the snow from right to left in steps of 24. Each curve starts and
  // ends at y = 8 and dips to 12.5.
  for (double x = kSide; x > 0; x -= 24) cairo_curve_to(cr, x - 6, 14, x - 18, 14, x - 24, 8);
  cairo_close_path(cr);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
  for (double x = 4; x < kSide; x += rng.Range(9, 17)) {
    // About one icicle in four is long, the others 12 to 34 pixels.
    const double len = rng.Chance(0.25) ? rng.Range(40, 70) : rng.Range(12, 34), w = rng.Range(4, 8);
    // Icicles start at 18, two pixels up on the 20-pixel board, so no gap opens between them.
    cairo_move_to(cr, x - w / 2, 18);
    cairo_line_to(cr, x + w / 2, 18);
    cairo_line_to(cr, x + 0.5, 18 + len);
    cairo_close_path(cr);
    linear_source(cr, x - w / 2, 0, x + w / 2, 0, {{0, pal::snow, 0.95}, {0.5, pal::ice, 0.9}, {1, pal::frost, 0.95}});
    cairo_fill(cr);
  }
}

void hanging_baubles(cairo_t* cr, SeededRandom& rng) {
  // A pine bough along the top, with baubles on ribbons of different lengths.
  const Rgb colours[] = {pal::cranberry, pal::gold, hex(0x2F6FB0), pal::leaf, pal::berry};
  for (double x = 12; x < kSide; x += rng.Range(44, 70)) {
    const double len = rng.Range(18, 80), r = rng.Range(9, 14);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, len);
    set_colour(cr, pal::gold_dark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The centre is 1.22 radii below the ribbon's end, which leaves 0.22 of a radius between the
    // ribbon and the top of the ball.
    bauble(cr, x, len + r * 1.22, r, colours[rng.Int(0, 4)]);
  }
  // Painted after the baubles so that the needles cover the tops of the ribbons. Slant and colour
  // vary by sine waves, so this part takes nothing from the generator.
  for (double x = -10; x < kSide + 10; x += 7) {
    const double y = 4 + 3 * std::sin(x * 0.05);
    cairo_move_to(cr, x, y - 6);
    cairo_line_to(cr, x + 10, y + 12 + 4 * std::sin(x * 0.7));
    // The sine is shifted into the range 0 to 1 to serve as a blend between the two greens.
    set_colour(cr, mix(pal::evergreen, pal::leaf, 0.5 + 0.5 * std::sin(x * 1.3)));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  for (double x = 30; x < kSide; x += rng.Range(70, 110)) holly_sprig(cr, x, 10, 22, rng.Range(-20, 20));
}

// All measures are fractions of h, which is not the full height: the spire ends at 1.45 h and the
// star is centred at 1.5 h. For h = 130 that is 195 pixels above the base, with a nave roof 91
// wide.
void chapel(cairo_t* cr, double cx, double base, double h, bool lit) {
  const double w = h * 0.5;
  const Rgb wall = hex(0xC9B79C);
  // The tower with its spire and a gold star on top.
  cairo_rectangle(cr, cx - w * 0.18, base - h * 0.95, w * 0.36, h * 0.95);
  linear_source(cr, cx - w * 0.2, 0, cx + w * 0.2, 0, {{0, lighter(wall, 0.1)}, {1, darker(wall, 0.3)}});
  cairo_fill(cr);
  cairo_move_to(cr, cx - w * 0.24, base - h * 0.95);
  cairo_line_to(cr, cx, base - h * 1.45);
  cairo_line_to(cr, cx + w * 0.24, base - h * 0.95);
  cairo_close_path(cr);
  set_colour(cr, hex(0x3A2A2E));
  cairo_fill(cr);
  // A second triangle over the left part of the spire makes snow on that side only.
  cairo_move_to(cr, cx - w * 0.24, base - h * 0.95);
  cairo_line_to(cr, cx, base - h * 1.45);
  cairo_line_to(cr, cx - w * 0.05, base - h * 0.95);
  cairo_close_path(cr);
  set_colour(cr, pal::snow, 0.85);
  cairo_fill(cr);
  gold_star(cr, cx, base - h * 1.5, h * 0.07, true);
  // The nave, with a round window and the arched door.
  cairo_rectangle(cr, cx - w * 0.6, base - h * 0.45, w * 1.2, h * 0.45);
  linear_source(cr, cx - w * 0.6, 0, cx + w * 0.6, 0, {{0, lighter(wall, 0.1)}, {1, darker(wall, 0.25)}});
  cairo_fill(cr);
  cairo_move_to(cr, cx - w * 0.7, base - h * 0.44);
  cairo_line_to(cr, cx - w * 0.3, base - h * 0.68);
  cairo_line_to(cr, cx + w * 0.3, base - h * 0.68);
  cairo_line_to(cr, cx + w * 0.7, base - h * 0.44);
  cairo_close_path(cr);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
  const Rgb glass = lit ? hex(0xFFD27A) : hex(0x6E86A8);
  // The window sits on the tower just above the nave roof: its lower edge is at 0.69 h and the
  // roof ends at 0.68 h.
  cairo_arc(cr, cx, base - h * 0.75, h * 0.06, 0, 2 * kPi);
  set_colour(cr, glass);
  cairo_fill(cr);
  cairo_move_to(cr, cx - w * 0.14, base);
  cairo_line_to(cr, cx - w * 0.14, base - h * 0.2);
  // With y pointing down, an arc from half a turn to a full turn passes over the top and so forms
  // the round arch.
  cairo_arc(cr, cx, base - h * 0.2, w * 0.14, kPi, 2 * kPi);
  cairo_line_to(cr, cx + w * 0.14, base);
  cairo_close_path(cr);
  set_colour(cr, pal::wine);
  cairo_fill(cr);
  for (double s : {-1.0, 1.0}) {
    rounded_rect(cr, cx + s * w * 0.4 - w * 0.06, base - h * 0.36, w * 0.12, h * 0.18, w * 0.06);
    set_colour(cr, glass);
    cairo_fill(cr);
  }
}

// Sets houses side by side while they start before x1, so the last may reach almost 58 pixels past
// it. Anything meant to stand at that end has to be painted later.
void town_row(cairo_t* cr, SeededRandom& rng, double x0, double x1, double base, const Mood& mood) {
  const Rgb walls[] = {hex(0x8C3B3B), hex(0x5E6E8C), hex(0x8A6A48), hex(0x4E6B5A), hex(0x9C7C5C)};
  for (double x = x0; x < x1;) {
    const double w = rng.Range(34, 58), h = rng.Range(50, 110);
    const Rgb wall = mix(walls[rng.Int(0, 4)], mood.far_hills, 0.25);
    cairo_rectangle(cr, x, base - h, w, h);
    linear_source(cr, x, 0, x + w, 0, {{0, lighter(wall, 0.1)}, {1, darker(wall, 0.3)}});
    cairo_fill(cr);
    // A stepped or pointed gable capped with snow.
    const bool pointed = rng.Chance(0.5);
    cairo_move_to(cr, x - 2, base - h);
    if (pointed) {
      cairo_line_to(cr, x + w / 2, base - h - w * 0.55);
    } else {
      cairo_line_to(cr, x + w * 0.2, base - h - w * 0.25);
      cairo_line_to(cr, x + w * 0.8, base - h - w * 0.25);
    }
    cairo_line_to(cr, x + w + 2, base - h);
    cairo_close_path(cr);
    set_colour(cr, pal::snow, 0.95);
    cairo_fill(cr);
    // The limits keep windows inside the wall, over 3 pixels from its right side and 6 from its
    // foot. A house 34 wide gets two columns, at 6 and 20.
    for (double wy = base - h + 10; wy < base - 16; wy += 18)
      for (double wx = x + 6; wx < x + w - 10; wx += 14) {
        // By day the chance is not drawn at all, so the generator moves on less than it does when
        // windows are lit.
        const bool on = mood.windows_lit && rng.Chance(0.7);
        cairo_rectangle(cr, wx, wy, 7, 10);
        set_colour(cr, on ? hex(0xFFD47A) : darker(wall, 0.45));
        cairo_fill(cr);
      }
    // A negative gap makes neighbours overlap slightly, but the narrowest house is 34 wide, so x
    // still gains at least 30.
    x += w + rng.Range(-4, 6);
  }
}

// The h is the height of the post alone; the lantern and its cap add another 34 pixels on top.
void lamp_post(cairo_t* cr, double x, double base, double h) {
  cairo_rectangle(cr, x - 2.5, base - h, 5, h);
  set_colour(cr, pal::ink);
  cairo_fill(cr);
  rounded_rect(cr, x - 7, base - 6, 14, 6, 2);
  // Still uses the ink set for the post, since a fill clears the path but not the colour.
  cairo_fill(cr);
  // The lantern's glow, its glass and its cap.
  const double ly = base - h - 12;
  radial_source(cr, x, ly, 2, 40, {{0, pal::flame, 0.5}, {1, pal::flame, 0}});
  cairo_arc(cr, x, ly, 40, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_move_to(cr, x - 8, ly - 10);
  cairo_line_to(cr, x + 8, ly - 10);
  cairo_line_to(cr, x + 6, ly + 12);
  cairo_line_to(cr, x - 6, ly + 12);
  cairo_close_path(cr);
  linear_source(cr, 0, ly - 10, 0, ly + 12, {{0, hex(0xFFF1B8)}, {1, hex(0xF2A64B)}});
  cairo_fill(cr);
  cairo_move_to(cr, x - 12, ly - 10);
  cairo_line_to(cr, x, ly - 22);
  cairo_line_to(cr, x + 12, ly - 10);
  cairo_close_path(cr);
  set_colour(cr, pal::ink);
  cairo_fill(cr);
  cairo_move_to(cr, x - 12, ly - 10);
  cairo_line_to(cr, x, ly - 22);
  cairo_line_to(cr, x + 2, ly - 16);
  cairo_close_path(cr);
  set_colour(cr, pal::snow, 0.9);
  cairo_fill(cr);
  holly_sprig(cr, x, base - h + 10, 16, 0);
}

// The x is the left end and w sets the scale, height included. Runners and gifts are painted
// before the body, so the body hides the gifts' lower parts and they seem to lie inside.
void sleigh(cairo_t* cr, double x, double base, double w) {
  const double h = w * 0.42;
  // Runners curling up at the front (the right).
  cairo_move_to(cr, x, base - 2);
  cairo_line_to(cr, x + w * 0.88, base - 2);
  cairo_curve_to(cr, x + w * 1.02, base - 2, x + w * 1.05, base - h * 0.5, x + w * 0.92, base - h * 0.55);
  set_colour(cr, pal::gold_dark);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (double s : {0.2, 0.7}) {
    cairo_move_to(cr, x + w * s, base - 2);
    cairo_line_to(cr, x + w * s, base - h * 0.28);
    cairo_stroke(cr);
  }
  // Gifts piled in the back.
  gift_box(cr, x + w * 0.25, base - h * 0.95, w * 0.26, w * 0.24, pal::leaf, pal::gold);
  gift_box(cr, x + w * 0.45, base - h * 0.9, w * 0.2, w * 0.18, hex(0x2F6FB0), pal::snow);
  // The body: a high curled back, a low front.
  cairo_move_to(cr, x + w * 0.02, base - h * 1.05);
  cairo_curve_to(cr, x - w * 0.06, base - h * 0.6, x + w * 0.02, base - h * 0.28, x + w * 0.2, base - h * 0.28);
  cairo_line_to(cr, x + w * 0.72, base - h * 0.28);
  cairo_curve_to(cr, x + w * 0.86, base - h * 0.28, x + w * 0.9, base - h * 0.5, x + w * 0.84, base - h * 0.62);
  cairo_line_to(cr, x + w * 0.18, base - h * 0.62);
  cairo_curve_to(cr, x + w * 0.16, base - h * 0.85, x + w * 0.12, base - h * 1.0, x + w * 0.02, base - h * 1.05);
  cairo_close_path(cr);
  linear_source(cr, 0, base - h, 0, base - h * 0.28, {{0, pal::berry}, {1, pal::wine}});
  cairo_fill_preserve(cr);
  set_colour(cr, pal::gold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, x + w * 0.22, base - h * 0.45);
  cairo_line_to(cr, x + w * 0.7, base - h * 0.45);
  set_colour(cr, pal::gold_light, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_move_to(cr, x + w * 0.02, base - h * 1.05);
  cairo_line_to(cr, x + w * 0.86, base - h * 0.62);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The lift moves the fence down from the skyline onto the field while it still follows the shape
// of the ground. With a lift of 70 the posts stand 70 pixels below the line and the rails run 56
// and 40 below it.
void fence(cairo_t* cr, const Skyline& ground, double x0, double x1, double lift) {
  auto rail_y = [&](double x, double up) { return ground.at(x) + lift - up; };
  for (double up : {14.0, 30.0}) {
    cairo_move_to(cr, x0, rail_y(x0, up));
    for (double x = x0; x <= x1; x += 8) cairo_line_to(cr, x, rail_y(x, up));
    set_colour(cr, darker(pal::wood, 0.15));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // Posts come after the rails so that they stand in front of them, one every 26 pixels.
  for (double x = x0; x <= x1; x += 26) {
    const double y = ground.at(x) + lift;
    cairo_move_to(cr, x - 3.5, y);
    cairo_line_to(cr, x - 3.5, y - 38);
    cairo_line_to(cr, x, y - 43);
    cairo_line_to(cr, x + 3.5, y - 38);
    cairo_line_to(cr, x + 3.5, y);
    cairo_close_path(cr);
    set_colour(cr, pal::wood);
    cairo_fill(cr);
    // The upper half of a circle, sitting on the post's point as a cap of snow.
    cairo_arc(cr, x, y - 42, 4.5, kPi, 2 * kPi);
    set_colour(cr, pal::snow);
    cairo_fill(cr);
  }
}

void decorated_tree(cairo_t* cr, SeededRandom& rng, double cx, double base, double h) {
  pine_tree(cr, cx, base, h, pal::pine, 0.55);
  const Rgb colours[] = {pal::berry, pal::gold_light, hex(0x7FB8FF), pal::cream};
  for (int i = 0; i < 14; ++i) {
    const double t = rng.Range(0.2, 0.85);
    // The width allowed for a light grows down the tree. For h = 270 and t = 0.5 the half-width is
    // 64.8, and the factor 0.8 below keeps the light within 51.84 of the trunk.
    const double y = base - h + h * t, half = h * (0.05 + 0.38 * t);
    const double x = cx + rng.Range(-half, half) * 0.8;
    radial_source(cr, x, y, 0.5, 7, {{0, colours[i % 4], 0.9}, {1, colours[i % 4], 0}});
    cairo_arc(cr, x, y, 7, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, x, y, 2.4, 0, 2 * kPi);
    set_colour(cr, lighter(colours[i % 4], 0.5));
    cairo_fill(cr);
  }
  gold_star(cr, cx, base - h - 4, h * 0.08, true);
}

// The second and third colours are 2 and 3 places on from the first, wrapping at 5, so the boxes
// differ: starting at 4 gives 4, 1 and 2. The small third box is painted last, over the other two.
void gift_pile(cairo_t* cr, SeededRandom& rng, double cx, double base, double size) {
  const Rgb boxes[] = {pal::cranberry, pal::leaf, hex(0x2F6FB0), pal::gold, pal::berry};
  const int first = rng.Int(0, 4);
  gift_box(cr, cx - size * 0.3, base - size * 0.32, size * 0.6, size * 0.62, boxes[first], pal::gold_light);
  gift_box(cr, cx + size * 0.32, base - size * 0.24, size * 0.46, size * 0.46, boxes[(first + 2) % 5], pal::snow);
  gift_box(cr, cx - size * 0.2, base - size * 0.82, size * 0.38, size * 0.38, boxes[(first + 3) % 5], pal::cranberry);
}

void frozen_pond(cairo_t* cr, double cx, double cy, double rx, double ry, const Mood& mood) {
  // Passes the mood's three sky colours on, so the ice is painted to suit the hour.
  const Sky look{mood.sky_top, mood.sky_middle, mood.sky_horizon};
  frozen_lake(cr, cx, cy, rx, ry, look);
}

void snowfall(cairo_t* cr, SeededRandom& rng, int count) {
  for (int i = 0; i < count; ++i) {
    // The product of two random factors favours small flakes, from 0.35 to 2.4 pixels in radius.
    const double r = rng.Range(0.7, 2.4) * rng.Range(0.5, 1.0);
    cairo_arc(cr, rng.Range(0, kSide), rng.Range(0, kSide), r, 0, 2 * kPi);
    set_colour(cr, pal::snow, rng.Range(0.4, 0.85));
    cairo_fill(cr);
  }
}
