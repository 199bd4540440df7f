#pragma once
// An image font: a TrueType face rendered at one pixel size into a glyph texture that fills on
// demand. Lines are laid out by advances (no kerning); the top of the line box is the anchor.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/font_raster.h"
#include "platform/pixmap.h"

class RenderBackend;

class TImageFont {
 public:
  TImageFont();
  ~TImageFont();
  // False when the file cannot be loaded.
  bool Load(const std::string& path, int pixelSize, int style);
  // Load of a path ResolvePath has already given. It touches nothing but this font and FreeType,
  // so it may run on another thread while no other font is made, drawn or released.
  bool LoadResolved(const std::string& resolvedPath, int pixelSize, int style);
  // A failure is fatal: "Error loading font " + path.
  static std::shared_ptr<TImageFont> LoadOrExit(const std::string& path, int pixelSize, int style);

  std::string name;
  int TextWidth(const std::string& text);
  int Height() const;  // ascender - descender, rounded up
  int Ascender() const;

  // Draws at (x, y) window-logical coordinates with the given transform about (ax, ay).
  struct Placement {
    float x = 0, y = 0;
    float ax = 0, ay = 0;  // anchor: rotation and scale centre
    float rotation = 0, scaleX = 1, scaleY = 1;
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    int blend = 3;
  };
  void Render(const std::string& text, const Placement& p);

 private:
  struct Glyph {
    int x = 0, y = 0, w = 0, h = 0;  // in the atlas
    int bearingX = 0, bearingY = 0;
    float advance = 0;
  };
  const Glyph& GlyphFor(char32_t c);
  void Grow();
  void Upload(RenderBackend& renderer);

  FontRaster raster_;
  std::map<char32_t, Glyph> glyphs_;
  // The atlas's glyph coverage, one byte a texel: the texture is white with this as its alpha,
  // and is made from it for each upload only.
  std::vector<uint8_t> coverage_;
  int atlasW_ = 0, atlasH_ = 0;
  int texture_ = 0;
  bool dirty_ = false;
  int penX_ = 1, penY_ = 1, rowH_ = 0;
};
using FontPtr = std::shared_ptr<TImageFont>;
