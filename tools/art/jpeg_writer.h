#pragma once
#include <cairo.h>

#include <string>

// Writes an opaque cairo picture as a baseline JPEG (no timestamps, no extra markers).
void write_jpeg(cairo_surface_t* surface, const std::string& path, int quality);
