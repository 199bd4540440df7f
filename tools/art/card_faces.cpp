// The three card-face sets, each a Sparrow atlas of 52 faces (13 across, one suit per row).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "card_face.h"
#include "card_faces.h"
#include "draw.h"
#include "job_list.h"
#include "suits.h"
#include "text_art.h"

namespace {

// Indexed by value - 1, so the ace is 1 and the king 13.
constexpr const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

Rgb ink_of(Suit suit) { return is_red(suit) ? pal::cranberry : pal::ink; }

// Which of the three looks a face belongs to.
enum class Look { Classic, Jumbo, Frosty };
// Indexed by set - 1, which ties set 1 to Classic, 2 to Jumbo and 3 to Frosty.
constexpr Look kLooks[] = {Look::Classic, Look::Jumbo, Look::Frosty};

struct Pip {
  double x, y;  // 0..1 across the pip area
};

// The usual pip arrangements, top half upright and bottom half turned.
std::vector<Pip> pip_layout(int value) {
  const double third = 1.0 / 3, two_thirds = 2.0 / 3;
  switch (value) {
    case 2:
      return {{0.5, 0}, {0.5, 1}};
    case 3:
      return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4:
      return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    case 5:
      return {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}};
    case 6:
      return {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    case 7:
      return {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    case 8:
      return {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}};
    case 9:
      return {{0, 0}, {1, 0}, {0, third}, {1, third}, {0.5, 0.5}, {0, two_thirds}, {1, two_thirds}, {0, 1}, {1, 1}};
    // This is the ten. Callers pass only 2 to 10, since aces and court cards are drawn another
    // way.
    default:
      return {{0, 0},          {1, 0},          {0.5, 1.0 / 6}, {0, third}, {1, third},
              {0, two_thirds}, {1, two_thirds}, {0.5, 5.0 / 6}, {0, 1},     {1, 1}};
  }
}

void pips(cairo_t* cr, Suit suit, int value, double size, Rgb colour) {
  // The pip area is 30 × 79 pixels, centred on the card at (48, 68.5). The seven's odd pip at
  // (0.5, 0.25) lands at (48, 48.75).
  const double x0 = 33, x1 = 63, y0 = 29, y1 = 108;
  for (const Pip& p : pip_layout(value)) {
    const double x = x0 + (x1 - x0) * p.x;
    const double y = y0 + (y1 - y0) * p.y;
    cairo_save(cr);
    // Strictly greater, so pips on the middle line stay upright. The two translations make each
    // pip turn about its own centre instead of the card's origin.
    if (p.y > 0.5) {
      cairo_translate(cr, x, y);
      cairo_rotate(cr, kPi);
      cairo_translate(cr, -x, -y);
    }
    suit_pip(cr, suit, x, y, size, colour);
    cairo_restore(cr);
  }
}

// The bar under a 6 or a 9, so one seen turned or half covered is not read as the other.
void rank_underline(cairo_t* cr, double cx, double y, double width, double thickness, Rgb colour) {
  cairo_rectangle(cr, cx - width / 2, y - thickness / 2, width, thickness);
  set_colour(cr, colour);
  cairo_fill(cr);
}

// Rank and small pip in the top-left corner, and again turned in the bottom-right one.
void corner_index(cairo_t* cr, Suit suit, int value, double rank_h, double pip_h) {
  const Rgb colour = ink_of(suit);
  const std::string rank = kRanks[value - 1];
  const double cx = 12.5;
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    if (turn) {
      // Moving to the far corner and turning by half a circle sends (x, y) to (96 - x, 137 - y),
      // so the same drawing code serves both corners: the column at 12.5 appears at 83.5.
      cairo_translate(cr, kCardW, kCardH);
      cairo_rotate(cr, kPi);
    }
    // Only "10" has two characters; it is narrowed to fit the column and nudged half a pixel
    // right.
    const double squeeze = rank.size() > 1 ? 0.62 : 1.0;
    text_path_fit(cr, Font::Main, rank, cx + (rank.size() > 1 ? 0.5 : 0), 5 + rank_h / 2, 19, rank_h, squeeze);
    set_colour(cr, colour);
    cairo_set_line_width(cr, 0.7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // The bar goes in the gap under the rank. With rank_h 20 the rank box ends at 25, the bar is
    // centred at 26.6 and the pip at 35.
    if (value == 6 || value == 9) rank_underline(cr, cx, 5 + rank_h + 1.6, 9, 1.3, colour);
    suit_pip(cr, suit, cx, 9 + rank_h + pip_h / 2, pip_h, colour);
    cairo_restore(cr);
  }
}

// A court letter drawn big in the festive script, gold-rimmed, in a framed panel with holly.
void court_letter(Canvas& card, Suit suit, int value, double cy, double height) {
  // Colours come from the suit's ink, lighter above and darker below, while the gold outline stays
  // the same for all suits.
  TitleStyle style;
  style.top = lighter(ink_of(suit), 0.25);
  style.bottom = darker(ink_of(suit), 0.2);
  style.outline = pal::gold;
  style.outline_width = 0.06;
  style.shadow_alpha = 0.35;
  style.inner_line = false;
  title_text(card, kRanks[value - 1], Font::Festive, kCardW / 2.0, cy, 46, height, style);
}

void court_panel(cairo_t* cr, Suit suit, double x, double y, double w, double h) {
  rounded_rect(cr, x, y, w, h, 4);
  const Rgb tint = is_red(suit) ? hex(0xF8DCD6) : hex(0xDCE7E0);
  linear_source(cr, 0, y, 0, y + h, {{0, lighter(tint, 0.4)}, {1, tint}});
  cairo_fill_preserve(cr);
  set_colour(cr, pal::gold);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  rounded_rect(cr, x + 3, y + 3, w - 6, h - 6, 2.5);
  set_colour(cr, pal::gold_dark, 0.7);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

void crown(cairo_t* cr, double cx, double base, double w, double h, int points) {
  cairo_move_to(cr, cx - w / 2, base);
  // Even steps are tips at full height and odd ones are notches at 0.55 of it. A crown of 3 points
  // therefore has four tips, counting both ends. points must be above zero, as it is a divisor.
  for (int i = 0; i <= points * 2; ++i) {
    const double x = cx - w / 2 + w * i / (points * 2);
    cairo_line_to(cr, x, i % 2 ? base - h * 0.55 : base - h);
  }
  cairo_line_to(cr, cx + w / 2, base);
  cairo_close_path(cr);
  linear_source(cr, 0, base - h, 0, base, {{0, pal::gold_light}, {1, pal::gold_dark}});
  cairo_fill_preserve(cr);
  set_colour(cr, darker(pal::gold_dark, 0.3));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  for (int i = 0; i <= points; ++i) {
    const double x = cx - w / 2 + w * i / points;
    // These positions match the tips of the outline, so each tip carries one ball, with the
    // colours alternating.
    glossy_ball(cr, x, base - h, h * 0.13, i % 2 ? pal::berry : pal::leaf);
  }
}

// A double-headed bust, as on old playing cards: the upper half drawn, then turned for the lower.
void court_figure(cairo_t* cr, Suit suit, int value, double x, double y, double w, double h) {
  const double cx = x + w / 2, mid = y + h / 2;
  // Looked up by the numeric value of the suit, so the order must follow the Suit enum, with one
  // robe for each.
  const Rgb robes[] = {pal::evergreen, pal::cranberry, pal::wine, pal::midnight};
  const Rgb robe = robes[static_cast<int>(suit)];
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    if (turn) {
      // Turns the second pass about the middle of the panel, so the same upper half becomes the
      // lower one.
      cairo_translate(cr, cx, mid);
      cairo_rotate(cr, kPi);
      cairo_translate(cr, -cx, -mid);
    }
    // The clip is set after the turn and so turns with it, keeping each bust in its own half. The
    // robe runs one pixel past the middle, and the clip trims it, so no gap shows at the seam.
    cairo_rectangle(cr, x, y, w, h / 2);
    cairo_clip(cr);
    const double head_y = y + 22;
    // Robe with an ermine collar.
    cairo_move_to(cr, cx - 24, mid + 1);
    cairo_curve_to(cr, cx - 22, head_y + 16, cx - 12, head_y + 10, cx, head_y + 10);
    cairo_curve_to(cr, cx + 12, head_y + 10, cx + 22, head_y + 16, cx + 24, mid + 1);
    cairo_close_path(cr);
    linear_source(cr, cx - 24, 0, cx + 24, 0,
                  {{0, darker(robe, 0.2)}, {0.5, lighter(robe, 0.15)}, {1, darker(robe, 0.25)}});
    cairo_fill(cr);
    cairo_move_to(cr, cx - 4, head_y + 11);
    cairo_line_to(cr, cx, mid + 1);
    cairo_line_to(cr, cx + 4, head_y + 11);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    rounded_rect(cr, cx - 15, head_y + 8, 30, 6, 3);
    set_colour(cr, pal::snow);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
      cairo_arc(cr, cx - 10 + i * 6.6, head_y + 11, 0.8, 0, 2 * kPi);
      set_colour(cr, pal::ink);
      cairo_fill(cr);
    }
    // Hair behind the head.
    if (value == 12) {  // locks on both sides, none under the chin
      // The hair is filled before the face, which then covers its middle and leaves a lock on
      // either side.
      cairo_move_to(cr, cx - 6, head_y + 8);
      cairo_curve_to(cr, cx - 9, head_y + 12, cx - 13, head_y + 17, cx - 14, head_y + 17);
      cairo_curve_to(cr, cx - 14, head_y + 6, cx - 13, head_y - 10, cx, head_y - 10.5);
      cairo_curve_to(cr, cx + 13, head_y - 10, cx + 14, head_y + 6, cx + 14, head_y + 17);
      cairo_curve_to(cr, cx + 13, head_y + 17, cx + 9, head_y + 12, cx + 6, head_y + 8);
      cairo_close_path(cr);
      set_colour(cr, hex(0xC98A3C));
      cairo_fill(cr);
    }
    cairo_arc(cr, cx, head_y, 8.5, 0, 2 * kPi);
    radial_source(cr, cx - 2, head_y - 3, 1, 10, {{0, lighter(pal::skin, 0.3)}, {1, darker(pal::skin, 0.08)}});
    cairo_fill(cr);
    // Eyes, rosy cheeks and a smile.
    for (double dx : {-3.0, 3.0}) {
      cairo_arc(cr, cx + dx, head_y - 0.5, 0.9, 0, 2 * kPi);
      set_colour(cr, pal::ink);
      cairo_fill(cr);
      // The cheeks sit 1.6 times as far out as the eyes, 4.8 pixels from the centre against 3.
      cairo_arc(cr, cx + dx * 1.6, head_y + 3, 1.6, 0, 2 * kPi);
      set_colour(cr, pal::berry, 0.35);
      cairo_fill(cr);
    }
    // Cairo's y axis points down, so the angles from 20 to 160 degrees trace the lower part of the
    // circle and give a smile.
    cairo_arc(cr, cx, head_y + 2.5, 2.6, deg(20), deg(160));
    set_colour(cr, darker(pal::cranberry, 0.2));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    if (value == 13) {  // white beard under the smile
      // The shape runs down around the chin and back along a shallower curve whose lowest point is
      // head_y + 6, just below the smile at head_y + 5.1, so the mouth stays visible.
      cairo_move_to(cr, cx - 8, head_y + 3);
      cairo_curve_to(cr, cx - 7, head_y + 14, cx + 7, head_y + 14, cx + 8, head_y + 3);
      cairo_curve_to(cr, cx + 4, head_y + 7, cx - 4, head_y + 7, cx - 8, head_y + 3);
      set_colour(cr, pal::snow);
      cairo_fill(cr);
      crown(cr, cx, head_y - 6, 18, 11, 3);
    } else if (value == 12) {
      crown(cr, cx, head_y - 6, 14, 8, 2);
    } else {  // the jack's cap with a holly sprig
      cairo_move_to(cr, cx - 10, head_y - 4);
      cairo_curve_to(cr, cx - 9, head_y - 14, cx + 9, head_y - 14, cx + 12, head_y - 6);
      cairo_line_to(cr, cx + 10, head_y - 4);
      cairo_close_path(cr);
      set_colour(cr, is_red(suit) ? pal::pine : pal::cranberry);
      cairo_fill(cr);
      holly_sprig(cr, cx + 8, head_y - 9, 9, 20);
    }
    cairo_restore(cr);
  }
  // Drawn after both halves and outside their clips, so the gold line covers the seam.
  cairo_move_to(cr, x + 4, mid);
  cairo_line_to(cr, x + w - 4, mid);
  set_colour(cr, pal::gold);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// What sits above a court letter: a crown for the king and queen, an elf's hat for the jack.
void court_emblem(cairo_t* cr, Suit suit, int value, double cx, double base) {
  if (value == 13) {
    crown(cr, cx, base, 26, 15, 3);
  } else if (value == 12) {
    crown(cr, cx, base, 20, 12, 2);
  } else {
    // Reached only for the jack, because both callers come here for values above 10.
    elf_hat(cr, cx, base, 22, 20, ink_of(suit));
  }
}

void classic_face(Canvas& card, Suit suit, int value) {
  cairo_t* cr = card.cr();
  ivory_face(card);
  card_frame_line(cr, 3, 0.7, pal::gold, 0.8);
  corner_index(cr, suit, value, 20, 12);
  // An ace gets one large pip, 2 to 10 the usual layouts, and higher values the court panel.
  if (value == 1) {
    cairo_arc(cr, 48, 68.5, 27, 0, 2 * kPi);
    set_colour(cr, pal::gold, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    suit_pip(cr, suit, 48, 67, 38, ink_of(suit));
    holly_sprig(cr, 66, 92, 17, 30);
  } else if (value <= 10) {
    pips(cr, suit, value, 17, ink_of(suit));
  } else {
    // The panel is centred at (48, 68.5) and has to be painted first, since the emblem, letter and
    // holly lie on it.
    court_panel(cr, suit, 24, 16, 48, 105);
    court_emblem(cr, suit, value, 48, 35);
    court_letter(card, suit, value, 74, 50);
    holly_sprig(cr, 48, 107, 16, 0);
  }
}

void jumbo_face(Canvas& card, Suit suit, int value) {
  cairo_t* cr = card.cr();
  ivory_face(card);
  // Black suits get a green band, although their ranks and pips stay in ink.
  const Rgb band = is_red(suit) ? pal::cranberry : pal::evergreen;
  // Three wide at 2.5, the band covers 1 to 4 pixels from the edge; the gold line at 5 starts just
  // inside it.
  card_frame_line(cr, 2.5, 3, band, 0.9);
  card_frame_line(cr, 5, 0.8, pal::gold);
  corner_index(cr, suit, value, 21, 13);
  const std::string rank = kRanks[value - 1];
  const Rgb colour = ink_of(suit);
  if (value > 10) court_emblem(cr, suit, value, 48, 38);
  cairo_save(cr);
  // A court letter is shorter and lower to leave room for the emblem: its box spans 46 to 78,
  // against 35 to 77 for other ranks.
  text_path_fit(cr, Font::Main, rank, 49, value > 10 ? 62 : 56, rank.size() > 1 ? 50 : 42, value > 10 ? 32 : 42,
                rank.size() > 1 ? 0.8 : 1.0);
  linear_source(cr, 0, 34, 0, 80, {{0, lighter(colour, 0.15)}, {1, darker(colour, 0.15)}});
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  // The bar sits between the big rank, which ends at 77, and the pip centred at 101.
  if (value == 6 || value == 9) rank_underline(cr, 49, 81, 22, 2.6, colour);
  suit_pip(cr, suit, 48, 101, 30, colour);
}

void frosty_face(Canvas& card, Suit suit, int value) {
  cairo_t* cr = card.cr();
  card_blank(card, hex(0xFBFAF4), hex(0xEAF1F4), darker(pal::frost, 0.4));
  // A frost watermark in two corners.
  snowflake(cr, 84, 16, 16, 1.2, 0, pal::ice, 0.35);
  // This is the first flake turned half round: 96 - 84 = 12 and 137 - 16 = 121. They take the two
  // corners that the indices leave free.
  snowflake(cr, 12, 121, 16, 1.2, 0, pal::ice, 0.35);
  card_frame_line(cr, 3, 0.7, pal::ice, 0.9);
  corner_index(cr, suit, value, 20, 12);
  if (value == 1) {
    snowflake(cr, 48, 68.5, 32, 2.2, 1, pal::ice, 0.8);
    suit_pip(cr, suit, 48, 67, 34, ink_of(suit));
  } else if (value <= 10) {
    pips(cr, suit, value, 17, ink_of(suit));
  } else {
    court_panel(cr, suit, 22, 18, 52, 101);
    // Takes the same rectangle as the panel, whose middle is the card's own centre, so the double
    // figure reads alike either way up.
    court_figure(cr, suit, value, 22, 18, 52, 101);
  }
}

}  // namespace

// set must be 1 to 3 and value 1 to 13, since both are used as table indices. It draws from the
// canvas origin at full card size, so callers scale or place the result themselves.
void draw_card_face(Canvas& card, int set, Suit suit, int value) {
  switch (kLooks[set - 1]) {
    case Look::Classic:
      classic_face(card, suit, value);
      break;
    case Look::Jumbo:
      jumbo_face(card, suit, value);
      break;
    case Look::Frosty:
      frosty_face(card, suit, value);
      break;
  }
}

namespace {

void face_set(Output& out, int set) {
  // 13 cards across and 4 down make 1248 × 548 pixels.
  Canvas atlas(kCardW * 13, kCardH * 4);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"cards/cards" +
                    std::to_string(set) + ".png\">\n";
  for (int s = 0; s < 4; ++s) {
    for (int v = 1; v <= 13; ++v) {
      // The face functions know only the origin, so each face is drawn on its own card and then
      // pasted into its cell.
      Canvas card(kCardW, kCardH);
      draw_card_face(card, set, kSuits[s], v);
      // The third suit's ten, for example, goes to x 864 and y 274, and its name ends in _10;
      // lower values are padded to two digits.
      const int x = (v - 1) * kCardW, y = s * kCardH;
      atlas.paint(card, x, y);
      // Without the suit's name a line takes at most 71 characters, and snprintf would cut a
      // longer one short instead of overrunning.
      char line[160];
      std::snprintf(line, sizeof line,
                    "  <SubTexture name=\"c%d_%s_%02d\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>\n", set,
                    suit_name(kSuits[s]).c_str(), v, x, y, kCardW, kCardH);
      xml += line;
    }
  }
  xml += "</TextureAtlas>\n";
  // Both files share this base, and the imagePath written above has to keep naming the same
  // picture.
  const std::string base = "graphics/cards/cards" + std::to_string(set);
  out.png(atlas, base + ".png");
  out.text(base + ".xml", xml);
}

}  // namespace

void add_card_faces(JobList& jobs) {
  for (int set = 1; set <= 3; ++set)
    jobs.push_back({"cards" + std::to_string(set), [set](Output& out) { face_set(out, set); }});
}
