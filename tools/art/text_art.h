#pragma once
#include <string>

#include "canvas.h"
#include "fonts.h"
#include "palette.h"

// Adds the text's outline to the current path, its ink box centred on (cx, cy) and scaled to fit
// max_w × max_h; `squeeze` narrows the letters (for "10" in a card corner). Returns the font size.
double text_path_fit(cairo_t* cr, Font font, const std::string& text, double cx, double cy, double max_w, double max_h,
                     double squeeze = 1.0);

// Adds one line of text at a fixed size (shrunk only when wider than max_w), centred on (cx, cy)
// by its capital height, so captions with and without descenders sit alike.
void text_path_line(cairo_t* cr, Font font, const std::string& text, double cx, double cy, double size, double max_w);

// Festive lettering: soft shadow, a thick outline, a gradient fill and a glossy top.
struct TitleStyle {
  Rgb top = pal::gold_light;
  Rgb bottom = pal::gold;
  Rgb outline = pal::wine;
  double outline_width = 0.09;  // relative to the text height
  double shadow_alpha = 0.55;
  bool gloss = true;
  bool inner_line = true;  // a thin light line between outline and fill
};
void title_text(Canvas& canvas, const std::string& text, Font font, double cx, double cy, double max_w, double max_h,
                const TitleStyle& style);
