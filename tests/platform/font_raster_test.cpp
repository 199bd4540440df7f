/*
 * Renders glyphs from one installed sans font and checks their measures and ink. Most checks
 * compare sums, sizes and positions between two renderings and not against stored pixels, so they
 * hold without reference pictures. Ink and InkCentre turn a bitmap into the numbers being
 * compared. The font has to be present at the path in kSans, or the tests stop at their first
 * Open. The last tests cover opening failures and several rasters working on the same font file.
 */
#include "platform/font_raster.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <string_view>

namespace {

const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Sum of the alpha bytes: both a larger and a more solid glyph give a higher number, and an empty
// bitmap gives 0.
int Ink(const GlyphBitmap& glyph) { return std::accumulate(glyph.alpha.begin(), glyph.alpha.end(), 0); }

// Mean column of the ink in one bitmap row, or -1 for an empty row.
double InkCentre(const GlyphBitmap& glyph, int row) {
  // Alpha values 0, 255, 255 give (255 * 1 + 255 * 2) / 510 = 1.5. The row must lie within the
  // bitmap, as the index is not checked, and the test on sum avoids dividing zero by zero.
  double sum = 0, weighted = 0;
  for (int x = 0; x < glyph.w; ++x) {
    const int a = glyph.alpha[row * glyph.w + x];
    sum += a;
    weighted += a * x;
  }
  return sum > 0 ? weighted / sum : -1;
}

}  // namespace

TEST(FontRaster, LineHeightFollowsThePixelSize) {
  for (const int size : {10, 24, 48}) {
    SCOPED_TRACE(size);
    FontRaster font;
    ASSERT_TRUE(font.Open(kSans, size, FONT_SMOOTH));
    EXPECT_EQ(font.PixelSize(), size);
    EXPECT_GT(font.Ascender(), 0);
    EXPECT_LT(font.Descender(), 0);
    // For size 24 the line height must lie between 24 and 36.
    EXPECT_GE(font.LineHeight(), size);
    EXPECT_LE(font.LineHeight(), size * 3 / 2);
    // Every glyph of the text fits between the ascender and the descender.
    for (const char32_t c : std::u32string_view(U"ÅgjÉ|")) {
      // bearingY is the height of the top row above the baseline, so bearingY - h is the bottom
      // edge and goes negative below it: a top of 14 with 20 rows ends at -6.
      const GlyphBitmap g = font.Render(c);
      EXPECT_LE(g.bearingY, font.Ascender()) << static_cast<int>(c);
      EXPECT_GE(g.bearingY - g.h, font.Descender()) << static_cast<int>(c);
    }
  }
}

TEST(FontRaster, GlyphsHaveAdvancesAndInkWhereExpected) {
  FontRaster font;
  ASSERT_TRUE(font.Open(kSans, 24, FONT_SMOOTH));
  for (const char32_t c : std::u32string_view(U"AWig1?é€")) {
    SCOPED_TRACE(static_cast<int>(c));
    const GlyphBitmap g = font.Render(c);
    EXPECT_GT(font.Advance(c), 0);
    // Measuring a character and drawing it must report the same advance.
    EXPECT_EQ(g.advance, font.Advance(c));
    ASSERT_GT(g.w, 0);
    ASSERT_GT(g.h, 0);
    ASSERT_EQ(g.alpha.size(), static_cast<size_t>(g.w) * g.h);
    EXPECT_GT(Ink(g), 0);
  }
  EXPECT_GT(font.Advance(U'W'), font.Advance(U'i'));
  EXPECT_GT(font.Render(U'g').h, font.Render(U'g').bearingY);  // the tail hangs below
  const GlyphBitmap space = font.Render(U' ');
  EXPECT_GT(space.advance, 0);
  EXPECT_EQ(Ink(space), 0);
}

TEST(FontRaster, SmoothGivesGreysAndMonoOnlyFullOrEmpty) {
  FontRaster smooth, mono;
  ASSERT_TRUE(smooth.Open(kSans, 24, FONT_SMOOTH));
  ASSERT_TRUE(mono.Open(kSans, 24, 0));
  const GlyphBitmap s = smooth.Render(U'O');
  const GlyphBitmap m = mono.Render(U'O');
  int greys = 0;
  for (const uint8_t a : s.alpha) greys += a > 0 && a < 255;
  EXPECT_GT(greys, 10);
  // Without this check an empty bitmap would pass the loop below, which would then have nothing to
  // look at.
  ASSERT_GT(Ink(m), 0);
  for (const uint8_t a : m.alpha) ASSERT_TRUE(a == 0 || a == 255);
}

TEST(FontRaster, BoldIsWiderAndHeavier) {
  for (const int style : {0, static_cast<int>(FONT_SMOOTH)}) {
    SCOPED_TRACE(style);
    FontRaster regular, bold;
    // Size 48 makes the bold growth a whole number, 48 / 24 = 2 pixels, so the advance can be
    // compared exactly.
    ASSERT_TRUE(regular.Open(kSans, 48, style));
    ASSERT_TRUE(bold.Open(kSans, 48, style | FONT_BOLD));
    for (const char32_t c : {U'W', U'o', U'l'}) {
      // The outline grows by size / 24 pixels, and the pen moves on by the same.
      EXPECT_EQ(bold.Advance(c), regular.Advance(c) + 2.0f);
      EXPECT_GT(bold.Render(c).w, regular.Render(c).w);
      // At least a tenth more ink: 1000 in the regular glyph asks for more than 1100. Multiplying
      // before dividing keeps the integer arithmetic from losing the tenth.
      EXPECT_GT(Ink(bold.Render(c)), Ink(regular.Render(c)) * 11 / 10);
    }
  }
}

TEST(FontRaster, ItalicLeansRightWithoutChangingTheAdvance) {
  FontRaster upright, italic;
  ASSERT_TRUE(upright.Open(kSans, 48, FONT_SMOOTH));
  ASSERT_TRUE(italic.Open(kSans, 48, FONT_SMOOTH | FONT_ITALIC));
  // The letter is a single upright stroke, so the centre of a row follows the slant directly. Rows
  // 1 and h - 2 are compared below because the outermost rows may carry just a faint edge.
  const GlyphBitmap straight = upright.Render(U'l');
  const GlyphBitmap leaning = italic.Render(U'l');
  EXPECT_EQ(italic.Advance(U'l'), upright.Advance(U'l'));
  EXPECT_GT(leaning.w, straight.w + 5);
  // Screen rows run downwards: the top of a right-leaning stroke lies further right.
  EXPECT_GT(InkCentre(leaning, 1), InkCentre(leaning, leaning.h - 2) + 5);
  EXPECT_NEAR(InkCentre(straight, 1), InkCentre(straight, straight.h - 2), 1.0);
}

TEST(FontRaster, MissingGlyphDrawsTheDefaultGlyph) {
  FontRaster font;
  ASSERT_TRUE(font.Open(kSans, 24, FONT_SMOOTH | FONT_BOLD));
  const GlyphBitmap missing = font.Render(0x10FFFD);
  const GlyphBitmap otherMissing = font.Render(0xE0FFF);
  // This value lies above 0x10FFFF, the end of Unicode, and must fall back like a character the
  // font lacks.
  const GlyphBitmap outOfRange = font.Render(0x7FFFFFFF);
  EXPECT_GT(missing.advance, 0);
  EXPECT_GT(Ink(missing), 0);
  EXPECT_EQ(missing.alpha, otherMissing.alpha);
  EXPECT_EQ(missing.alpha, outOfRange.alpha);
  // Guards against a fallback that passes simply because every character draws the same picture.
  EXPECT_NE(missing.alpha, font.Render(U'A').alpha);
}

TEST(FontRaster, BadOpenFailsAndLeavesTheFontClosed) {
  FontRaster font;
  // Opened successfully first, so the first failure in the table has to clear a working font and
  // not merely leave a fresh one empty.
  ASSERT_TRUE(font.Open(kSans, 24, FONT_SMOOTH));
  struct Case {
    const char* name;
    std::string path;
    int size;
  };
  const Case cases[] = {
      {"missing file", "/no/such/font.ttf", 24},
      {"not a font", __FILE__, 24},
      {"a folder", "/usr/share/fonts", 24},
      {"size zero", kSans, 0},
      {"negative size", kSans, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(font.Open(c.path, c.size, FONT_SMOOTH));
    EXPECT_EQ(font.LineHeight(), 0);
    EXPECT_EQ(font.Advance(U'A'), 0);
    EXPECT_EQ(font.Render(U'A').w, 0);
  }
  ASSERT_TRUE(font.Open(kSans, 12, FONT_SMOOTH));  // a closed font opens again
  EXPECT_GT(font.Advance(U'A'), 0);
}

// Rasters of one file share its face; each keeps its own size and style however their calls
// interleave, and one closing leaves the others working.
TEST(FontRaster, RastersOfOneFileKeepTheirOwnSizesAndStyles) {
  // Reference pictures, made while just one raster exists, to compare with those drawn when two
  // are open.
  GlyphBitmap smallAlone, bigAlone;
  {
    FontRaster font;
    ASSERT_TRUE(font.Open(kSans, 12, FONT_SMOOTH));
    smallAlone = font.Render(U'W');
    ASSERT_TRUE(font.Open(kSans, 30, FONT_SMOOTH | FONT_BOLD));
    bigAlone = font.Render(U'W');
  }
  auto small = std::make_unique<FontRaster>();
  FontRaster big;
  ASSERT_TRUE(small->Open(kSans, 12, FONT_SMOOTH));
  ASSERT_TRUE(big.Open(kSans, 30, FONT_SMOOTH | FONT_BOLD));
  // The small raster was opened first but is drawn second, and the big one is drawn again after
  // it. A size or style left in the shared face by the previous call would show up as a different
  // bitmap.
  EXPECT_EQ(big.Render(U'W').alpha, bigAlone.alpha);
  EXPECT_EQ(small->Render(U'W').alpha, smallAlone.alpha);
  EXPECT_LT(small->LineHeight(), big.LineHeight());
  // Held by pointer so that it can close here, while the big raster still needs the face.
  small.reset();
  const GlyphBitmap after = big.Render(U'W');
  EXPECT_EQ(after.alpha, bigAlone.alpha);
  EXPECT_EQ(after.advance, bigAlone.advance);
}
