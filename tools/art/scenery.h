#pragma once
#include <vector>

#include "canvas.h"
#include "common/seeded_random.h"
#include "palette.h"

// Pieces of the table backgrounds, all drawn on a 1366 × 768 picture.
constexpr int kSceneW = 1366;
constexpr int kSceneH = 768;

// A horizon line sampled every few pixels across the whole width.
struct Ridge {
  std::vector<double> y;  // one height per kRidgeStep pixels
  double at(double x) const;
};
Ridge rolling_ridge(SeededRandom& rng, double base, double amplitude, double roughness);
Ridge jagged_ridge(SeededRandom& rng, double base, double amplitude);

struct Sky {
  Rgb top, middle, horizon;
};
void paint_sky(cairo_t* cr, const Sky& sky, double horizon_y);
void star_field(cairo_t* cr, SeededRandom& rng, double max_y, int count);
void moon(cairo_t* cr, double x, double y, double r);
void aurora(cairo_t* cr, SeededRandom& rng, double y, Rgb colour);
void mountains(cairo_t* cr, const Ridge& ridge, Rgb colour, double snow_line);
void snow_hill(cairo_t* cr, const Ridge& ridge, Rgb top, Rgb bottom);
void forest(cairo_t* cr, SeededRandom& rng, const Ridge& ridge, double x0, double x1, double tree_h, Rgb colour,
            double gap);
void house(cairo_t* cr, SeededRandom& rng, double x, double base, double w, double h, Rgb wall);
void frozen_lake(cairo_t* cr, double cx, double cy, double rx, double ry, const Sky& sky);
void falling_snow(cairo_t* cr, SeededRandom& rng, int count, double max_r);
// Softens and darkens the middle of the picture where the cards lie, and shades the corners.
void calm_centre(Canvas& scene, double strength);
