#pragma once
#include <cairo.h>

// The picture of store item n (1…25), drawn to fit a size × size box centred on (cx, cy).
void store_icon(cairo_t* cr, int item, double cx, double cy, double size);
