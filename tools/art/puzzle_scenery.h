#pragma once
// The pieces the holiday puzzle's pictures are built from, drawn on a 472 x 472 square. Every
// piece has a clear up and down (ground below, things hanging from above, light from the sky)
// so that a square of the finished picture turned a quarter looks wrong.
#include <cairo.h>

#include <vector>

#include "common/seeded_random.h"
#include "palette.h"

constexpr int kPuzzleSide = 472;

enum class Hour { Night, Dusk, Dawn, Day };

// The colours of one time of day.
struct Mood {
  Hour hour;
  Rgb sky_top, sky_middle, sky_horizon;
  Rgb far_hills, snow_top, snow_bottom, trees;
  bool windows_lit;
};
Mood mood_of(Hour hour);

// A line across the picture's width, one height every few pixels.
struct Skyline {
  std::vector<double> y;
  double at(double x) const;
};
Skyline soft_hills(SeededRandom& rng, double base, double amplitude);
Skyline peaks(SeededRandom& rng, double base, double amplitude);

void sky(cairo_t* cr, const Mood& mood);
void night_stars(cairo_t* cr, SeededRandom& rng, double max_y, int count);
// A low sun (dawn, dusk) or a high one with short rays.
void sun(cairo_t* cr, double x, double y, double r, Rgb colour);
void crescent_moon(cairo_t* cr, double x, double y, double r);
// Flat-bottomed clouds lit from above.
void cloud(cairo_t* cr, double x, double y, double w, Rgb colour);
void far_range(cairo_t* cr, const Skyline& line, Rgb colour, bool snowcaps);
void tree_line(cairo_t* cr, SeededRandom& rng, const Skyline& line, double height, Rgb colour);
// The snow field below the line, with drifts whose shadows fall underneath.
void snow_field(cairo_t* cr, SeededRandom& rng, const Skyline& line, const Mood& mood);

// Top trims, hanging from the picture's top edge.
void light_garland(cairo_t* cr, SeededRandom& rng);
void icicle_eave(cairo_t* cr, SeededRandom& rng);
void hanging_baubles(cairo_t* cr, SeededRandom& rng);

// Things standing on the ground at `base`.
void chapel(cairo_t* cr, double cx, double base, double h, bool lit);
void town_row(cairo_t* cr, SeededRandom& rng, double x0, double x1, double base, const Mood& mood);
void lamp_post(cairo_t* cr, double x, double base, double h);
void sleigh(cairo_t* cr, double x, double base, double w);
void fence(cairo_t* cr, const Skyline& ground, double x0, double x1, double lift);
void decorated_tree(cairo_t* cr, SeededRandom& rng, double cx, double base, double h);
void gift_pile(cairo_t* cr, SeededRandom& rng, double cx, double base, double size);
void frozen_pond(cairo_t* cr, double cx, double cy, double rx, double ry, const Mood& mood);
void snowfall(cairo_t* cr, SeededRandom& rng, int count);
