/*
 * Collects captioned layouts and paints them as a grid of small tables into one PNG through cairo.
 * Write sizes the sheet from the number of entries, then clips and scales each cell so that
 * DrawTable and DrawCard can work in plain table coordinates. DrawTable deals a shuffled deck from
 * the entry's seed, so the same seed and layout give the same picture.
 */
#include "layout_contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/seeded_random.h"
#include "cover_graph.h"
#include "table_area.h"

namespace {

// Sheet pixels per table unit: a 1024 by 768 table becomes about 348 by 261 pixels.
constexpr double kScale = 0.34;
constexpr double kTableW = 1024 * kScale, kTableH = 768 * kScale;
constexpr double kCaptionH = 16, kGap = 8;
constexpr double kPi = 3.14159265358979323846;
const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
// Spades, hearts, diamonds, clubs.
const char* const kSuits[] = {"\u2660", "\u2665", "\u2666", "\u2663"};

void Text(cairo_t* cr, const std::string& text, double x, double y, double size) {
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

void CardShape(cairo_t* cr) {
  const double w = table_area::kCardW, h = table_area::kCardH, r = 8;
  // Showing text leaves a current point behind, and the first arc would be joined to it by a stray
  // line without a new sub-path.
  cairo_new_sub_path(cr);
  cairo_arc(cr, -w / 2 + r, -h / 2 + r, r, kPi, 1.5 * kPi);
  cairo_arc(cr, w / 2 - r, -h / 2 + r, r, 1.5 * kPi, 2 * kPi);
  cairo_arc(cr, w / 2 - r, h / 2 - r, r, 0, 0.5 * kPi);
  cairo_arc(cr, -w / 2 + r, h / 2 - r, r, 0.5 * kPi, kPi);
  cairo_close_path(cr);
}

// One card in table coordinates; `card` is 0..51 (rank = card % 13, suit = card / 13).
void DrawCard(cairo_t* cr, const Slot& s, bool faceUp, int card) {
  // The origin moves to the card's centre and turns with it, so all marks below are placed
  // relative to an upright card. The restore at the end keeps one card's turn from reaching the
  // next.
  cairo_save(cr);
  cairo_translate(cr, s.x, s.y);
  cairo_rotate(cr, s.angle * kPi / 180.0);
  CardShape(cr);
  if (s.IsUnblocker())
    cairo_set_source_rgb(cr, 0.78, 0.93, 0.80);
  else if (faceUp)
    cairo_set_source_rgb(cr, 0.99, 0.97, 0.91);
  else
    cairo_set_source_rgb(cr, 0.62, 0.13, 0.16);
  // Keeps the path, which the stroke below needs for the outline.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.25, 0.2, 0.18);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double left = -table_area::kCardHalfW, top = -table_area::kCardHalfH;
  if (s.IsUnblocker()) {
    cairo_set_source_rgb(cr, 0.1, 0.45, 0.2);
    Text(cr, "U" + std::to_string(s.UnblockerKind()), left + 20, 10, 40);
  } else if (faceUp) {
    // Card 27 has rank index 1 and suit index 2, so it is drawn as a red 2 of diamonds.
    const bool red = card / 13 == 1 || card / 13 == 2;
    cairo_set_source_rgb(cr, red ? 0.78 : 0.08, 0.08, 0.1);
    Text(cr, kRanks[card % 13], left + 3, top + 24, 22);
    Text(cr, kSuits[card / 13], left + 5, top + 42, 17);
  }
  if (s.chef) {
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.98);
    cairo_rectangle(cr, 6, top + 8, 34, 26);
    cairo_fill(cr);
  }
  if (s.IsBlocked()) {
    cairo_set_source_rgba(cr, 0.3, 0.6, 0.95, 0.75);
    cairo_arc(cr, 8, 20, 26, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void DrawTable(cairo_t* cr, const Layout& layout, uint64_t seed) {
  cairo_set_source_rgb(cr, 0.13, 0.30, 0.33);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.2, 0.4, 0.43);
  cairo_rectangle(cr, table_area::kDeckX - table_area::kCardHalfW, table_area::kDeckRowY - table_area::kCardHalfH,
                  table_area::kCardW, table_area::kCardH);
  cairo_rectangle(cr, table_area::kDeckCentreX + table_area::kDeckGap - table_area::kCardHalfW,
                  table_area::kDeckRowY - table_area::kCardHalfH, table_area::kCardW, table_area::kCardH);
  cairo_fill(cr);
  // Checked before the cover graph is built; a layout above its limit shows just the empty table.
  if (layout.Cards() > CoverGraph::kMaxSlots) return;
  const CoverGraph graph(layout);
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 0);
  SeededRandom rng(seed);
  rng.Shuffle(deck);
  std::vector<int> dealt(layout.Cards(), 0);
  // An unblocker slot uses up no card: if slot 1 is one, slots 0 and 2 get deck[0] and deck[1].
  // After 52 cards the same deck starts again.
  for (int i = 0, next = 0; i < layout.Cards(); ++i)
    if (!layout.slots[i].IsUnblocker()) dealt[i] = deck[next++ % 52];
  // The game's drawing order: by depth, and of equal depth the later slot first.
  std::vector<int> order(layout.Cards());
  std::iota(order.begin(), order.end(), 0);
  // What is painted later lies on top, so of slots 3 and 5 at equal depth, 3 ends up over 5.
  // Comparing indices leaves no ties, so the order does not depend on std::sort being unstable.
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    if (layout.slots[a].z != layout.slots[b].z) return layout.slots[a].z < layout.slots[b].z;
    return a > b;
  });
  for (int i : order) {
    const Slot& s = layout.slots[i];
    DrawCard(cr, s, !graph.Covered(i) || s.showFace, dealt[i]);
  }
}

}  // namespace

void LayoutContactSheet::Add(const std::string& caption, const Layout& layout, uint64_t seed) {
  entries_.push_back({caption, layout, seed});
}

bool LayoutContactSheet::Write(const std::string& path) const {
  // Rounds up so that a part-filled last row gets its space: 102 entries at 10 a row give (102 +
  // 9) / 10 = 11 rows.
  const int rows = (static_cast<int>(entries_.size()) + kColumns - 1) / kColumns;
  const int width = static_cast<int>(kColumns * (kTableW + kGap) + kGap);
  const int height = static_cast<int>(rows * (kTableH + kCaptionH + kGap) + kGap);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.9);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  for (size_t k = 0; k < entries_.size(); ++k) {
    const double x = kGap + (k % kColumns) * (kTableW + kGap);
    const double y = kGap + (k / kColumns) * (kTableH + kCaptionH + kGap);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    Text(cr, entries_[k].caption, x, y + 12, 12);
    // Cairo clips can only shrink, so each cell's clip has to be undone by the restore or the next
    // table would not show. The clip is set before the scale because kTableW and kTableH are
    // already in sheet pixels.
    cairo_save(cr);
    cairo_translate(cr, x, y + kCaptionH);
    cairo_rectangle(cr, 0, 0, kTableW, kTableH);
    cairo_clip(cr);
    cairo_scale(cr, kScale, kScale);
    DrawTable(cr, entries_[k].layout, entries_[k].seed);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  // Cairo carries errors along in the surface, so a surface that could not be created also ends up
  // as false here.
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}
