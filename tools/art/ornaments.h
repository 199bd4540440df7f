#pragma once
#include <cairo.h>

#include "palette.h"

// Holiday figures drawn at any size; cards, icons and scenes all reuse them.
void pine_tree(cairo_t* cr, double cx, double base, double height, Rgb colour, double snow);
void gingerbread_man(cairo_t* cr, double cx, double cy, double height);
void snowman(cairo_t* cr, double cx, double base, double height, bool hat);
void gift_box(cairo_t* cr, double cx, double cy, double w, double h, Rgb box, Rgb ribbon);
void bow(cairo_t* cr, double cx, double cy, double size, Rgb ribbon);
void bauble(cairo_t* cr, double cx, double cy, double r, Rgb colour);
void candy_cane(cairo_t* cr, double x, double y, double height, double angle, double width);
// A bevelled five-pointed star, lit or dark.
void gold_star(cairo_t* cr, double cx, double cy, double r, bool lit);
// A gold coin seen at an angle: squash 1 is face on.
void coin(cairo_t* cr, double cx, double cy, double r, double squash);
void candle(cairo_t* cr, double cx, double base, double height, Rgb wax);
void flame(cairo_t* cr, double cx, double base, double height);
// A cook's tall white hat; `band` tints the ribbon round its brim.
void chef_hat(cairo_t* cr, double cx, double base, double w, double h, Rgb band);
// A steel padlock with gold bands; `open` swings the shackle aside.
void padlock(cairo_t* cr, double cx, double cy, double size, bool open);
// A green tick with a snow-white outline through three points (start, elbow, tip).
void green_tick(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double width,
                double lighten);
