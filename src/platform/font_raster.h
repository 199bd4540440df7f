#pragma once
// TrueType rasterising with FreeType, CPU side: the image-font layer packs these glyphs into
// textures. Pixel size is the font size (FT_Set_Pixel_Sizes(face, 0, size)).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum FontStyle { FONT_BOLD = 1, FONT_ITALIC = 2, FONT_SMOOTH = 4 };

struct GlyphBitmap {
  int w = 0, h = 0;            // bitmap size
  int bearingX = 0;            // left edge relative to the pen
  int bearingY = 0;            // top edge above the baseline
  float advance = 0;           // pen advance in pixels
  std::vector<uint8_t> alpha;  // w * h coverage
};

class FontRaster {
 public:
  FontRaster() = default;
  FontRaster(const FontRaster&) = delete;  // owns a FreeType face
  FontRaster& operator=(const FontRaster&) = delete;
  ~FontRaster();
  // False when the file cannot be loaded as a font.
  bool Open(const std::string& path, int pixelSize, int style);
  // A missing glyph gives the font's default glyph (index 0).
  GlyphBitmap Render(char32_t codePoint);
  float Advance(char32_t codePoint);
  int Ascender() const { return ascender_; }
  int Descender() const { return descender_; }  // negative
  int LineHeight() const { return ascender_ - descender_; }
  int PixelSize() const { return size_; }

 private:
  void Close();
  // Loads the glyph's outline with bold and italic applied; false when nothing is open.
  bool LoadStyledGlyph(char32_t codePoint);

  void* library_ = nullptr;
  void* face_ = nullptr;    // shared with every other raster of the same file
  void* ftSize_ = nullptr;  // this raster's own size on that face
  int size_ = 0;
  int style_ = 0;
  int ascender_ = 0;
  int descender_ = 0;
};
