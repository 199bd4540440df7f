// The chocolate-box game's pictures: the open gift box with the nine hollows the strips fit,
// and the nine chocolate strips side by side in one picture of 126 x 126 frames.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "draw.h"
#include "job_list.h"

namespace {

constexpr int kFrame = 126, kStrips = 9, kCell = 34;
constexpr int kBoxW = 660, kBoxH = 320;

using Cells = std::vector<std::pair<int, int>>;  // (column, row) of each square of chocolate

enum class Kind { Milk, Dark, White };

struct Strip {
  Cells cells;
  Kind kind;
  int placeX, placeY;  // the centre of its hollow, from the box's centre
};

// Strip n is entry n - 1. Neighbouring hollows lie at least 100 px apart, and the two close
// pairs across and along the box (5 and 8, 3 and 6) keep shapes narrow enough that a strip
// enlarged by 30 % never reaches the next hollow.
const std::array<Strip, kStrips> kShapes = {{
    {{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}, Kind::Milk, -115, -58},                // T
    {{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}, Kind::Dark, 79, 62},                   // bar with a bite
    {{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}, Kind::White, -245, -62},               // corner
    {{{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}, Kind::Milk, 11, -60},                  // cross
    {{{1, 0}, {1, 1}, {1, 2}, {0, 2}}, Kind::Dark, 237, -58},                         // hook
    {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}, Kind::White, -235, 68},                        // zigzag
    {{{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, Kind::Milk, -81, 62},  // cup
    {{{0, 0}, {0, 1}, {1, 1}, {1, 2}}, Kind::Dark, 135, -70},                         // step
    {{{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}}, Kind::White, 227, 68},                 // stairs
}};

struct Tones {
  Rgb light, base, shadow, drizzle;
};

Tones tones(Kind kind) {
  switch (kind) {
    case Kind::Dark:
      return {hex(0x6E4330), hex(0x4B2A1A), hex(0x2B160C), pal::cream};
    case Kind::White:
      return {hex(0xFFF8EA), hex(0xEEDDBE), hex(0xC4AA80), pal::cocoa};
    default:
      return {hex(0xA8724A), hex(0x7B4A2C), hex(0x4C2A16), pal::gold_light};
  }
}

// The top-left corner of the strip's squares, so that their bounding box is centred on (cx, cy).
std::pair<double, double> origin(const Cells& cells, double cx, double cy) {
  int cols = 0, rows = 0;
  for (auto [c, r] : cells) {
    cols = std::max(cols, c + 1);
    rows = std::max(rows, r + 1);
  }
  return {cx - cols * kCell / 2.0, cy - rows * kCell / 2.0};
}

// The strip's outline grown by `grow` px, with its outer corners rounded.
void outline(cairo_t* cr, const Cells& cells, double cx, double cy, double grow, double radius) {
  auto [ox, oy] = origin(cells, cx, cy);
  for (auto [c, r] : cells) {
    rounded_rect(cr, ox + c * kCell - grow, oy + r * kCell - grow, kCell + 2 * grow, kCell + 2 * grow, radius);
  }
}

void strip_piece(cairo_t* cr, const Strip& strip, double cx, double cy) {
  const Tones t = tones(strip.kind);
  auto [ox, oy] = origin(strip.cells, cx, cy);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The slab under the squares joins them into one piece, bridging each pair of neighbours.
  for (auto [c, r] : strip.cells) {
    cairo_rectangle(cr, ox + c * kCell + 2, oy + r * kCell + 2, kCell - 4, kCell - 4);
    for (auto [c2, r2] : strip.cells) {
      if (c2 == c + 1 && r2 == r)
        cairo_rectangle(cr, ox + c * kCell + kCell / 2.0, oy + r * kCell + 2, kCell, kCell - 4);
      if (c2 == c && r2 == r + 1)
        cairo_rectangle(cr, ox + c * kCell + 2, oy + r * kCell + kCell / 2.0, kCell - 4, kCell);
    }
  }
  set_colour(cr, t.shadow);
  cairo_fill(cr);
  for (auto [c, r] : strip.cells) {
    const double x = ox + c * kCell, y = oy + r * kCell;
    rounded_rect(cr, x + 0.5, y + 0.5, kCell - 1, kCell - 1, 5);
    linear_source(cr, x, y, x + kCell, y + kCell, {{0, t.light}, {0.55, t.base}, {1, t.shadow}});
    cairo_fill(cr);
    rounded_rect(cr, x + 6, y + 6, kCell - 12, kCell - 12, 3);
    linear_source(cr, x + 6, y + 6, x + kCell - 6, y + kCell - 6, {{0, t.base}, {1, mix(t.base, t.light, 0.45)}});
    cairo_fill(cr);
  }
  // A drizzle across the whole strip, kept inside its squares.
  cairo_save(cr);
  outline(cr, strip.cells, cx, cy, -1, 5);
  cairo_clip(cr);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_colour(cr, t.drizzle, 0.85);
  for (int line = 0; line < 2; ++line) {
    const double y0 = cy - 28 + line * 52;
    cairo_move_to(cr, cx - 60, y0);
    for (double x = cx - 60; x <= cx + 60; x += 4) cairo_line_to(cr, x, y0 + 6 * std::sin((x - cx) / 7.0 + line));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // A sprig of holly on the first square of the milk strips, a gold dot of foil on the rest.
  const double fx = ox + strip.cells[0].first * kCell + kCell / 2.0;
  const double fy = oy + strip.cells[0].second * kCell + kCell / 2.0;
  if (strip.kind == Kind::Milk) {
    holly_sprig(cr, fx, fy, 18, 0);
  } else {
    cairo_arc(cr, fx, fy, 4, 0, 2 * kPi);
    radial_source(cr, fx - 1, fy - 1, 0.5, 4, {{0, pal::gold_light}, {1, pal::gold_dark}});
    cairo_fill(cr);
  }
}

void strips(Output& out) {
  Canvas pic(kFrame * kStrips, kFrame);
  for (int n = 0; n < kStrips; ++n) strip_piece(pic.cr(), kShapes[n], n * kFrame + kFrame / 2.0, kFrame / 2.0);
  out.png(pic, "graphics/minigames/chocolate/chocStrip.png");
}

void hollow(cairo_t* cr, const Strip& strip) {
  const double cx = kBoxW / 2.0 + strip.placeX, cy = kBoxH / 2.0 + strip.placeY;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  outline(cr, strip.cells, cx, cy, 6, 8);
  linear_source(cr, cx - 60, cy - 60, cx + 60, cy + 60, {{0, pal::gold_light}, {0.5, pal::gold}, {1, pal::gold_dark}});
  cairo_fill(cr);
  outline(cr, strip.cells, cx, cy, 4, 6);
  radial_source(cr, cx + 10, cy + 12, 4, 80, {{0, hex(0x5A3322)}, {1, hex(0x2E180E)}});
  cairo_fill(cr);
  // The hollow's upper left edge casts a shadow into it.
  cairo_save(cr);
  outline(cr, strip.cells, cx, cy, 4, 6);
  cairo_clip(cr);
  linear_source(cr, cx - 60, cy - 60, cx, cy, {{0, pal::ink, 0.55}, {1, pal::ink, 0}});
  cairo_paint(cr);
  cairo_restore(cr);
}

void box(Output& out) {
  Canvas pic(kBoxW, kBoxH);
  cairo_t* cr = pic.cr();
  soft_shadow(
      pic, [](cairo_t* c) { rounded_rect(c, 8, 10, kBoxW - 16, kBoxH - 14, 24); }, 0, 4, 5, 0.5);
  // The box's walls, seen from above, with a gold trim.
  rounded_rect(cr, 4, 3, kBoxW - 8, kBoxH - 9, 24);
  linear_source(cr, 0, 0, 0, kBoxH, {{0, pal::berry}, {0.5, pal::cranberry}, {1, pal::wine}});
  cairo_fill(cr);
  rounded_rect(cr, 11, 10, kBoxW - 22, kBoxH - 23, 18);
  cairo_set_line_width(cr, 3);
  set_colour(cr, pal::gold);
  cairo_stroke(cr);
  // The lining: cream paper with faint snowflakes.
  rounded_rect(cr, 18, 17, kBoxW - 36, kBoxH - 37, 13);
  radial_source(cr, kBoxW / 2.0, kBoxH / 2.0 - 30, 20, kBoxW * 0.6,
                {{0, mix(pal::cream, pal::gold_light, 0.35)}, {1, mix(pal::cream, pal::gold, 0.45)}});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = 0; i < 14; ++i)
    snowflake(cr, 40 + i * 46, i % 2 ? 150 : 40 + (i % 3) * 110, 9, 1.2, i % 3, pal::snow, 0.5);
  linear_source(cr, 0, 17, 0, 31, {{0, pal::ink, 0.3}, {1, pal::ink, 0}});
  cairo_paint(cr);
  cairo_restore(cr);
  for (const Strip& strip : kShapes) hollow(cr, strip);
  for (auto [x, y, a] : {std::tuple{24.0, 20.0, -30.0}, std::tuple{kBoxW - 24.0, 20.0, 30.0},
                         std::tuple{24.0, kBoxH - 22.0, -150.0}, std::tuple{kBoxW - 24.0, kBoxH - 22.0, 150.0}})
    holly_sprig(cr, x, y, 24, a);
  out.png(pic, "graphics/minigames/chocolate/box.png");
}

}  // namespace

void add_chocolate_art(JobList& jobs) {
  jobs.push_back({"chocolate box", box});
  jobs.push_back({"chocStrip", strips});
}
