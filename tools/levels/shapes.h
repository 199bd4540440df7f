#pragma once
// The shape families. Each offers every variant of its own near the requested card count,
// laid out around (0, 0); the generator places, measures and chooses among them.
#include <vector>

#include "layout.h"
#include "shape_request.h"

namespace shapes {

// Brick-lattice families (shapes_lattice.cpp).
std::vector<Layout> Peaks(const ShapeRequest& request);
std::vector<Layout> Pyramid(const ShapeRequest& request);
std::vector<Layout> Diamond(const ShapeRequest& request);
std::vector<Layout> Wall(const ShapeRequest& request);
std::vector<Layout> Terrace(const ShapeRequest& request);
// Holiday figures on the lattice (shapes_figures.cpp).
std::vector<Layout> Tree(const ShapeRequest& request);
std::vector<Layout> Bell(const ShapeRequest& request);
std::vector<Layout> Snowman(const ShapeRequest& request);
// Cards along curves (shapes_curves.cpp).
std::vector<Layout> Arch(const ShapeRequest& request);
std::vector<Layout> Wreath(const ShapeRequest& request);
std::vector<Layout> Spiral(const ShapeRequest& request);
// Arms out of a centre, and hanging columns (shapes_radial.cpp).
std::vector<Layout> Star(const ShapeRequest& request);
std::vector<Layout> Snowflake(const ShapeRequest& request);
std::vector<Layout> Icicles(const ShapeRequest& request);

// The classic 28-card tri-peaks table and the five-peak fallback table, placed on the table.
Layout ThreePeaks();
Layout FivePeaks();

}  // namespace shapes
