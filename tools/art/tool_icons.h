#pragma once
#include <cairo.h>

// The five pointer items that clear blockers, each drawn to fit a size × size box.
enum class Tool { Shovel = 1, Candle, Key, Spatula, Scissors };

void tool_icon(cairo_t* cr, Tool tool, double cx, double cy, double size);
