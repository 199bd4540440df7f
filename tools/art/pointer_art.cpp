// The drawn mouse pointers: arrows in four holiday looks, each with a little animation.
#include "pointer_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "draw.h"
#include "job_list.h"

namespace {

// Lays the outline in a unit square and leaves it unpainted, so the caller's scale sets its size.
// A plain fill or stroke uses the path up, which is why the frame code calls this again before
// painting the outline anew.
void arrow_path(cairo_t* cr) {
  cairo_move_to(cr, 0.06, 0.05);
  cairo_line_to(cr, 0.06, 0.78);
  cairo_line_to(cr, 0.25, 0.61);
  cairo_line_to(cr, 0.38, 0.9);
  cairo_line_to(cr, 0.5, 0.85);
  cairo_line_to(cr, 0.38, 0.56);
  cairo_line_to(cr, 0.62, 0.56);
  cairo_close_path(cr);
}

}  // namespace

int pointer_frames(int set) { return set == 2 ? 3 : 8; }

void draw_pointer_frame(cairo_t* cr, int set, int frame, double x, double y, double size) {
  // Runs from 0 towards 1 without reaching it, so the last frame leads back into the first: with 8
  // frames, frame 7 gives 0.875.
  const double phase = double(frame) / pointer_frames(set);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size, size);
  // shadow
  cairo_save(cr);
  cairo_translate(cr, 0.05, 0.06);
  arrow_path(cr);
  set_colour(cr, pal::ink, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  Rgb rim = pal::cranberry;
  switch (set) {
    case 2:
      arrow_path(cr);
      // The bright stop slides down the arrow with the frame: phases 0, 1/3 and 2/3 put it at
      // 0.15, 0.48 and 0.82. The clamp keeps it between the two end stops.
      linear_source(cr, 0, 0, 0.6, 0.9,
                    {{0, pal::gold_light}, {std::clamp(phase + 0.15, 0.0, 1.0), pal::snow}, {1, pal::gold_dark}});
      rim = pal::wine;
      cairo_fill(cr);
      break;
    case 3: {
      arrow_path(cr);
      set_colour(cr, pal::snow);
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip(cr);
      // Stripes are 0.24 apart, and the phase shifts them by up to one such step, so the pattern
      // closes on itself when the loop restarts.
      for (double d = -1.2 + phase * 0.24; d < 1.2; d += 0.24) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + 0.1, 0);
        cairo_line_to(cr, d + 0.1 - 0.8, 1);
        cairo_line_to(cr, d - 0.8, 1);
        cairo_close_path(cr);
      }
      set_colour(cr, pal::berry);
      cairo_fill(cr);
      cairo_restore(cr);
      rim = pal::wine;
      break;
    }
    case 4:
      arrow_path(cr);
      linear_source(cr, 0, 0, 0.6, 0.9, {{0, pal::leaf}, {1, pal::evergreen}});
      rim = pal::snow;
      cairo_fill(cr);
      break;
    default:
      arrow_path(cr);
      linear_source(cr, 0, 0, 0, 0.9, {{0, pal::snow}, {1, pal::frost}});
      cairo_fill(cr);
      break;
  }
  // The rim goes on after the body, and outside the stripe clip, so its whole width shows. At size
  // 32 the 0.06 line is about 1.9 pixels wide.
  arrow_path(cr);
  set_colour(cr, rim);
  cairo_set_line_width(cr, 0.06);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // A little light that moves round the pointer from frame to frame.
  if (set == 1) {
    const double a = 2 * kPi * phase;
    sparkle(cr, 0.62 + 0.2 * std::cos(a), 0.3 + 0.2 * std::sin(a), 0.16, pal::gold_light);
  } else if (set == 4) {
    cairo_save(cr);
    cairo_translate(cr, 0.7, 0.24);
    // One loop turns the flake through sixty degrees, which brings a six-armed shape back onto
    // itself.
    cairo_rotate(cr, phase * kPi / 3);
    snowflake(cr, 0, 0, 0.18, 0.045, 0, pal::snow);
    cairo_restore(cr);
  } else if (set == 3) {
    // The radius swings between 0.08 and 0.20, starting at 0.14.
    sparkle(cr, 0.66, 0.2, 0.08 + 0.06 * std::sin(2 * kPi * phase) + 0.06, pal::snow);
  }
  cairo_restore(cr);
}

namespace {

void pointer_strip(Output& out, int set) {
  const int frames = pointer_frames(set);
  Canvas strip(32 * frames, 32);
  for (int f = 0; f < frames; ++f) draw_pointer_frame(strip.cr(), set, f, 32.0 * f, 0, 32);
  // Set 1 has no number in its file name, though its job is still called pointer1.
  out.png(strip, "graphics/gui/pointer" + std::string(set == 1 ? "" : std::to_string(set)) + ".png");
}

}  // namespace

void add_pointer_art(JobList& jobs) {
  for (int set = 1; set <= 4; ++set)
    jobs.push_back({"pointer" + std::to_string(set), [set](Output& out) { pointer_strip(out, set); }});
}
