/*
 * Declares painters to be called from back to front, walls and floor before fittings and the
 * things on them, since each covers what is already there. Walls and floor span the full scene
 * width, while rows and counters run between x0 and x1.
 */
#pragma once
#include "canvas.h"
#include "common/seeded_random.h"
#include "palette.h"

// Pieces of the indoor table backgrounds (kitchen, hearth, bakery, parlour, workshop).
void striped_wall(cairo_t* cr, double y0, double y1, Rgb a, Rgb b, double stripe);
void tiled_wall(cairo_t* cr, double y0, double y1, Rgb tile, Rgb grout, double size);
void plank_wall(cairo_t* cr, double y0, double y1, Rgb wood, double plank);
void wainscot(cairo_t* cr, double y0, double y1, Rgb colour);
void wooden_floor(cairo_t* cr, double y0, Rgb wood);
// Functions taking an rng advance the caller's generator, so adding or reordering such calls
// changes what later ones draw; fireplace and wreath seed their own.
void night_window(cairo_t* cr, SeededRandom& rng, double x, double y, double w, double h, Rgb frame);
void shelf(cairo_t* cr, double x, double y, double w, Rgb wood);
void jars(cairo_t* cr, SeededRandom& rng, double x0, double x1, double y);
void loaves(cairo_t* cr, SeededRandom& rng, double x0, double x1, double y);
void gifts_row(cairo_t* cr, SeededRandom& rng, double x0, double x1, double y, double scale);
void toys_row(cairo_t* cr, SeededRandom& rng, double x0, double x1, double y);
void fireplace(cairo_t* cr, double cx, double base, double w, double h);
void christmas_tree(cairo_t* cr, SeededRandom& rng, double cx, double base, double h);
void light_garland(cairo_t* cr, SeededRandom& rng, double x0, double x1, double y, double sag);
void hanging_lamp(cairo_t* cr, double x, double y, double drop);
void counter(cairo_t* cr, double x0, double x1, double top, double bottom, Rgb wood, Rgb worktop);
void hanging_pots(cairo_t* cr, double x0, double x1, double y);
void wreath(cairo_t* cr, double cx, double cy, double r);
