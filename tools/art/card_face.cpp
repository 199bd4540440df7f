/*
 * Builds the shared card shape in layers: an outline path that is filled as a blank card, overlaid
 * with a glow for ivory faces, or stroked as a frame line.
 */
#include "card_face.h"

#include "draw.h"

void card_outline(cairo_t* cr, double x, double y, double inset) {
  // The corners tighten with the inset: 5 pixels in, the radius is 7 - 3 = 4.
  rounded_rect(cr, x + inset, y + inset, kCardW - 2 * inset, kCardH - 2 * inset, kCardRadius - inset * 0.6);
}

void card_blank(Canvas& card, Rgb top, Rgb bottom, Rgb rim) {
  cairo_t* cr = card.cr();
  // Half a pixel in, the one pixel rim stays wholly inside the picture.
  card_outline(cr, 0, 0, 0.5);
  linear_source(cr, 0, 0, 0, kCardH, {{0, top}, {1, bottom}});
  cairo_fill_preserve(cr);
  set_colour(cr, rim);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void ivory_face(Canvas& card) {
  card_blank(card, pal::ivory, mix(pal::ivory, pal::cream, 0.8), darker(pal::cream, 0.45));
  cairo_t* cr = card.cr();
  cairo_save(cr);
  card_outline(cr, 0, 0, 1);
  cairo_clip(cr);
  radial_source(cr, kCardW * 0.4, kCardH * 0.35, 10, kCardH * 0.8, {{0, pal::snow, 0.5}, {1, pal::cream, 0}});
  cairo_paint(cr);
  cairo_restore(cr);
}

void card_frame_line(cairo_t* cr, double inset, double width, Rgb colour, double alpha) {
  card_outline(cr, 0, 0, inset);
  set_colour(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}
