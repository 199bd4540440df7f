#include "platform/font_raster.h"

#include <cstdlib>
#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H

namespace {

// One FreeType library serves every font; it goes when the last font does, so a font that
// outlives static destruction never uses a freed library.
FT_Library sharedLibrary = nullptr;
int sharedUsers = 0;

FT_Library AcquireLibrary() {
  if (sharedUsers == 0 && FT_Init_FreeType(&sharedLibrary) != 0) return nullptr;
  ++sharedUsers;
  return sharedLibrary;
}

void ReleaseLibrary() {
  if (--sharedUsers == 0) {
    FT_Done_FreeType(sharedLibrary);
    sharedLibrary = nullptr;
  }
}

FT_Face AsFace(void* face) { return static_cast<FT_Face>(face); }

// One face per font file serves every size and style of it (each raster has its own FT_Size),
// so a file is parsed once however many fonts the game makes of it.
struct SharedFace {
  FT_Face face = nullptr;
  int users = 0;
};
std::map<std::string, SharedFace>& Faces() {
  static auto* faces = new std::map<std::string, SharedFace>;
  return *faces;
}

FT_Face AcquireFace(FT_Library library, const std::string& path) {
  SharedFace& shared = Faces()[path];
  if (!shared.face && FT_New_Face(library, path.c_str(), 0, &shared.face) != 0) {
    Faces().erase(path);
    return nullptr;
  }
  ++shared.users;
  return shared.face;
}

void ReleaseFace(FT_Face face) {
  for (auto it = Faces().begin(); it != Faces().end(); ++it) {
    if (it->second.face != face) continue;
    if (--it->second.users == 0) {
      FT_Done_Face(face);
      Faces().erase(it);
    }
    return;
  }
}

// 26.6 fixed point to whole pixels, away from the baseline.
int CeilPixels(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }
int FloorPixels(FT_Pos v) { return static_cast<int>(v >> 6); }

// The slant of a synthetic italic: x grows by about a fifth of the height above the baseline.
constexpr FT_Fixed kItalicShear = 0x3666;

void CopyCoverage(const FT_Bitmap& bitmap, GlyphBitmap& glyph) {
  glyph.w = static_cast<int>(bitmap.width);
  glyph.h = static_cast<int>(bitmap.rows);
  glyph.alpha.assign(static_cast<size_t>(glyph.w) * glyph.h, 0);
  const int stride = std::abs(bitmap.pitch);
  for (int y = 0; y < glyph.h; ++y) {
    // A negative pitch stores the rows bottom up.
    const unsigned char* src = bitmap.buffer + (bitmap.pitch >= 0 ? y : glyph.h - 1 - y) * stride;
    uint8_t* dst = glyph.alpha.data() + static_cast<size_t>(y) * glyph.w;
    for (int x = 0; x < glyph.w; ++x) {
      if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      } else {
        dst[x] = src[x];
      }
    }
  }
}

}  // namespace

FontRaster::~FontRaster() { Close(); }

void FontRaster::Close() {
  if (ftSize_) FT_Done_Size(static_cast<FT_Size>(ftSize_));
  ftSize_ = nullptr;
  if (face_) ReleaseFace(AsFace(face_));
  face_ = nullptr;
  if (library_) ReleaseLibrary();
  library_ = nullptr;
  size_ = ascender_ = descender_ = 0;
}

bool FontRaster::Open(const std::string& path, int pixelSize, int style) {
  Close();
  if (pixelSize <= 0) return false;
  FT_Library library = AcquireLibrary();
  if (!library) return false;
  library_ = library;
  FT_Face face = AcquireFace(library, path);
  if (!face) {
    Close();
    return false;
  }
  face_ = face;
  FT_Size ftSize = nullptr;
  if (FT_New_Size(face, &ftSize) != 0) {
    Close();
    return false;
  }
  ftSize_ = ftSize;
  // Styles are made by changing outlines, so a font without outlines cannot serve.
  if (!FT_IS_SCALABLE(face) || FT_Activate_Size(ftSize) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    Close();
    return false;
  }
  size_ = pixelSize;
  style_ = style;
  ascender_ = CeilPixels(face->size->metrics.ascender);
  descender_ = FloorPixels(face->size->metrics.descender);
  return true;
}

bool FontRaster::LoadStyledGlyph(char32_t codePoint) {
  if (!face_ || FT_Activate_Size(static_cast<FT_Size>(ftSize_)) != 0) return false;
  FT_Face face = AsFace(face_);
  // FT_Get_Char_Index gives 0, the font's default glyph, for a missing code point.
  const FT_UInt index = FT_Get_Char_Index(face, codePoint);
  const FT_Int32 target = (style_ & FONT_SMOOTH) ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | target) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  if (style_ & FONT_BOLD) {
    const FT_Pos strength = static_cast<FT_Pos>(size_) * 64 / 24;
    FT_Outline_Embolden(&slot->outline, strength);
    slot->advance.x += strength;
  }
  if (style_ & FONT_ITALIC) {
    FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
    FT_Outline_Transform(&slot->outline, &shear);
  }
  return true;
}

GlyphBitmap FontRaster::Render(char32_t codePoint) {
  GlyphBitmap glyph;
  if (!LoadStyledGlyph(codePoint)) return glyph;
  FT_GlyphSlot slot = AsFace(face_)->glyph;
  glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
  const FT_Render_Mode mode = (style_ & FONT_SMOOTH) ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
  if (FT_Render_Glyph(slot, mode) != 0) return glyph;
  glyph.bearingX = slot->bitmap_left;
  glyph.bearingY = slot->bitmap_top;
  CopyCoverage(slot->bitmap, glyph);
  return glyph;
}

float FontRaster::Advance(char32_t codePoint) {
  if (!LoadStyledGlyph(codePoint)) return 0;
  return static_cast<float>(AsFace(face_)->glyph->advance.x) / 64.0f;
}
