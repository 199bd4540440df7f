// Image fonts: glyphs rendered by FreeType into one growing texture per font.
#include "platform/image_font.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/strings.h"

namespace {
// Draws text from glyphs packed into an atlas of fixed width that grows downwards. GlyphFor
// rasterises a character the first time it is needed, stores its coverage and marks the atlas
// dirty; Render lays out the string, uploads the atlas if it changed and draws one quad per glyph.
// coverage_ is the master copy, so the texture can be dropped and made again from it. Loading must
// succeed before text is measured or drawn, as it opens the rasteriser and sizes the atlas.
constexpr int kAtlasWidth = 512;
}

TImageFont::TImageFont() = default;

TImageFont::~TImageFont() {
  // Whatever draws with a font by default must not go on pointing at one that has gone.
  if (GetImageFont() == this) SetImageFont(nullptr);
  if (GamePtr && Game.DefaultFont == this) Game.DefaultFont = nullptr;
  if (texture_ && Renderer()) Renderer()->DestroyTexture(texture_);
}

bool TImageFont::Load(const std::string& path, int pixelSize, int style) {
  return LoadResolved(ResolvePath(path), pixelSize, style);
}

bool TImageFont::LoadResolved(const std::string& resolvedPath, int pixelSize, int style) {
  if (!raster_.Open(resolvedPath, pixelSize, style)) return false;
  atlasW_ = kAtlasWidth;
  atlasH_ = 256;
  coverage_.assign(static_cast<size_t>(atlasW_) * atlasH_, 0);
  // Latin-1 up front, so ordinary text never grows the texture mid-game.
  for (char32_t c = 32; c < 256; ++c)
    if (c < 127 || c >= 160) GlyphFor(c);
  return true;
}

std::shared_ptr<TImageFont> TImageFont::LoadOrExit(const std::string& path, int pixelSize, int style) {
  auto font = std::make_shared<TImageFont>();
  if (!font->Load(path, pixelSize, style)) ccRunTimeError("Error loading font " + path, 1);
  return font;
}

int TImageFont::Height() const { return raster_.LineHeight(); }
int TImageFont::Ascender() const { return raster_.Ascender(); }

void TImageFont::Grow() {
  // Rows run the atlas's width, so the new rows simply follow the old ones.
  atlasH_ *= 2;
  coverage_.resize(static_cast<size_t>(atlasW_) * atlasH_, 0);
  // The old texture has the old height, so it is dropped and the next Upload creates one instead
  // of updating it.
  if (texture_ && Renderer()) Renderer()->DestroyTexture(texture_);
  texture_ = 0;
}

const TImageFont::Glyph& TImageFont::GlyphFor(char32_t c) {
  auto found = glyphs_.find(c);
  if (found != glyphs_.end()) return found->second;
  GlyphBitmap bitmap = raster_.Render(c);
  // Glyphs fill rows from left to right, with a spare texel between them so that filtering does
  // not pick up a neighbour. At pen 500 a glyph 12 wide needs 513 of the 512 columns and starts a
  // new row, below the tallest glyph of the last.
  if (penX_ + bitmap.w + 1 > atlasW_) {
    penX_ = 1;
    penY_ += rowH_ + 1;
    rowH_ = 0;
  }
  while (penY_ + bitmap.h + 1 > atlasH_) Grow();
  Glyph g;
  g.x = penX_;
  g.y = penY_;
  g.w = bitmap.w;
  g.h = bitmap.h;
  g.bearingX = bitmap.bearingX;
  g.bearingY = bitmap.bearingY;
  g.advance = bitmap.advance;
  for (int row = 0; row < bitmap.h; ++row)
    for (int col = 0; col < bitmap.w; ++col)
      coverage_[static_cast<size_t>(g.y + row) * atlasW_ + g.x + col] = bitmap.alpha[row * bitmap.w + col];
  penX_ += bitmap.w + 1;
  rowH_ = std::max(rowH_, bitmap.h);
  dirty_ = true;
  // Render keeps the addresses of these entries while adding more, so glyphs_ must be a container
  // whose elements stay put as it grows.
  return glyphs_.emplace(c, g).first->second;
}

void TImageFont::Upload(RenderBackend& renderer) {
  Pixmap atlas;
  atlas.w = atlasW_;
  atlas.h = atlasH_;
  atlas.rgba.resize(coverage_.size() * 4);
  for (size_t i = 0; i < coverage_.size(); ++i) {
    uint8_t* texel = &atlas.rgba[i * 4];
    // White texels with the coverage as alpha let one atlas serve every text colour, which is
    // applied as a tint at drawing.
    texel[0] = texel[1] = texel[2] = 255;
    texel[3] = coverage_[i];
  }
  if (texture_)
    renderer.UpdateTexture(texture_, atlas);
  else
    texture_ = renderer.CreateTexture(atlas, true);
  dirty_ = false;
}

int TImageFont::TextWidth(const std::string& text) {
  float width = 0;
  // NextCodePoint moves i forward itself, by as many bytes as the character takes. Measuring may
  // add glyphs, but their upload is left to Render.
  for (size_t i = 0; i < text.size();) width += GlyphFor(NextCodePoint(text, i)).advance;
  return static_cast<int>(std::ceil(width));
}

void TImageFont::Render(const std::string& text, const Placement& p) {
  RenderBackend* renderer = Renderer();
  if (!renderer) return;
  // Lay the glyphs out first: new glyphs may change the texture.
  struct Quad {
    const Glyph* glyph;
    float pen;
  };
  std::vector<Quad> quads;
  float pen = 0;
  for (size_t i = 0; i < text.size();) {
    const Glyph& g = GlyphFor(NextCodePoint(text, i));
    quads.push_back({&g, pen});
    pen += g.advance;
  }
  // Must follow the layout loop, which may have grown the atlas and reset texture_ to 0.
  if (!texture_ || dirty_) Upload(*renderer);
  // Only the size of the scale counts: a negative one does not mirror the text.
  float sx = std::fabs(p.scaleX), sy = std::fabs(p.scaleY);
  int ascender = raster_.Ascender();
  for (const Quad& q : quads) {
    const Glyph& g = *q.glyph;
    // Blank glyphs such as the space draw nothing; their advance is already in the pen positions.
    if (g.w == 0 || g.h == 0) continue;
    // The glyph's top-left before transforming, relative to the anchor.
    float gx = (p.x - p.ax) + (q.pen + g.bearingX) * sx;
    // Lines glyphs up on the baseline: with an ascender of 20 and a bearing of 15, the glyph
    // starts 5 units, times the scale, below the top of the line.
    float gy = (p.y - p.ay) + (ascender - g.bearingY) * sy;
    TextureDraw d;
    d.texture = texture_;
    d.srcX = static_cast<float>(g.x);
    d.srcY = static_cast<float>(g.y);
    d.srcW = static_cast<float>(g.w);
    d.srcH = static_cast<float>(g.h);
    d.dstX = p.ax + gx;
    d.dstY = p.ay + gy;
    d.dstW = g.w * sx;
    d.dstH = g.h * sy;
    d.angle = p.rotation;
    // Adding centreX to dstX gives p.ax for every glyph, so the string turns as one piece about
    // the anchor. With p.x 100, p.ax 110 and a first glyph without bearing, gx is -10, dstX 100
    // and centreX 10.
    d.centreX = -gx;
    d.centreY = -gy;
    // Clamped before narrowing, as 300 would otherwise wrap to 44.
    d.r = static_cast<uint8_t>(std::clamp(p.r, 0, 255));
    d.g = static_cast<uint8_t>(std::clamp(p.g, 0, 255));
    d.b = static_cast<uint8_t>(std::clamp(p.b, 0, 255));
    d.alpha = p.alpha;
    d.blend = p.blend;
    renderer->DrawTexture(d);
  }
}
