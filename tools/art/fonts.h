#pragma once
#include <cairo.h>

// The game's round main face, the festive script for titles, and a plain face for small labels.
enum class Font { Main, Festive, Label };

// Loads the three faces once, before any drawing thread starts; a missing file falls back to DejaVu.
// They live until the program ends (cairo's caches keep using them).
void load_fonts();
cairo_font_face_t* font_face(Font font);
