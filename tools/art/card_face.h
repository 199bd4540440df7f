#pragma once
#include "canvas.h"
#include "palette.h"

// Every card-shaped picture (faces, backs, specials, unblockers) shares this outline.
constexpr int kCardW = 96;
constexpr int kCardH = 137;
constexpr double kCardRadius = 7.0;

// Adds the card outline, `inset` pixels inside the 96 × 137 picture at (x, y).
void card_outline(cairo_t* cr, double x, double y, double inset);
// Fills a blank card: a vertical face gradient and a thin darker rim.
void card_blank(Canvas& card, Rgb top, Rgb bottom, Rgb rim);
// Ivory playing-card face with a faint paper glow, the base of faces and light special cards.
void ivory_face(Canvas& card);
// A gold hairline frame `inset` pixels in from the edge.
void card_frame_line(cairo_t* cr, double inset, double width, Rgb colour, double alpha = 1.0);
