#pragma once
#include <cairo.h>

// The four drawn mouse pointers; each is a strip of square frames with the tip at the top left.
int pointer_frames(int set);
void draw_pointer_frame(cairo_t* cr, int set, int frame, double x, double y, double size);
