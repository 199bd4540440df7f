/*
 * Places pictures left to right in rows as they are added, then paints them onto one canvas and
 * lists their positions in XML.
 */
#include "atlas_builder.h"

#include <algorithm>
#include <stdexcept>

namespace {
constexpr int kPadding = 2;  // keeps filtered edges from bleeding into the neighbours
}

void AtlasBuilder::add(const std::string& name, std::unique_ptr<Canvas> picture) {
  // Refuses a picture that could not fit even an empty row: a width of 256 takes at most 254.
  if (picture->width() + kPadding > width_) throw std::runtime_error("atlas picture too wide: " + name);
  // The new row starts below the tallest picture of the finished one, so row_h_ must be added
  // before it is reset.
  if (pen_x_ + picture->width() + kPadding > width_) {
    pen_x_ = 0;
    pen_y_ += row_h_;
    row_h_ = 0;
  }
  const int x = pen_x_ + kPadding, y = pen_y_ + kPadding;
  pen_x_ += picture->width() + kPadding;
  row_h_ = std::max(row_h_, picture->height() + kPadding);
  entries_.push_back({name, std::move(picture), x, y});
}

void AtlasBuilder::write(Output& out, const std::string& picture_path, const std::string& atlas_path,
                         const std::string& image_path) const {
  // The extra padding keeps a margin under the last row.
  Canvas atlas(width_, pen_y_ + row_h_ + kPadding);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + image_path + "\">\n";
  for (const Entry& e : entries_) {
    atlas.paint(*e.picture, e.x, e.y);
    xml += "  <SubTexture name=\"" + e.name + "\" x=\"" + std::to_string(e.x) + "\" y=\"" + std::to_string(e.y) +
           "\" width=\"" + std::to_string(e.picture->width()) + "\" height=\"" + std::to_string(e.picture->height()) +
           "\"/>\n";
  }
  xml += "</TextureAtlas>\n";
  out.png(atlas, picture_path);
  out.text(atlas_path, xml);
}
