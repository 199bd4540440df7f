/*
 * Shrinks pictures to thumbnails as they are added, then lays them out by name in a 16-column grid
 * saved as one PNG. Adding draws a separate small copy and takes the lock only to append it, so
 * several threads can add at once. Writing sorts and reads the same list without the lock, so all
 * adding must be finished first.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "fonts.h"

namespace {
constexpr int kCellW = 150;
constexpr int kCellH = 128;
constexpr int kThumbW = 140;
constexpr int kThumbH = 104;
constexpr int kColumns = 16;
}  // namespace

void ContactSheet::add(const Canvas& picture, const std::string& name) {
  // The smallest limit wins: a 1400 x 520 picture gets min(0.1, 0.2, 2) and becomes 140 x 52.
  // Small pictures grow to at most twice their size.
  const double scale = std::min({double(kThumbW) / picture.width(), double(kThumbH) / picture.height(), 2.0});
  const int w = std::max(1, int(picture.width() * scale));
  const int h = std::max(1, int(picture.height() * scale));
  auto thumb = std::make_unique<Canvas>(w, h);
  cairo_t* cr = thumb->cr();
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, picture.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  std::lock_guard lock(mutex_);
  entries_.push_back({name, std::move(thumb)});
}

void ContactSheet::write(const std::string& path) {
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  // Rounds up, so 17 entries take 2 rows. An empty list gives 0, which the next line raises to 1
  // to keep a valid sheet.
  const int rows = (int(entries_.size()) + kColumns - 1) / kColumns;
  Canvas sheet(kColumns * kCellW, std::max(1, rows) * kCellH);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
  cairo_paint(cr);
  cairo_set_font_face(cr, font_face(Font::Label));
  cairo_set_font_size(cr, 9);
  for (size_t i = 0; i < entries_.size(); ++i) {
    const double x0 = double(i % kColumns) * kCellW;
    const double y0 = double(i / kColumns) * kCellH;
    const Canvas& thumb = *entries_[i].thumb;
    const double tx = x0 + (kCellW - thumb.width()) / 2.0;
    const double ty = y0 + 4 + (kThumbH - thumb.height()) / 2.0;
    // A checkerboard under each thumbnail shows which parts are transparent.
    cairo_save(cr);
    cairo_rectangle(cr, tx, ty, thumb.width(), thumb.height());
    cairo_clip(cr);
    for (int cy = 0; cy < thumb.height(); cy += 8)
      for (int cx = 0; cx < thumb.width(); cx += 8) {
        const bool dark = ((cx + cy) / 8) % 2;
        cairo_set_source_rgb(cr, dark ? 0.36 : 0.46, dark ? 0.37 : 0.47, dark ? 0.40 : 0.50);
        cairo_rectangle(cr, tx + cx, ty + cy, 8, 8);
        cairo_fill(cr);
      }
    cairo_restore(cr);
    sheet.paint(thumb, tx, ty);
    std::string label = entries_[i].name;
    // Long names lose their front and keep their last 27 bytes.
    if (label.size() > 28) label = "…" + label.substr(label.size() - 27);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, label.c_str(), &ext);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.85);
    cairo_move_to(cr, x0 + (kCellW - ext.x_advance) / 2.0, y0 + kCellH - 8);
    cairo_show_text(cr, label.c_str());
  }
  if (cairo_surface_write_to_png(sheet.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
}
