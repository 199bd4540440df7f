// Special cards (wild, pick, money, mini-games, unblockers), the chef-hat overlays, card glow and coins.
#include <cmath>
#include <string>

#include "card_face.h"
#include "common/seeded_random.h"
#include "draw.h"
#include "job_list.h"
#include "ornaments.h"
#include "suits.h"
#include "text_art.h"
#include "tool_icons.h"

namespace {

// Paints the special card faces, the chef-hat overlays with their particle, the card glow, the
// blank card and the coin strip. Most special faces follow one path: a shared frame goes down
// first, then a motif, then sparkles, and a caption last so that nothing covers it. The motif
// helpers draw into a cairo context round a given point and know nothing of the card, while the
// numbered painters choose motif, caption and file name from one index. Registration supplies
// those indexes, and their ranges must match the caption and colour arrays.
void special_frame(Canvas& card, Rgb top, Rgb bottom) {
  cairo_t* cr = card.cr();
  card_blank(card, top, bottom, darker(bottom, 0.45));
  cairo_save(cr);
  card_outline(cr, 0, 0, 1);
  // The clip holds the glow inside the rounded card, since cairo_paint would otherwise cover the
  // whole canvas, corners included.
  cairo_clip(cr);
  radial_source(cr, kCardW / 2.0, kCardH * 0.42, 8, kCardH * 0.7, {{0, pal::snow, 0.22}, {1, pal::snow, 0}});
  cairo_paint(cr);
  cairo_restore(cr);
  card_frame_line(cr, 3.5, 1.6, pal::gold);
  card_frame_line(cr, 6.2, 0.6, pal::gold_light, 0.7);
  // The corner stars, like many positions on these cards, are plain numbers and do not follow
  // kCardW or kCardH. Changing the card size means moving them by hand.
  for (auto [x, y] : {std::pair{11.0, 11.0}, {85.0, 11.0}, {11.0, 126.0}, {85.0, 126.0}}) {
    star_path(cr, x, y, 3.6, 1.5);
    set_colour(cr, pal::gold_light);
    cairo_fill(cr);
  }
}

// A ribbon banner with folded ends across the card, carrying a short caption.
void ribbon_label(Canvas& card, const std::string& text, double cy, Rgb ribbon, Rgb ink = pal::cream) {
  cairo_t* cr = card.cr();
  const double h = 17, x0 = 6, x1 = kCardW - 6;
  // Both tails come from one set of points, mirrored by s. On the left, where the edge is 6, the
  // tail runs from x 16 out to 3 and its notch cuts back to 7.
  for (double s : {-1.0, 1.0}) {
    const double edge = s < 0 ? x0 : x1;
    // The tails hang 4 lower than the band and reach under it, so they have to be painted before
    // it to look folded behind.
    cairo_move_to(cr, edge - s * 10, cy - h / 2 + 4);
    cairo_line_to(cr, edge + s * 3, cy - h / 2 + 4);
    cairo_line_to(cr, edge - s * 1, cy + 2);
    cairo_line_to(cr, edge + s * 3, cy + h / 2 + 4);
    cairo_line_to(cr, edge - s * 10, cy + h / 2 + 4);
    cairo_close_path(cr);
    set_colour(cr, darker(ribbon, 0.35));
    cairo_fill(cr);
  }
  soft_shadow(
      card, [&](cairo_t* c) { cairo_rectangle(c, x0 + 4, cy - h / 2, x1 - x0 - 8, h); }, 0, 1.5, 3, 0.4);
  cairo_rectangle(cr, x0 + 4, cy - h / 2, x1 - x0 - 8, h);
  linear_source(cr, 0, cy - h / 2, 0, cy + h / 2, {{0, lighter(ribbon, 0.2)}, {1, darker(ribbon, 0.15)}});
  cairo_fill(cr);
  // The text may be 10 narrower than the band, which leaves at least 5 free at each end. The call
  // only lays the path; the fill below paints it.
  text_path_line(cr, Font::Main, text, kCardW / 2.0, cy, 11.5, x1 - x0 - 18);
  set_colour(cr, ink);
  cairo_fill(cr);
}

void card_title(Canvas& card, const std::string& text, double cy, Rgb fill, Rgb outline) {
  TitleStyle style;
  style.top = lighter(fill, 0.3);
  style.bottom = fill;
  style.outline = outline;
  style.outline_width = 0.1;
  style.shadow_alpha = 0.4;
  // The caption is held to a box of 74 by 30 centred on cy, so cy is the middle of the lettering
  // and not its baseline.
  title_text(card, text, Font::Festive, kCardW / 2.0, cy, 74, 30, style);
}

void wild_card(Canvas& card) {
  cairo_t* cr = card.cr();
  ivory_face(card);
  card_frame_line(cr, 3.5, 1.6, pal::gold);
  // The token's label goes in the light top-left corner, so the picture starts lower down.
  cairo_arc(cr, 48, 68, 31, 0, 2 * kPi);
  radial_source(cr, 48, 68, 4, 31, {{0, pal::gold_light, 0.9}, {1, pal::gold, 0.0}});
  cairo_fill(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = deg(i * 30);
    cairo_move_to(cr, 48 + 12 * std::cos(a), 68 + 12 * std::sin(a));
    // Each ray is a thin triangle from radius 12 to 36, spread by 0.08 radians either side. The
    // fill closes the open side by itself.
    cairo_line_to(cr, 48 + 36 * std::cos(a + 0.08), 68 + 36 * std::sin(a + 0.08));
    cairo_line_to(cr, 48 + 36 * std::cos(a - 0.08), 68 + 36 * std::sin(a - 0.08));
    set_colour(cr, pal::gold, 0.35);
    cairo_fill(cr);
  }
  const double ring = 23;
  for (int s = 0; s < 4; ++s) {
    // Starting at -135 degrees puts the first pip at the upper left, about (31.7, 51.7), as y
    // grows downwards. The four pips also fall midway between rays, which stand at multiples of 30
    // degrees.
    const double a = deg(-135 + 90 * s);
    suit_pip(cr, kSuits[s], 48 + ring * std::cos(a), 68 + ring * std::sin(a), 16,
             is_red(kSuits[s]) ? pal::cranberry : pal::ink);
  }
  gold_star(cr, 48, 69, 14, true);
  SeededRandom rng("wild1");
  const Rgb confetti[] = {pal::berry, pal::leaf, pal::gold, pal::ice};
  for (int i = 0; i < 26; ++i) {
    const double x = rng.Range(10, 86), y = rng.Range(36, 124);
    // Pieces that would land on the star or behind the caption are dropped, not placed again, so
    // fewer than 26 may appear. A dropped piece has used two draws but not the one for its angle,
    // so changing these limits rearranges the pieces that follow.
    if (std::hypot(x - 48, y - 68) < 34 || (y > 100 && y < 124)) continue;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.Range(0, kPi));
    cairo_rectangle(cr, -1.8, -0.9, 3.6, 1.8);
    set_colour(cr, confetti[i % 4], 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  card_title(card, "Wild", 112, pal::berry, pal::wine);
}

void pick_card(Canvas& card) {
  cairo_t* cr = card.cr();
  special_frame(card, hex(0x2D3F73), pal::night);
  // Three little cards fanned out: any of them may follow.
  for (int i = -1; i <= 1; ++i) {
    cairo_save(cr);
    // The shared pivot lies below the cards, whose rectangles run from 52 to 8 above it, so
    // turning by 20 degrees spreads them like a hand. The right one's pip ends up near (58.9,
    // 53.9).
    cairo_translate(cr, 48, 84);
    cairo_rotate(cr, deg(i * 20));
    soft_shadow(
        card, [](cairo_t* c) { rounded_rect(c, -15, -52, 30, 44, 3); }, 1, 2, 3, 0.5);
    rounded_rect(cr, -15, -52, 30, 44, 3);
    linear_source(cr, 0, -52, 0, -8, {{0, pal::ivory}, {1, pal::cream}});
    cairo_fill(cr);
    // The offset maps -1, 0 and 1 to suits 1, 2 and 3, so the first entry of kSuits is not shown.
    suit_pip(cr, kSuits[i + 2], 0, -32, 14, is_red(kSuits[i + 2]) ? pal::cranberry : pal::ink);
    cairo_restore(cr);
  }
  sparkle(cr, 24, 26, 6, pal::gold_light);
  sparkle(cr, 74, 34, 4.5, pal::gold_light);
  sparkle(cr, 70, 78, 3.5, pal::snow);
  card_title(card, "Pick", 110, pal::gold, pal::wine);
}

void money_card(Canvas& card) {
  cairo_t* cr = card.cr();
  special_frame(card, pal::pine, darker(pal::evergreen, 0.3));
  // A stack of coins seen from the side, and one standing in front.
  for (int i = 0; i < 6; ++i) {
    // Coins are painted from the bottom up, each covering part of the one beneath. The lowest sits
    // at y 84 and the sixth at 56.5.
    const double y = 84 - i * 5.5;
    cairo_save(cr);
    cairo_translate(cr, 36, y);
    cairo_scale(cr, 1, 0.36);
    cairo_arc(cr, 0, 0, 17, 0, 2 * kPi);
    cairo_restore(cr);
    set_colour(cr, pal::gold_dark);
    cairo_fill(cr);
    cairo_save(cr);
    // The light face is the same ellipse raised by 2, which leaves a dark sliver below it as the
    // coin's rim.
    cairo_translate(cr, 36, y - 2);
    cairo_scale(cr, 1, 0.36);
    cairo_arc(cr, 0, 0, 17, 0, 2 * kPi);
    cairo_restore(cr);
    // The squashing has been undone by now, so the gradient is in card units: 19 to 53 is the
    // coin's full width about x 36.
    linear_source(cr, 19, 0, 53, 0, {{0, pal::gold_light}, {1, pal::gold}});
    cairo_fill(cr);
  }
  coin(cr, 60, 72, 19, 1.0);
  sparkle(cr, 24, 30, 6, pal::gold_light);
  sparkle(cr, 74, 44, 4, pal::snow);
  card_title(card, "Coins", 111, pal::gold, pal::evergreen);
}

void pudding(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 0.3);
  // The offset is squashed along with the circle: 58 becomes 17.4 below the centre, and the plate
  // is 30 by 9.
  cairo_arc(cr, 0, 58, 30, 0, 2 * kPi);
  cairo_restore(cr);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
  // With y pointing down, 180 to 360 degrees passes over the top, giving the dome. The curve after
  // it returns from right to left to close a shallow base.
  cairo_arc(cr, cx, cy + 14, 26, deg(180), deg(360));
  cairo_curve_to(cr, cx + 26, cy + 22, cx - 26, cy + 22, cx - 26, cy + 14);
  radial_source(cr, cx - 8, cy - 2, 2, 34, {{0, hex(0x9A5A34)}, {1, hex(0x4A2414)}});
  cairo_fill(cr);
  SeededRandom rng("pudding");
  for (int i = 0; i < 14; ++i) {
    // The angles stay 15 degrees clear of the horizontal and the radius stays under the dome's 26,
    // so the fruit keeps inside the upper half.
    const double a = rng.Range(deg(195), deg(345)), r = rng.Range(6, 22);
    cairo_arc(cr, cx + r * std::cos(a), cy + 14 + r * std::sin(a), 1.5, 0, 2 * kPi);
    set_colour(cr, hex(0x2A120A));
    cairo_fill(cr);
  }
  // custard poured over the top
  cairo_move_to(cr, cx - 21, cy);
  cairo_curve_to(cr, cx - 16, cy - 14, cx + 16, cy - 14, cx + 21, cy);
  for (int i = 0; i < 5; ++i) {
    const double x = cx + 21 - i * 10.5;
    cairo_curve_to(cr, x - 2, cy + 4 + (i % 2) * 5, x - 7, cy + 5 + (i % 2) * 5, x - 10.5, cy);
  }
  cairo_close_path(cr);
  set_colour(cr, hex(0xFFF3D6));
  cairo_fill(cr);
  holly_sprig(cr, cx, cy - 10, 16, 0);
}

void sweets(cairo_t* cr, double cx, double cy) {
  // a wrapped toffee, a gumdrop and a peppermint swirl in a row
  const double xs[] = {cx - 24, cx, cx + 24};
  // The wrapper ends start 6 from the middle and the ball has radius 8, so the ball painted
  // afterwards hides where they join.
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, xs[0] + s * 6, cy);
    cairo_line_to(cr, xs[0] + s * 14, cy - 6);
    cairo_line_to(cr, xs[0] + s * 14, cy + 6);
    cairo_close_path(cr);
    set_colour(cr, pal::gold);
    cairo_fill(cr);
  }
  glossy_ball(cr, xs[0], cy, 8, pal::gold);
  cairo_move_to(cr, xs[1] - 10, cy + 8);
  cairo_curve_to(cr, xs[1] - 10, cy - 12, xs[1] + 10, cy - 12, xs[1] + 10, cy + 8);
  cairo_close_path(cr);
  linear_source(cr, 0, cy - 10, 0, cy + 8, {{0, lighter(pal::leaf, 0.35)}, {1, darker(pal::leaf, 0.2)}});
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    // Remainder and whole division by 3 turn the index into a grid of three columns and two rows.
    // Index 4, for example, is the middle dot of the lower row.
    cairo_arc(cr, xs[1] - 6 + (i % 3) * 6, cy - 3 + (i / 3) * 6, 0.9, 0, 2 * kPi);
    set_colour(cr, pal::snow, 0.85);
    cairo_fill(cr);
  }
  cairo_arc(cr, xs[2], cy, 9.5, 0, 2 * kPi);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, xs[2], cy);
    // Six wedges of 30 degrees, one every 60, leave equal white gaps from the disc beneath.
    cairo_arc(cr, xs[2], cy, 9.5, deg(i * 60), deg(i * 60 + 30));
    cairo_close_path(cr);
    set_colour(cr, pal::berry);
    cairo_fill(cr);
  }
  glossy_ball(cr, xs[2], cy, 3, pal::snow);
}

void pairs(cairo_t* cr, double cx, double cy) {
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx - 13 + i * 26, cy);
    // The opposite tilts make the two cards overlap at the foot and part at the top; the right one
    // is painted second and lies in front.
    cairo_rotate(cr, deg(i ? 12 : -12));
    rounded_rect(cr, -15, -22, 30, 44, 3);
    linear_source(cr, 0, -22, 0, 22, {{0, hex(0x4E79B8)}, {1, pal::midnight}});
    cairo_fill_preserve(cr);
    set_colour(cr, pal::snow);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    snowflake(cr, 0, 0, 10, 1.5, 0, pal::snow);
    cairo_restore(cr);
  }
}

// One jigsaw piece with knobs on the right and bottom and a socket on top.
void jigsaw_piece(cairo_t* cr, double x, double y, double s, Rgb colour) {
  // k is the knob radius. At s = 22 it is 3.96, and a knob reaches about 6.7 beyond the square,
  // which callers must allow for when placing pieces side by side.
  const double k = s * 0.18;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + s * 0.38, y);
  // The negative direction takes the arc down through the inside of the piece, which cuts the
  // socket. The same angles with cairo_arc would go over the top and make a knob.
  cairo_arc_negative(cr, x + s / 2, y + k * 0.3, k, deg(200), deg(-20));
  cairo_line_to(cr, x + s, y);
  cairo_line_to(cr, x + s, y + s * 0.38);
  // cairo_arc raises an end angle that is below the start by full turns, so 110 counts as 470 and
  // the arc swings round the right-hand side.
  cairo_arc(cr, x + s + k * 0.7, y + s / 2, k, deg(250), deg(110));
  cairo_line_to(cr, x + s, y + s);
  cairo_line_to(cr, x + s * 0.62, y + s);
  cairo_arc(cr, x + s / 2, y + s + k * 0.7, k, deg(-20), deg(200));
  cairo_line_to(cr, x, y + s);
  cairo_close_path(cr);
  linear_source(cr, x, y, x + s, y + s, {{0, lighter(colour, 0.25)}, {1, darker(colour, 0.2)}});
  cairo_fill_preserve(cr);
  set_colour(cr, darker(colour, 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void chocolates(cairo_t* cr, double cx, double cy) {
  rounded_rect(cr, cx - 30, cy - 22, 60, 44, 4);
  linear_source(cr, 0, cy - 22, 0, cy + 22, {{0, pal::berry}, {1, pal::wine}});
  cairo_fill(cr);
  rounded_rect(cr, cx - 26, cy - 18, 52, 36, 3);
  set_colour(cr, pal::gold_light);
  cairo_fill(cr);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      const double x = cx - 17 + c * 17, y = cy - 8 + r * 16;
      const Rgb choc = (r + c) % 2 ? hex(0x5A3020) : hex(0x7A4A2C);
      // The sum of row and column is divisible by 3 only at the first and last places, so two
      // chocolates are hearts and four are round.
      if ((r + c) % 3 == 0) {
        suit_path(cr, Suit::Hearts, x, y, 12);
      } else {
        cairo_arc(cr, x, y, 6.2, 0, 2 * kPi);
      }
      radial_source(cr, x - 2, y - 2, 0.5, 8, {{0, lighter(choc, 0.3)}, {1, darker(choc, 0.2)}});
      cairo_fill(cr);
    }
  bow(cr, cx + 24, cy - 20, 10, pal::gold);
}

void minigame_card(Output& out, int n) {
  // Entry n - 1 is the caption for game n, so this order must agree with the cases below. n has to
  // be 1 to 6; the last one is reached through the default case.
  static const char* kNames[] = {"Pudding", "Sweets", "Pairs", "Puzzle", "Snowman", "Chocolates"};
  Canvas card(kCardW, kCardH);
  cairo_t* cr = card.cr();
  special_frame(card, pal::berry, pal::wine);
  cairo_arc(cr, 48, 60, 36, 0, 2 * kPi);
  radial_source(cr, 48, 60, 4, 36, {{0, pal::cream, 0.9}, {0.75, pal::cream, 0.6}, {1, pal::cream, 0}});
  cairo_fill(cr);
  switch (n) {
    case 1:
      pudding(cr, 48, 56);
      break;
    case 2:
      sweets(cr, 48, 60);
      break;
    case 3:
      pairs(cr, 48, 60);
      break;
    case 4:
      jigsaw_piece(cr, 24, 40, 22, pal::leaf);
      jigsaw_piece(cr, 50, 42, 22, pal::gold);
      jigsaw_piece(cr, 30, 66, 22, pal::ice);
      break;
    case 5:
      snowman(cr, 48, 90, 62, true);
      break;
    default:
      chocolates(cr, 48, 62);
      break;
  }
  sparkle(cr, 22, 26, 5, pal::gold_light);
  sparkle(cr, 75, 88, 4, pal::gold_light);
  ribbon_label(card, kNames[n - 1], 113, pal::evergreen);
  out.png(card, "graphics/cards/specials/card_minigame" + std::to_string(n) + ".png");
}

// Each unblocker card's colour matches the blocker its item clears.
Rgb tool_colour(int n) {
  const Rgb colours[] = {hex(0x4F7FB0), hex(0x7FB6D8), hex(0x8A6A9E), hex(0xE58FAF), pal::cranberry};
  // n counts from 1 and is not checked here, so it must stay within 1 to 5.
  return colours[n - 1];
}

void unblocker_card(Output& out, int n) {
  static const char* kNames[] = {"Shovel", "Candle", "Key", "Spatula", "Scissors"};
  Canvas card(kCardW, kCardH);
  cairo_t* cr = card.cr();
  special_frame(card, hex(0xF4F8FB), hex(0xD5E3EE));
  const Rgb c = tool_colour(n);
  cairo_arc(cr, 48, 60, 33, 0, 2 * kPi);
  // The gradient is centred at (40, 50), up and left of the disc's own centre at (48, 60), which
  // makes the disc look rounded.
  radial_source(cr, 40, 50, 3, 40, {{0, lighter(c, 0.45)}, {1, darker(c, 0.25)}});
  cairo_fill_preserve(cr);
  set_colour(cr, pal::gold);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  soft_shadow(
      card, [&](cairo_t* cc) { cairo_arc(cc, 48, 62, 22, 0, 2 * kPi); }, 0, 2, 8, 0.35);
  // The same number selects caption, colour and tool, so the name array, the colour array and the
  // values of Tool must keep one order.
  tool_icon(cr, static_cast<Tool>(n), 48, 59, 52);
  sparkle(cr, 24, 30, 5, pal::snow);
  sparkle(cr, 73, 84, 4, pal::snow);
  ribbon_label(card, kNames[n - 1], 113, darker(c, 0.35));
  out.png(card, "graphics/cards/specials/unblocker" + std::to_string(n) + ".png");
}

// Wraps a painter that needs only a canvas: it makes the card, lets the painter fill it and writes
// it under the given name. The plain function pointer means a lambda with captures cannot be
// passed.
void single_card(Output& out, const std::string& name, void (*draw)(Canvas&)) {
  Canvas card(kCardW, kCardH);
  draw(card);
  out.png(card, "graphics/cards/specials/" + name + ".png");
}

// The chef-hat marker sits in the top-right corner, clear of the index.
void chef_overlay(Output& out, int n) {
  // The canvas has the size of a whole card although the hat fills one corner, so the overlay
  // lines up when laid at the card's own position.
  Canvas card(kCardW, kCardH);
  cairo_t* cr = card.cr();
  cairo_save(cr);
  cairo_translate(cr, 70, 30);
  cairo_rotate(cr, deg(n == 1 ? 14 : -10));
  soft_shadow(
      card, [](cairo_t* c) { cairo_arc(c, 0, -4, 20, 0, 2 * kPi); }, 2, 3, 5, 0.45);
  chef_hat(cr, 0, 16, 44, 42, n == 1 ? pal::cranberry : pal::evergreen);
  // The second hat differs in colour and tilt and also gets holly, drawn within the same rotation
  // so that it stays fixed to the brim.
  if (n == 2) holly_sprig(cr, -12, 9, 13, -10);
  cairo_restore(cr);
  out.png(card, "graphics/table/cardObjective" + std::to_string(n) + ".png");
}

void chef_particle(Output& out) {
  Canvas pic(48, 48);
  soft_shadow(
      pic, [](cairo_t* c) { cairo_arc(c, 24, 20, 18, 0, 2 * kPi); }, 0, 2, 4, 0.35);
  chef_hat(pic.cr(), 24, 44, 40, 40, pal::cranberry);
  out.png(pic, "graphics/table/cardObjectiveParticle.png");
}

void glow_card(Output& out) {
  const int margin = 12;
  // The margin gives the blurred light room to spread past the card, so the picture is 24 wider
  // and higher than a card and must be placed 12 up and to the left of it.
  Canvas outer(kCardW + 2 * margin, kCardH + 2 * margin);
  cairo_t* cr = outer.cr();
  rounded_rect(cr, margin - 2, margin - 2, kCardW + 4, kCardH + 4, kCardRadius + 2);
  set_colour(cr, pal::snow);
  cairo_fill(cr);
  outer.blur(9);
  // Keep only a faint light over the card itself so the face stays readable under the glow.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  rounded_rect(cr, margin + 5, margin + 5, kCardW - 10, kCardH - 10, kCardRadius);
  set_colour(cr, pal::snow, 0.8);
  cairo_fill(cr);
  // A second, smaller blur softens the edge left by the cut.
  outer.blur(2);
  out.png(outer, "graphics/table/glowcard.png");
}

void empty_card(Output& out) {
  Canvas card(kCardW, kCardH);
  card_outline(card.cr(), 0, 0, 0);
  set_colour(card.cr(), pal::snow);
  cairo_fill(card.cr());
  out.png(card, "graphics/table/emptycard.png");
}

void coins_strip(Output& out) {
  // Two square frames of 32, each with a coin of radius 14 at its centre; they differ only in the
  // last argument to coin.
  Canvas strip(64, 32);
  coin(strip.cr(), 16, 16, 14, 1.0);
  coin(strip.cr(), 48, 16, 14, 0.55);
  out.png(strip, "graphics/table/coins.png");
}

}  // namespace

void add_special_cards(JobList& jobs) {
  jobs.push_back({"wild1", [](Output& out) { single_card(out, "wild1", wild_card); }});
  // The job and file name wild2 belong to the card captioned Pick, so a search for the caption
  // will not lead to the file.
  jobs.push_back({"wild2", [](Output& out) { single_card(out, "wild2", pick_card); }});
  jobs.push_back({"moneycard1", [](Output& out) { single_card(out, "moneycard1", money_card); }});
  // These bounds are what keep the index within the name arrays. Adding a card means extending the
  // arrays and the switch along with the loop.
  for (int n = 1; n <= 6; ++n)
    jobs.push_back({"card_minigame" + std::to_string(n), [n](Output& out) { minigame_card(out, n); }});
  for (int n = 1; n <= 5; ++n)
    jobs.push_back({"unblocker" + std::to_string(n), [n](Output& out) { unblocker_card(out, n); }});
  for (int n = 1; n <= 2; ++n)
    jobs.push_back({"cardObjective" + std::to_string(n), [n](Output& out) { chef_overlay(out, n); }});
  jobs.push_back({"cardObjectiveParticle", chef_particle});
  jobs.push_back({"glowcard", glow_card});
  jobs.push_back({"emptycard", empty_card});
  jobs.push_back({"coins", coins_strip});
}
