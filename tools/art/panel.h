#pragma once
#include "canvas.h"
#include "palette.h"

// The rounded panel look shared by dialogs, tooltips and HUD plaques.
struct PanelStyle {
  Rgb top = hex(0x24365F);
  Rgb bottom = pal::night;
  Rgb rim = pal::gold;
  double radius = 18;
  double rim_width = 3;
  double alpha = 1.0;
  double shadow = 0.5;    // drop-shadow strength, 0 for none
  bool snow_cap = false;  // snow lying along the top edge
  bool holly = false;     // holly sprigs on the upper corners
  bool flakes = false;    // a faint scatter of snowflakes over the body
};

// Paints a panel filling the canvas less `margin` on every side (room for the shadow).
void paint_panel(Canvas& canvas, double margin, const PanelStyle& style);
// The same inside an explicit rectangle.
void paint_panel_rect(Canvas& canvas, double x, double y, double w, double h, const PanelStyle& style);
