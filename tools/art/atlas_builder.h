#pragma once
#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "output.h"

// Packs named pictures into rows of one atlas picture and writes it with its texture-atlas
// file, the format the game's atlas reader takes (root "TextureAtlas", one "SubTexture" each).
class AtlasBuilder {
 public:
  explicit AtlasBuilder(int width) : width_(width) {}
  void add(const std::string& name, std::unique_ptr<Canvas> picture);
  // The picture goes to `picture_path` and the atlas file to `atlas_path`, both under the data
  // folder; the atlas names its picture relative to the image folder.
  void write(Output& out, const std::string& picture_path, const std::string& atlas_path,
             const std::string& image_path) const;

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<Canvas> picture;
    int x, y;
  };
  int width_;
  int pen_x_ = 0, pen_y_ = 0, row_h_ = 0;
  std::vector<Entry> entries_;
};
