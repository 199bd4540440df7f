// The mini-games' pictures: the hanging pocket watch and its hand, the pairs cards and their
// back, the match-3 sweets and the board's frame.
#include <cmath>
#include <string>
#include <tuple>

#include "draw.h"
#include "job_list.h"

namespace {

// The watch hangs on a ribbon from the top edge; its dial's centre lies 75 px below the
// picture's centre, where the game pins the hand.
constexpr int kWatchW = 170, kWatchH = 330;
// Comes to a centre of (85, 240). With a radius of 74 the case leaves 11 px at either side and 16
// below, room for its shadow.
constexpr double kDialX = kWatchW / 2.0, kDialY = kWatchH / 2.0 + 75, kDialR = 74;

// Built from the back forward: ribbon, holly, ring and crown, then the shadow and the case over
// their lower ends, and the face and marks on top.
void watch(Output& out) {
  Canvas pic(kWatchW, kWatchH);
  cairo_t* cr = pic.cr();
  // Ribbon down to the crown.
  linear_source(cr, kDialX - 9, 0, kDialX + 9, 0, {{0, pal::wine}, {0.5, pal::berry}, {1, pal::wine}});
  // Ends at y = 240 - 74 - 18 = 148, inside the ring drawn next, whose centre is at 154.
  cairo_rectangle(cr, kDialX - 9, 0, 18, kDialY - kDialR - 18);
  cairo_fill(cr);
  holly_sprig(cr, kDialX, kDialY - kDialR - 34, 30, 0);
  // Crown and bow ring.
  cairo_arc(cr, kDialX, kDialY - kDialR - 12, 11, 0, 2 * kPi);
  cairo_set_line_width(cr, 5);
  set_colour(cr, pal::gold_dark);
  cairo_stroke(cr);
  // Spans y 158 to 170 while the case starts at 166, so the case covers the crown's lowest 4 px
  // and the two join without a gap.
  rounded_rect(cr, kDialX - 10, kDialY - kDialR - 8, 20, 12, 3);
  linear_source(cr, 0, kDialY - kDialR - 8, 0, kDialY - kDialR + 4, {{0, pal::gold_light}, {1, pal::gold_dark}});
  cairo_fill(cr);
  // Has to come before the case, or it would darken the gold instead of the ribbon and crown
  // behind it.
  soft_shadow(
      pic, [](cairo_t* c) { cairo_arc(c, kDialX, kDialY, kDialR, 0, 2 * kPi); }, 0, 4, 6, 0.45);
  // Gold case, cream face.
  cairo_arc(cr, kDialX, kDialY, kDialR, 0, 2 * kPi);
  // The bright centre is moved up and to the left of the dial's, which makes the case look lit
  // from there.
  radial_source(cr, kDialX - 25, kDialY - 25, 5, kDialR * 1.2,
                {{0, pal::gold_light}, {0.6, pal::gold}, {1, pal::gold_dark}});
  cairo_fill(cr);
  // 9 px smaller than the case, and that difference is the gold rim left showing.
  cairo_arc(cr, kDialX, kDialY, kDialR - 9, 0, 2 * kPi);
  radial_source(cr, kDialX, kDialY - 20, 4, kDialR, {{0, pal::ivory}, {1, pal::cream}});
  cairo_fill(cr);
  // Sixty marks, every fifth bold.
  for (int i = 0; i < 60; ++i) {
    // Angle 0 points right in cairo, so 90 degrees are taken off to put mark 0 at twelve o'clock;
    // mark 15 then falls at 0 degrees, three o'clock.
    const double a = deg(i * 6.0 - 90);
    const bool bold = i % 5 == 0;
    // Bold marks run from 52 to 62 px from the centre and thin ones from 58 to 62, all ending 3 px
    // inside the face's edge at 65.
    const double r0 = kDialR - (bold ? 22 : 16), r1 = kDialR - 12;
    cairo_move_to(cr, kDialX + r0 * std::cos(a), kDialY + r0 * std::sin(a));
    cairo_line_to(cr, kDialX + r1 * std::cos(a), kDialY + r1 * std::sin(a));
    cairo_set_line_width(cr, bold ? 3 : 1.2);
    set_colour(cr, bold ? pal::cranberry : pal::cocoa);
    cairo_stroke(cr);
  }
  snowflake(cr, kDialX, kDialY + 24, 10, 1.5, 1, pal::ice);
  out.png(pic, "graphics/minigames/watch.png");
}

// The hand points up from the picture's centre, the pivot the game turns it about.
void watch_hand(Output& out) {
  // Both sides are even, so the pivot (12, 62) is the exact centre. A change of size must keep it
  // there, or the hand would wobble as it turns.
  Canvas pic(24, 124);
  cairo_t* cr = pic.cr();
  const double cx = 12, cy = 62;
  // The tip is 54 px from the pivot: past the inner end of the bold marks at 52, short of the thin
  // ones at 58.
  cairo_move_to(cr, cx, cy - 54);
  cairo_line_to(cr, cx + 4.5, cy - 8);
  cairo_line_to(cr, cx + 2.5, cy + 14);
  cairo_line_to(cr, cx - 2.5, cy + 14);
  cairo_line_to(cr, cx - 4.5, cy - 8);
  cairo_close_path(cr);
  set_colour(cr, pal::snow);
  // Keeps the outline for the thin dark edge stroked next.
  cairo_fill_preserve(cr);
  set_colour(cr, pal::ink, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 6, 0, 2 * kPi);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
  out.png(pic, "graphics/minigames/watchhands.png");
}

// Shared by the faces and the back, so a card keeps its size when it is turned over.
constexpr int kCardW = 90, kCardH = 140;

// Fills the card, so it must be drawn before any picture on it. The 3 px edge is centred 2 px in
// and covers 0.5 to 3.5, so the picture's border does not cut it.
void card_frame(Canvas& pic, Rgb inside, Rgb edge) {
  cairo_t* cr = pic.cr();
  rounded_rect(cr, 2, 2, kCardW - 4, kCardH - 4, 9);
  set_colour(cr, inside);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  set_colour(cr, edge);
  cairo_stroke(cr);
  rounded_rect(cr, 8, 8, kCardW - 16, kCardH - 16, 6);
  cairo_set_line_width(cr, 1);
  set_colour(cr, edge, 0.6);
  cairo_stroke(cr);
}

// Local to these cards, with other parameters than the snowman that map_art.cpp calls.
void snowman(cairo_t* cr, double cx, double cy) {
  // Body first, then the head, which overlaps it by 5 px: the body's top is at cy + 2 and the
  // head's bottom at cy + 7.
  for (auto [dy, r] : {std::pair{22.0, 20.0}, std::pair{-8.0, 15.0}}) {
    cairo_arc(cr, cx, cy + dy, r, 0, 2 * kPi);
    radial_source(cr, cx - 5, cy + dy - 6, 2, r, {{0, pal::snow}, {1, pal::frost}});
    cairo_fill_preserve(cr);
    set_colour(cr, pal::ice);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  set_colour(cr, pal::ink);
  for (double ex : {-5.0, 5.0}) {
    cairo_arc(cr, cx + ex, cy - 11, 1.8, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_move_to(cr, cx, cy - 7);
  cairo_line_to(cr, cx + 11, cy - 5);
  cairo_line_to(cr, cx, cy - 4);
  set_colour(cr, pal::flame);
  cairo_fill(cr);
  // Drawn after both balls, so the scarf hides the seam where they meet.
  rounded_rect(cr, cx - 16, cy + 0, 32, 6, 3);
  set_colour(cr, pal::cranberry);
  cairo_fill(cr);
  // The hat's crown and brim overlap by 2 px and are filled as one path; both rectangles wind the
  // same way, so the overlap stays solid.
  cairo_rectangle(cr, cx - 10, cy - 38, 20, 16);
  cairo_rectangle(cr, cx - 15, cy - 24, 30, 4);
  set_colour(cr, pal::ink);
  cairo_fill(cr);
}

void tree(cairo_t* cr, double cx, double cy) {
  // Tiers are 26 px high but only 18 apart, so each covers the lowest 8 px of the one above. The
  // half widths are 14, 22 and 30, and the last tier ends at cy + 24, where the trunk begins.
  for (int i = 0; i < 3; ++i) {
    const double top = cy - 38 + i * 18, half = 14 + i * 8;
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx + half, top + 26);
    cairo_line_to(cr, cx - half, top + 26);
    cairo_close_path(cr);
    linear_source(cr, 0, top, 0, top + 26, {{0, pal::leaf}, {1, pal::evergreen}});
    cairo_fill(cr);
  }
  cairo_rectangle(cr, cx - 5, cy + 24, 10, 10);
  set_colour(cr, pal::wood);
  cairo_fill(cr);
  star_path(cr, cx, cy - 40, 9, 4);
  set_colour(cr, pal::gold);
  cairo_fill(cr);
  // Offsets from the tree's centre with a colour for each bauble.
  for (auto [bx, by, c] : {std::tuple{-8.0, -8.0, pal::berry}, std::tuple{9.0, 6.0, pal::gold_light},
                           std::tuple{-12.0, 16.0, pal::ice}, std::tuple{4.0, -18.0, pal::snow}}) {
    cairo_arc(cr, cx + bx, cy + by, 3, 0, 2 * kPi);
    set_colour(cr, c);
    cairo_fill(cr);
  }
}

void gift(cairo_t* cr, double cx, double cy) {
  rounded_rect(cr, cx - 24, cy - 14, 48, 40, 3);
  linear_source(cr, 0, cy - 14, 0, cy + 26, {{0, pal::berry}, {1, pal::wine}});
  cairo_fill(cr);
  rounded_rect(cr, cx - 27, cy - 24, 54, 12, 3);
  set_colour(cr, pal::cranberry);
  cairo_fill(cr);
  // Stays in force for the bow's loops as well, since filling clears the path but not the colour.
  set_colour(cr, pal::gold);
  cairo_rectangle(cr, cx - 4, cy - 24, 8, 50);
  cairo_fill(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, cx + side * 10, cy - 30);
    cairo_scale(cr, 11, 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Undone before the stroke on purpose: with the scale of 11 by 7 still set, the 4 px line
    // would be stretched by it too. The loops reach 1 px past the middle and so meet there.
    cairo_restore(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

void candy_cane(cairo_t* cr, double cx, double cy) {
  // Built twice, as the white stroke clears it. The hook's centre is 12 px left of the shaft and
  // its radius is 12, so it starts exactly at the shaft's top and goes over to the left.
  auto path = [&](cairo_t* c) {
    cairo_move_to(c, cx + 8, cy + 36);
    cairo_line_to(c, cx + 8, cy - 18);
    cairo_arc_negative(c, cx - 4, cy - 18, 12, 0, kPi);
  };
  path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 11);
  set_colour(cr, pal::snow);
  cairo_stroke(cr);
  path(cr);
  const double dashes[] = {7, 7};
  cairo_set_dash(cr, dashes, 2, 0);
  // The red dashes need flat ends. Round ones at width 11 would add 5.5 px at each end and close
  // the 7 px gaps where the white shows through.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  set_colour(cr, pal::cranberry);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void bell(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 24, cy + 18);
  // The two curves mirror each other about cx and meet at the top, cy - 28.
  cairo_curve_to(cr, cx - 18, cy + 10, cx - 18, cy - 28, cx, cy - 28);
  cairo_curve_to(cr, cx + 18, cy - 28, cx + 18, cy + 10, cx + 24, cy + 18);
  cairo_close_path(cr);
  linear_source(cr, cx - 20, 0, cx + 20, 0, {{0, pal::gold_dark}, {0.4, pal::gold_light}, {1, pal::gold}});
  cairo_fill(cr);
  cairo_arc(cr, cx, cy + 22, 6, 0, 2 * kPi);
  set_colour(cr, pal::gold_dark);
  cairo_fill(cr);
  holly_sprig(cr, cx, cy - 30, 26, 0);
}

void ornament(cairo_t* cr, double cx, double cy) {
  glossy_ball(cr, cx, cy + 6, 24, pal::ice);
  snowflake(cr, cx, cy + 6, 12, 1.6, 2, pal::snow);
  // The cap goes on last, over the ball and its snowflake.
  rounded_rect(cr, cx - 6, cy - 24, 12, 8, 2);
  set_colour(cr, pal::gold);
  cairo_fill(cr);
}

void pairs_card(Output& out, int n) {
  Canvas pic(kCardW, kCardH);
  card_frame(pic, pal::ivory, pal::gold);
  cairo_t* cr = pic.cr();
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  // add_minigame_art asks for 1 to 6, so the default is card 6; any other number would draw the
  // ornament too, under its own file name.
  switch (n) {
    case 1:
      snowman(cr, cx, cy);
      break;
    case 2:
      tree(cr, cx, cy);
      break;
    case 3:
      gift(cr, cx, cy);
      break;
    case 4:
      candy_cane(cr, cx, cy);
      break;
    case 5:
      bell(cr, cx, cy);
      break;
    default:
      ornament(cr, cx, cy);
      break;
  }
  out.png(pic, "graphics/minigames/match" + std::to_string(n) + ".png");
}

void pairs_back(Output& out) {
  Canvas pic(kCardW, kCardH);
  card_frame(pic, pal::cranberry, pal::gold_light);
  cairo_t* cr = pic.cr();
  // Flakes at x 27 and 63 and at y 26, 56, 86 and 116. The star is drawn after them, in the middle
  // of the card.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 2; ++col)
      snowflake(cr, 27 + col * 36 + (row % 2) * 0, 26 + row * 30, 9, 1.4, row % 3, pal::snow, 0.55);
  star_path(cr, kCardW / 2.0, kCardH / 2.0, 14, 6);
  set_colour(cr, pal::gold_light);
  cairo_fill(cr);
  out.png(pic, "graphics/minigames/matchBack.png");
}

constexpr int kSweet = 70;

void sweet(Output& out, int n) {
  Canvas pic(kSweet, kSweet);
  cairo_t* cr = pic.cr();
  const double c = kSweet / 2.0;
  // One round shadow serves every sweet, whatever its outline, and is laid down before the switch
  // so that the sweet covers it.
  soft_shadow(
      pic, [c](cairo_t* s) { cairo_arc(s, c, c + 3, 26, 0, 2 * kPi); }, 0, 2, 4, 0.35);
  switch (n) {
    case 1:  // peppermint swirl
      cairo_arc(cr, c, c, 27, 0, 2 * kPi);
      set_colour(cr, pal::snow);
      cairo_fill(cr);
      // Six red wedges of 30 degrees, one every 60, leave six white ones of the same size between
      // them. The arc joins itself to the centre point with a line, and closing the path makes the
      // other side.
      for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, 27, deg(i * 60.0), deg(i * 60.0 + 30));
        cairo_close_path(cr);
        set_colour(cr, pal::berry);
        cairo_fill(cr);
      }
      cairo_arc(cr, c, c, 27, 0, 2 * kPi);
      radial_source(cr, c - 9, c - 10, 2, 30, {{0, pal::snow, 0.6}, {1, pal::snow, 0}});
      cairo_fill(cr);
      break;
    case 2:  // green gumdrop
      cairo_move_to(cr, c - 26, c + 20);
      // The control points at c - 30 only pull the curve up; its top is at c - 17.5, from 2 x 2.5
      // for the ends and 2 x -11.25 for the controls.
      cairo_curve_to(cr, c - 26, c - 30, c + 26, c - 30, c + 26, c + 20);
      cairo_close_path(cr);
      radial_source(cr, c - 8, c - 12, 3, 36, {{0, lighter(pal::leaf, 0.5)}, {1, pal::pine}});
      cairo_fill(cr);
      for (auto [x, y] : {std::pair{-10.0, -4.0}, std::pair{8.0, 2.0}, std::pair{-2.0, 12.0}, std::pair{12.0, -10.0}}) {
        cairo_arc(cr, c + x, c + y, 2, 0, 2 * kPi);
        set_colour(cr, pal::snow, 0.8);
        cairo_fill(cr);
      }
      break;
    case 3:  // gold star biscuit
      star_path(cr, c, c + 2, 30, 14);
      radial_source(cr, c - 6, c - 6, 2, 32, {{0, pal::gold_light}, {1, pal::gold}});
      cairo_fill_preserve(cr);
      set_colour(cr, pal::gold_dark);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case 4:  // blue wrapped sweet
      for (double side : {-1.0, 1.0}) {
        // The twists start 14 px from the centre, under the oval drawn next, which is 19 px to
        // each side, so no gap shows. They end at 32, 3 px inside the picture.
        cairo_move_to(cr, c + side * 14, c);
        cairo_line_to(cr, c + side * 32, c - 14);
        cairo_line_to(cr, c + side * 32, c + 14);
        cairo_close_path(cr);
        set_colour(cr, lighter(pal::ice, 0.2));
        cairo_fill(cr);
      }
      cairo_save(cr);
      cairo_translate(cr, c, c);
      cairo_scale(cr, 19, 15);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      // Must come before the gradient is set, or the shading would be scaled by 19 and 15 along
      // with the oval.
      cairo_restore(cr);
      radial_source(cr, c - 6, c - 6, 2, 22, {{0, hex(0x9BD0FF)}, {1, hex(0x2A5DB0)}});
      cairo_fill(cr);
      break;
    case 5:  // pink heart
      cairo_move_to(cr, c, c + 26);
      // Runs up the left side to the notch at c - 12; the next curve mirrors it back down to the
      // starting point.
      cairo_curve_to(cr, c - 36, c + 2, c - 22, c - 30, c, c - 12);
      cairo_curve_to(cr, c + 22, c - 30, c + 36, c + 2, c, c + 26);
      radial_source(cr, c - 8, c - 10, 2, 34, {{0, hex(0xFFC2D1)}, {1, hex(0xD6336C)}});
      cairo_fill(cr);
      break;
    default:  // gingerbread round with icing
      cairo_arc(cr, c, c, 27, 0, 2 * kPi);
      radial_source(cr, c - 6, c - 6, 2, 30, {{0, lighter(pal::ginger, 0.2)}, {1, pal::cocoa}});
      cairo_fill(cr);
      cairo_arc(cr, c, c, 20, 0, 2 * kPi);
      set_colour(cr, pal::snow);
      cairo_set_line_width(cr, 2.5);
      // An initialised variable without braces of its own: this branch has to stay last, as C++
      // does not let a later case label jump past it.
      const double dashes[] = {5, 4};
      cairo_set_dash(cr, dashes, 2, 0);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
      cairo_arc(cr, c, c, 5, 0, 2 * kPi);
      set_colour(cr, pal::berry);
      cairo_fill(cr);
      break;
  }
  out.png(pic, "graphics/minigames/m3_" + std::to_string(n) + ".png");
}

// The board's frame: 14 px of wood-and-gold around the 400 x 400 grid, open in the middle.
void board_border(Output& out) {
  // The 400 px grid and 14 px on each side.
  constexpr int kSide = 428;
  Canvas pic(kSide, kSide);
  cairo_t* cr = pic.cr();
  // Makes the inner rectangle a hole whichever way the two shapes wind; with cairo's default rule
  // the grid could be filled over.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  rounded_rect(cr, 0, 0, kSide, kSide, 12);
  cairo_rectangle(cr, 14, 14, 400, 400);
  linear_source(cr, 0, 0, kSide, kSide, {{0, pal::gold_light}, {0.5, pal::gold}, {1, pal::gold_dark}});
  cairo_fill(cr);
  // Centred 13 px in, the 2 px line covers 12 to 14 and so stops right at the opening without
  // touching the grid.
  cairo_rectangle(cr, 13, 13, 402, 402);
  set_colour(cr, pal::gold_dark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // 7 px from both edges is the middle of the 14 px frame at each corner.
  for (auto [x, y] :
       {std::pair{7, 7}, std::pair{kSide - 7, 7}, std::pair{7, kSide - 7}, std::pair{kSide - 7, kSide - 7}})
    sparkle(cr, x, y, 7, pal::snow);
  out.png(pic, "graphics/minigames/match3border.png");
}

}  // namespace

// Only queues the pictures; they are drawn when main runs the jobs. The name is what main prints
// if a job fails, while the file path is set by the drawing function.
void add_minigame_art(JobList& jobs) {
  jobs.push_back({"watch", watch});
  jobs.push_back({"watchhands", watch_hand});
  jobs.push_back({"matchBack", pairs_back});
  // The range matches the two switches, whose default stands for 6. Both jobs copy n, since they
  // run after the loop is over.
  for (int n = 1; n <= 6; ++n) {
    jobs.push_back({"match" + std::to_string(n), [n](Output& out) { pairs_card(out, n); }});
    jobs.push_back({"m3_" + std::to_string(n), [n](Output& out) { sweet(out, n); }});
  }
  jobs.push_back({"match3border", board_border});
}
