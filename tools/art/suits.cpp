/*
 * Draws the card suits as cairo outlines and as shaded pips. The outlines are written in a unit
 * space running roughly from -1 to 1, which suit_path moves and scales to the requested spot.
 * suit_path only adds to the current path, leaving colour and fill rule to its caller. suit_pip is
 * such a caller: it traces the outline once to fill it and again to clip a highlight to it.
 */
#include "suits.h"

#include "draw.h"

bool is_red(Suit suit) { return suit == Suit::Diamonds || suit == Suit::Hearts; }

std::string suit_name(Suit suit) {
  switch (suit) {
    case Suit::Clubs:
      return "clubs";
    case Suit::Diamonds:
      return "diamonds";
    case Suit::Hearts:
      return "hearts";
    case Suit::Spades:
      return "spades";
  }
  return "";
}

namespace {

// Runs clockwise, as cairo_arc does, so that where the stem overlaps the club's circles the
// winding counts add up instead of cancelling into a hole.
void stem(cairo_t* cr, double top) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0.09, top);
  cairo_curve_to(cr, 0.12, 0.62, 0.22, 0.88, 0.46, 1.0);
  cairo_line_to(cr, -0.46, 1.0);
  cairo_curve_to(cr, -0.22, 0.88, -0.12, 0.62, -0.09, top);
  cairo_close_path(cr);
}

}  // namespace

void suit_path(cairo_t* cr, Suit suit, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The shapes are two units tall, hence the half: size 40 scales by 20, and the diamond's -1 to 1
  // covers 40 pixels.
  cairo_scale(cr, size / 2, size / 2);
  switch (suit) {
    case Suit::Hearts:
      cairo_move_to(cr, 0, -0.5);
      cairo_curve_to(cr, -0.05, -1.02, -1.0, -1.08, -0.98, -0.32);
      cairo_curve_to(cr, -0.96, 0.22, -0.32, 0.5, 0, 0.98);
      cairo_curve_to(cr, 0.32, 0.5, 0.96, 0.22, 0.98, -0.32);
      cairo_curve_to(cr, 1.0, -1.08, 0.05, -1.02, 0, -0.5);
      cairo_close_path(cr);
      break;
    case Suit::Diamonds:
      cairo_move_to(cr, 0, -1);
      cairo_curve_to(cr, 0.22, -0.6, 0.48, -0.3, 0.76, 0);
      cairo_curve_to(cr, 0.48, 0.3, 0.22, 0.6, 0, 1);
      cairo_curve_to(cr, -0.22, 0.6, -0.48, 0.3, -0.76, 0);
      cairo_curve_to(cr, -0.48, -0.3, -0.22, -0.6, 0, -1);
      cairo_close_path(cr);
      break;
    case Suit::Spades:
      cairo_move_to(cr, 0, -1);
      cairo_curve_to(cr, 0.3, -0.58, 0.98, -0.3, 0.96, 0.2);
      cairo_curve_to(cr, 0.95, 0.72, 0.32, 0.8, 0.07, 0.36);
      cairo_curve_to(cr, 0.12, 0.68, 0.22, 0.88, 0.46, 1.0);
      cairo_line_to(cr, -0.46, 1.0);
      cairo_curve_to(cr, -0.22, 0.88, -0.12, 0.68, -0.07, 0.36);
      cairo_curve_to(cr, -0.32, 0.8, -0.95, 0.72, -0.96, 0.2);
      cairo_curve_to(cr, -0.98, -0.3, -0.3, -0.58, 0, -1);
      cairo_close_path(cr);
      break;
    case Suit::Clubs:
      // Without a new sub-path, cairo_arc would join each circle to the previous point with a
      // straight line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, -0.5, 0.45, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_arc(cr, -0.5, 0.18, 0.45, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0.5, 0.18, 0.45, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0.02, 0.3, 0, 2 * kPi);
      stem(cr, 0.2);
      break;
  }
  // Undoes the transform but not the path, which cairo keeps outside the saved state.
  cairo_restore(cr);
}

void suit_pip(cairo_t* cr, Suit suit, double cx, double cy, double size, Rgb colour) {
  cairo_save(cr);
  // The club's parts overlap, and the even-odd rule would punch holes there.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  suit_path(cr, suit, cx, cy, size);
  linear_source(cr, cx, cy - size / 2, cx, cy + size / 2, {{0, lighter(colour, 0.18)}, {1, darker(colour, 0.22)}});
  cairo_fill(cr);
  // A faint highlight on the upper left keeps the pip from looking flat.
  cairo_save(cr);
  // cairo_fill has consumed the path, so the clip needs it traced again.
  suit_path(cr, suit, cx, cy, size);
  cairo_clip(cr);
  radial_source(cr, cx - size * 0.22, cy - size * 0.28, 0, size * 0.45, {{0, pal::snow, 0.35}, {1, pal::snow, 0}});
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_restore(cr);
}
