// The CPU rasteriser on exact pixels: blends with colour and alpha modulation, quarter turns and
// mirrors, clipping, filtering, rectangle and line ends, textures changing within a frame, and
// banded drawing matching serial drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "platform/draw.h"
#include "platform/random.h"
#include "platform/soft_render_backend.h"
#include "support/headless_game.h"

namespace {

// Channels are ints so that expected values can be worked out without narrowing. The equality and
// the stream output let the test macros compare two colours and print both when they differ.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Four bytes a texel in the order red, green, blue, alpha, rows from the top with no padding. The
// tests index pixmaps by that layout directly, as (y * w + x) * 4.
Pixmap Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  Pixmap p;
  p.w = w;
  p.h = h;
  p.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = r;
    p.rgba[i + 1] = g;
    p.rgba[i + 2] = b;
    p.rgba[i + 3] = a;
  }
  return p;
}

// Every texel its own colour, so a misplaced one shows.
Rgb CellColour(int i, int j) { return {10 + 20 * i, 10 + 40 * j, 200}; }
// Solid has already made the alpha opaque, so only the colour bytes are written. The casts wrap
// above 255, so a texel equals CellColour as it stands only up to column 12 and row 6; larger
// pixmaps from here serve as varied patterns and are not compared with CellColour.
Pixmap Cells(int w, int h) {
  Pixmap p = Solid(w, h, 0, 0, 0);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      uint8_t* px = &p.rgba[(static_cast<size_t>(j) * w + i) * 4];
      Rgb c = CellColour(i, j);
      px[0] = static_cast<uint8_t>(c.r);
      px[1] = static_cast<uint8_t>(c.g);
      px[2] = static_cast<uint8_t>(c.b);
    }
  return p;
}

// Source and destination sizes are given apart, so a draw scales whenever they differ. The source
// corner, turn, mirrors, modulation and blend keep the defaults of TextureDraw until a test sets
// them.
TextureDraw Place(int texture, float x, float y, float w, float h, float srcW, float srcH) {
  TextureDraw d;
  d.texture = texture;
  d.srcW = srcW;
  d.srcH = srcH;
  d.dstX = x;
  d.dstY = y;
  d.dstW = w;
  d.dstH = h;
  return d;
}

// Draws on a 32 by 24 frame with one thread, so these tests see serial drawing. At and CountNot
// look at the copy in frame, not at the renderer, so Read has to follow the draws before any pixel
// is checked.
class SoftRender : public ::testing::Test {
 protected:
  static constexpr int kW = 32, kH = 24;
  SoftRenderBackend r{kW, kH, 1};
  Pixmap frame;

  void Read() { ASSERT_TRUE(r.ReadPixels(frame)); }
  // The position must lie inside the frame last read, since it indexes the bytes directly. Alpha
  // is left out of the result.
  Rgb At(int x, int y) const {
    const uint8_t* p = &frame.rgba[(static_cast<size_t>(y) * frame.w + x) * 4];
    return {p[0], p[1], p[2]};
  }
  // Pixels that are not the given colour.
  int CountNot(Rgb c) const {
    int n = 0;
    for (int y = 0; y < frame.h; ++y)
      for (int x = 0; x < frame.w; ++x) n += !(At(x, y) == c);
    return n;
  }
};

// One row of the blend table: a texel of fixed colour, its alpha, the modulation and the wanted
// pixel. Modulation comes first: 200 * 128 / 255 gives 100. Shade gives 200 * 100 / 255 = 78 and
// 50 * 100 / 255 = 20, rounded to nearest. Double then doubles the rounded product, so 78 becomes
// 156 and not 157, and 157 over the brighter background becomes 314, clamped to 255.
struct BlendCase {
  const char* name;
  int blend;
  Rgb background;
  uint8_t texelAlpha;
  Rgb mod;
  float alpha;
  Rgb want;
};

// A (200, 100, 50) texel over the background, blended by SDL's rules with the colour
// modulation on the source colour and the alpha modulation on its alpha.
const BlendCase kBlendCases[] = {
    {"alpha, opaque", BLEND_ALPHA, {100, 100, 100}, 255, {255, 255, 255}, 1, {200, 100, 50}},
    {"alpha, half", BLEND_ALPHA, {100, 100, 100}, 255, {255, 255, 255}, 0.5f, {150, 100, 75}},
    {"alpha, from the texel", BLEND_ALPHA, {100, 100, 100}, 128, {255, 255, 255}, 1, {150, 100, 75}},
    {"alpha, colour modulated", BLEND_ALPHA, {100, 100, 100}, 255, {128, 255, 0}, 1, {100, 100, 0}},
    {"alpha, colour and alpha modulated", BLEND_ALPHA, {100, 100, 100}, 255, {128, 255, 0}, 0.5f, {100, 100, 50}},
    {"alpha, zero alpha draws nothing", BLEND_ALPHA, {100, 100, 100}, 255, {255, 255, 255}, 0, {100, 100, 100}},
    {"alpha, transparent texel", BLEND_ALPHA, {100, 100, 100}, 0, {255, 255, 255}, 1, {100, 100, 100}},
    {"mask blends as alpha", BLEND_MASK, {100, 100, 100}, 255, {255, 255, 255}, 0.5f, {150, 100, 75}},
    {"solid copies, alpha ignored", BLEND_SOLID, {100, 100, 100}, 64, {255, 255, 255}, 0.5f, {200, 100, 50}},
    {"solid, colour modulated", BLEND_SOLID, {100, 100, 100}, 255, {128, 255, 0}, 1, {100, 100, 0}},
    {"light adds and clamps", BLEND_LIGHT, {100, 100, 100}, 255, {255, 255, 255}, 1, {255, 200, 150}},
    {"light, half alpha", BLEND_LIGHT, {100, 100, 100}, 255, {255, 255, 255}, 0.5f, {200, 150, 125}},
    {"light, from the texel", BLEND_LIGHT, {100, 100, 100}, 128, {255, 255, 255}, 1, {200, 150, 125}},
    {"light, colour modulated", BLEND_LIGHT, {100, 100, 100}, 255, {128, 255, 0}, 1, {200, 200, 100}},
    {"shade multiplies", BLEND_SHADE, {100, 100, 100}, 255, {255, 255, 255}, 1, {78, 39, 20}},
    {"shade ignores alpha", BLEND_SHADE, {100, 100, 100}, 64, {255, 255, 255}, 0.25f, {78, 39, 20}},
    {"shade, colour modulated", BLEND_SHADE, {100, 100, 100}, 255, {128, 255, 0}, 1, {39, 39, 0}},
    {"double is twice the product", BLEND_DOUBLE, {100, 100, 100}, 255, {255, 255, 255}, 1, {156, 78, 40}},
    {"double clamps", BLEND_DOUBLE, {200, 200, 200}, 255, {255, 255, 255}, 1, {255, 156, 78}},
};

TEST_F(SoftRender, BlendsFollowTheirRules) {
  for (const BlendCase& c : kBlendCases) {
    SCOPED_TRACE(c.name);
    // The texel's alpha is part of the texture, so each case needs a texture of its own; it is
    // destroyed at the end of the pass.
    int tex = r.CreateTexture(Solid(4, 4, 200, 100, 50, c.texelAlpha), false);
    ASSERT_GT(tex, 0);
    r.Clear(static_cast<uint8_t>(c.background.r), static_cast<uint8_t>(c.background.g),
            static_cast<uint8_t>(c.background.b));
    TextureDraw d = Place(tex, 8, 8, 4, 4, 4, 4);
    d.r = static_cast<uint8_t>(c.mod.r);
    d.g = static_cast<uint8_t>(c.mod.g);
    d.b = static_cast<uint8_t>(c.mod.b);
    d.alpha = c.alpha;
    d.blend = c.blend;
    r.DrawTexture(d);
    Read();
    // The 4 by 4 draw at (8, 8) covers 8 to 11 both ways, so these are its first and last pixels
    // and column 12 is the first one outside.
    EXPECT_EQ(At(8, 8), c.want);
    EXPECT_EQ(At(11, 11), c.want);
    EXPECT_EQ(At(12, 8), c.background) << "nothing beyond the texture";
    EXPECT_EQ(frame.rgba[3], 255) << "the frame stays opaque";
    r.DestroyTexture(tex);
  }
}

// A white texel times a tint is the tint itself, so a rectangle and a tinted white texture must
// give equal pixels. Both are drawn into the same frame, at x 0 and x 4, and compared with each
// other instead of with fixed numbers. The three background channels differ, so swapped channels
// would show.
TEST_F(SoftRender, RectanglesBlendAsAWhiteTextureTintedTheirColour) {
  int white = r.CreateTexture(Solid(2, 2, 255, 255, 255), true);
  for (int blend : {BLEND_ALPHA, BLEND_SOLID, BLEND_LIGHT, BLEND_SHADE, BLEND_DOUBLE, BLEND_MASK})
    for (float alpha : {1.0f, 0.6f, 0.2f, 0.0f}) {
      SCOPED_TRACE(testing::Message() << "blend " << blend << " alpha " << alpha);
      r.Clear(90, 160, 220);
      r.FillRect(0, 0, 2, 2, 230, 120, 10, alpha, blend);
      TextureDraw d = Place(white, 4, 0, 2, 2, 2, 2);
      d.r = 230;
      d.g = 120;
      d.b = 10;
      d.alpha = alpha;
      d.blend = blend;
      r.DrawTexture(d);
      Read();
      EXPECT_EQ(At(0, 0), At(4, 0));
      EXPECT_EQ(At(1, 1), At(5, 1));
    }
}

// A turn, the mirrors and a function giving the pixel where each texel must land. Angles of -90
// and 450 are in the table to show that they act as 270 and 90.
struct TurnCase {
  float angle;
  bool flipH, flipV;
  std::function<std::pair<int, int>(int, int)> where;  // texel (i, j) -> pixel
};

TEST_F(SoftRender, QuarterTurnsAndMirrorsPlaceEveryTexelExactly) {
  // Filtered on purpose: quarter turns at whole positions must still land on texel centres.
  int cells = r.CreateTexture(Cells(4, 2), true);
  // Turned clockwise about the destination's top-left corner at (10, 10).
  const TurnCase cases[] = {
      {0, false, false,
       [](int i, int j) {
         return std::pair{10 + i, 10 + j};
       }},
      {90, false, false,
       [](int i, int j) {
         // A texel centre (i + 0.5, j + 0.5) from the corner turns to (-(j + 0.5), i + 0.5), so
         // texel (0, 0) lands in pixel (9, 10), just left of the corner it turned about.
         return std::pair{9 - j, 10 + i};
       }},
      {180, false, false,
       [](int i, int j) {
         return std::pair{9 - i, 9 - j};
       }},
      {270, false, false,
       [](int i, int j) {
         return std::pair{10 + j, 9 - i};
       }},
      {-90, false, false,
       [](int i, int j) {
         return std::pair{10 + j, 9 - i};
       }},
      {450, false, false,
       [](int i, int j) {
         return std::pair{9 - j, 10 + i};
       }},
      {0, true, false,
       [](int i, int j) {
         return std::pair{13 - i, 10 + j};
       }},
      {0, false, true,
       [](int i, int j) {
         return std::pair{10 + i, 11 - j};
       }},
      {0, true, true,
       [](int i, int j) {
         return std::pair{13 - i, 11 - j};
       }},
      {90, true, false,
       [](int i, int j) {
         // The mirror is applied before the turn: column i first becomes 3 - i, and the quarter
         // turn then puts it at row 10 + (3 - i).
         return std::pair{9 - j, 13 - i};
       }},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << " flipH " << c.flipH << " flipV " << c.flipV);
    r.Clear(0, 0, 0);
    TextureDraw d = Place(cells, 10, 10, 4, 2, 4, 2);
    d.angle = c.angle;
    d.flipH = c.flipH;
    d.flipV = c.flipV;
    r.DrawTexture(d);
    Read();
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 4; ++i) {
        auto [x, y] = c.where(i, j);
        EXPECT_EQ(At(x, y), CellColour(i, j)) << "texel " << i << ", " << j;
      }
    // The 4 by 2 texels make eight pixels, and none of them can pass for background because each
    // has a blue of 200.
    EXPECT_EQ(CountNot({0, 0, 0}), 8) << "no pixel outside the turned rectangle";
  }
}

TEST_F(SoftRender, DrawsAreClippedAtTheFrameEdges) {
  int red = r.CreateTexture(Solid(4, 4, 255, 0, 0), false);
  r.Clear(0, 0, 0);
  // Each draw hangs two pixels over a corner of the frame, leaving a 2 by 2 square inside; the two
  // squares make the eight red pixels counted below.
  r.DrawTexture(Place(red, -2, -2, 4, 4, 4, 4));
  r.DrawTexture(Place(red, kW - 2, kH - 2, 4, 4, 4, 4));
  Read();
  EXPECT_EQ(At(0, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(1, 1), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(kW - 1, kH - 1), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(kW - 2, kH - 2), (Rgb{255, 0, 0}));
  EXPECT_EQ(CountNot({0, 0, 0}), 8);

  // Wholly off the frame, degenerate or not a number: nothing changes.
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // The first two draws just touch the left and right edges from outside, and the others lie
  // further out, have a size of zero or less, or hold a value that is not finite. They share one
  // frame because a single stray pixel from any of them fails the count.
  r.Clear(0, 0, 0);
  r.DrawTexture(Place(red, -4, 5, 4, 4, 4, 4));
  r.DrawTexture(Place(red, kW, 5, 4, 4, 4, 4));
  r.DrawTexture(Place(red, 5, -40, 4, 4, 4, 4));
  r.DrawTexture(Place(red, 5, 1e9f, 4, 4, 4, 4));
  r.DrawTexture(Place(red, 5, 5, 0, 4, 4, 4));
  r.DrawTexture(Place(red, 5, 5, -4, 4, 4, 4));
  r.DrawTexture(Place(red, 5, 5, 4, 4, 0, 4));
  r.DrawTexture(Place(red, nan, 5, 4, 4, 4, 4));
  r.DrawTexture(Place(red, 5, 5, inf, 4, 4, 4));
  r.FillRect(nan, 0, 5, 5, 255, 255, 255, 1, BLEND_SOLID);
  r.FillRect(-10, -10, 5, 5, 255, 255, 255, 1, BLEND_SOLID);
  r.DrawLine(-10, -10, -3, -1, 255, 255, 255, 1, BLEND_SOLID);
  r.DrawLine(0, inf, 3, 3, 255, 255, 255, 1, BLEND_SOLID);
  Read();
  EXPECT_EQ(CountNot({0, 0, 0}), 0);

  // Turned across the left edge, and stretched far past every edge.
  r.Clear(0, 0, 0);
  // The turn is about the middle of the square, which is at (1, 12) on the frame. Pixel (0, 12) is
  // next to it, so it is covered at any angle.
  TextureDraw turned = Place(red, -3, 8, 8, 8, 4, 4);
  turned.angle = 30;
  turned.centreX = turned.centreY = 4;
  r.DrawTexture(turned);
  Read();
  EXPECT_EQ(At(0, 12), (Rgb{255, 0, 0}));
  // This runs from a million pixels before the frame to three million past its origin, so it must
  // set each pixel. No clear is needed first, as the turned square under it is painted over.
  r.DrawTexture(Place(red, -1e6f, -1e6f, 4e6f, 4e6f, 4, 4));
  Read();
  EXPECT_EQ(CountNot({255, 0, 0}), 0);
}

TEST_F(SoftRender, ANonFiniteValueInAnyFieldDrawsNothing) {
  int red = r.CreateTexture(Solid(4, 4, 255, 0, 0), true);
  // Pointers to members let one loop put each bad value into each field in turn, with the other
  // fields left valid. A new float field that places the draw needs an entry here to be tested.
  float TextureDraw::*const fields[] = {&TextureDraw::srcX,    &TextureDraw::srcY,   &TextureDraw::srcW,
                                        &TextureDraw::srcH,    &TextureDraw::dstX,   &TextureDraw::dstY,
                                        &TextureDraw::dstW,    &TextureDraw::dstH,   &TextureDraw::angle,
                                        &TextureDraw::centreX, &TextureDraw::centreY};
  const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  for (size_t i = 0; i < std::size(fields); ++i)
    for (float value : values) {
      SCOPED_TRACE(testing::Message() << "field " << i << " set to " << value);
      TextureDraw d = Place(red, 5, 5, 9, 7, 4, 4);
      // A turn makes the centre fields matter, as without one they would not move the picture.
      // When the angle itself is the field under test, the next line replaces this value.
      d.angle = 10;
      d.*fields[i] = value;
      r.Clear(0, 0, 0);
      r.DrawTexture(d);
      Read();
      EXPECT_EQ(CountNot({0, 0, 0}), 0);
    }
}

TEST_F(SoftRender, FilteringBlendsNeighboursAndNearestDoesNot) {
  // Texel 0 is black and texel 1 white, both opaque. With just two texels, a filtered pixel's
  // value shows directly how much of the right one was mixed in.
  Pixmap ramp = Solid(2, 1, 0, 0, 0);
  ramp.rgba[4] = ramp.rgba[5] = ramp.rgba[6] = 255;
  int filtered = r.CreateTexture(ramp, true), nearest = r.CreateTexture(ramp, false);
  r.Clear(9, 9, 9);
  r.DrawTexture(Place(filtered, 0, 0, 4, 1, 2, 1));  // twice as wide
  r.DrawTexture(Place(nearest, 0, 1, 4, 1, 2, 1));
  r.DrawTexture(Place(filtered, 0.5f, 2, 2, 1, 2, 1));  // half a pixel right
  r.DrawTexture(Place(nearest, 0.5f, 3, 2, 1, 2, 1));
  Read();
  // Pixel x samples at (x + 0.5) / 2 - 0.5 in texel steps, which is -0.25, 0.25, 0.75 and 1.25.
  // Held to the texture's ends, that gives 0, 63.75, 191.25 and 255, and the fractions are cut
  // off. Nearest takes the texel under the pixel centre instead.
  const int wantFiltered[] = {0, 63, 191, 255}, wantNearest[] = {0, 0, 255, 255};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(At(x, 0).g, wantFiltered[x]) << x;
    EXPECT_EQ(At(x, 1).g, wantNearest[x]) << x;
  }
  EXPECT_EQ(At(0, 2).g, 0);
  // Shifted by half a pixel, the centre of pixel 1 falls midway between the texels: 127.5, cut to
  // 127. Nearest takes the right-hand texel at the same point, so it gives 255.
  EXPECT_EQ(At(1, 2).g, 127);
  EXPECT_EQ(At(2, 2).g, 9) << "the pixel whose centre is on the right edge is not covered";
  EXPECT_EQ(At(1, 3).g, 255);
}

// Where the 3 by 3 cell is drawn and how. Width and height other than 3 scale it, and the angle
// turns it about its own middle.
struct CellCase {
  const char* name;
  float x, y, w, h, angle;
  bool flipH, flipV;
  int blend;
};

// A filtered draw of one cell of an atlas, scaled, shifted, mirrored or turned, under every kind
// of sampling: its taps are held inside the cell, so the neighbouring cells never show.
const CellCase kCellCases[] = {
    {"one texel a pixel", 4, 4, 3, 3, 0, false, false, BLEND_ALPHA},
    {"half a pixel along", 4.5f, 4, 3, 3, 0, false, false, BLEND_ALPHA},
    {"shrunk", 4.3f, 4.6f, 1.8f, 1.8f, 0, false, false, BLEND_ALPHA},
    {"shrunk, added", 4.3f, 4.6f, 1.8f, 1.8f, 0, false, false, BLEND_LIGHT},
    {"stretched", 3.2f, 2.7f, 11, 7.5f, 0, false, false, BLEND_ALPHA},
    {"stretched, copied", 3.2f, 2.7f, 11, 7.5f, 0, false, false, BLEND_SOLID},
    {"stretched and mirrored", 3.2f, 2.7f, 11, 7.5f, 0, true, true, BLEND_ALPHA},
    {"stretched wide only", 2, 3, 13, 3, 0, true, false, BLEND_LIGHT},
    {"quarter turn", 4.5f, 4.5f, 6, 9, 90, false, false, BLEND_ALPHA},
    {"turned", 5, 5, 9, 7, 33, false, false, BLEND_ALPHA},
    {"turned and shrunk", 5, 5, 2.2f, 2.6f, -20, true, false, BLEND_LIGHT},
};

TEST_F(SoftRender, FilteredDrawsOfAnAtlasCellNeverShowItsNeighbours) {
  // A 3 x 3 cell of green with alpha over red; the red around it is opaque.
  Pixmap atlas = Solid(7, 7, 255, 0, 0);
  for (int j = 2; j < 5; ++j)
    for (int i = 2; i < 5; ++i) {
      uint8_t* px = &atlas.rgba[(static_cast<size_t>(j) * 7 + i) * 4];
      px[0] = 0;
      px[1] = 200;
      px[2] = 0;
      // The middle texel of the cell is fully transparent, so the draws also mix transparent and
      // opaque texels inside the cell.
      px[3] = i == 3 && j == 3 ? 0 : 255;
    }
  int tex = r.CreateTexture(atlas, true);
  for (const CellCase& c : kCellCases) {
    SCOPED_TRACE(c.name);
    r.Clear(0, 0, 40);
    TextureDraw d = Place(tex, c.x, c.y, c.w, c.h, 3, 3);
    // The cell starts at texel (2, 2), with two red texels on each side of it, so a sample that
    // strays past any edge picks up red.
    d.srcX = d.srcY = 2;
    d.angle = c.angle;
    d.centreX = c.w / 2;
    d.centreY = c.h / 2;
    d.flipH = c.flipH;
    d.flipV = c.flipV;
    d.blend = c.blend;
    r.DrawTexture(d);
    Read();
    int green = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        // The cleared frame and the whole cell, transparent texel included, have a red of 0, so
        // any red here can only have come from outside the cell.
        EXPECT_EQ(At(x, y).r, 0) << x << ", " << y;
        green += At(x, y).g > 0;
      }
    // Without this check, a draw that did nothing would pass the red test.
    EXPECT_GT(green, 0) << "the cell is drawn";
  }
}

TEST_F(SoftRender, RectanglesCoverPixelCentresAndLinesBothEnds) {
  r.Clear(0, 0, 0);
  r.FillRect(2, 2, 3, 2, 255, 0, 0, 1, BLEND_SOLID);          // x 2..4, y 2..3
  // A rectangle covers the pixels whose centres are at or past its left edge and before its right
  // edge. From 1.5 to 3.5 that takes pixels 1 and 2, whose centres are 1.5 and 2.5, and leaves out
  // pixel 3.
  r.FillRect(1.5f, 6, 2, 1, 0, 255, 0, 1, BLEND_SOLID);       // centres 1.5 and 2.5 inside, 3.5 not
  r.DrawLine(2, 9, 7, 9, 0, 0, 255, 1, BLEND_SOLID);          // flat
  r.DrawLine(20, 3, 17, 0, 255, 255, 0, 1, BLEND_SOLID);      // diagonal, drawn backwards
  r.DrawLine(10, 12, 11, 15, 255, 0, 255, 1, BLEND_SOLID);    // steep
  r.DrawLine(-5, 20, 3, 20, 0, 255, 255, 1, BLEND_SOLID);     // from off the frame
  r.DrawLine(25, 18, 25, 18, 255, 255, 255, 1, BLEND_SOLID);  // a point
  Read();
  for (int y = 2; y <= 3; ++y)
    for (int x = 2; x <= 4; ++x) EXPECT_EQ(At(x, y), (Rgb{255, 0, 0})) << x << "," << y;
  EXPECT_EQ(At(5, 2), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(2, 4), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(1, 6), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(2, 6), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(3, 6), (Rgb{0, 0, 0}));
  for (int x = 2; x <= 7; ++x) EXPECT_EQ(At(x, 9), (Rgb{0, 0, 255})) << x;
  EXPECT_EQ(At(1, 9), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(8, 9), (Rgb{0, 0, 0}));
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(At(17 + i, i), (Rgb{255, 255, 0})) << i;
  // The line is taller than wide, so it sets one pixel a row. Over three steps x goes 10, 10.33,
  // 10.67, 11, which rounds to 10, 10, 11, 11.
  for (auto [x, y] : {std::pair{10, 12}, {10, 13}, {11, 14}, {11, 15}}) EXPECT_EQ(At(x, y), (Rgb{255, 0, 255}));
  for (int x = 0; x <= 3; ++x) EXPECT_EQ(At(x, 20), (Rgb{0, 255, 255})) << x;
  EXPECT_EQ(At(4, 20), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(25, 18), (Rgb{255, 255, 255}));
  // The terms follow the order of the draws. The line that starts at x -5 counts for the four
  // pixels from 0 to 3 that are on the frame, and the line with equal ends counts for one.
  EXPECT_EQ(CountNot({0, 0, 0}), 6 + 2 + 6 + 4 + 4 + 4 + 1);
}

TEST_F(SoftRender, DrawsKeepTheTexturePixelsTheyWereGiven) {
  int tex = r.CreateTexture(Solid(2, 2, 255, 0, 0), false);
  r.Clear(0, 0, 0);
  r.DrawTexture(Place(tex, 0, 0, 2, 2, 2, 2));
  // The first draw may still be waiting when the texture changes, since Read comes last. It must
  // keep the red pixels it was given, so an update may not alter what earlier draws use.
  r.UpdateTexture(tex, Solid(2, 2, 0, 255, 0));
  r.DrawTexture(Place(tex, 4, 0, 2, 2, 2, 2));
  r.DestroyTexture(tex);
  r.DrawTexture(Place(tex, 8, 0, 2, 2, 2, 2));  // gone: nothing
  int reused = r.CreateTexture(Solid(2, 2, 0, 0, 255), false);
  // Because the id comes back, the draw made with it while it was free must stay empty: it may not
  // pick up the blue picture created afterwards.
  EXPECT_EQ(reused, tex) << "a freed id is handed out again";
  r.DrawTexture(Place(reused, 12, 0, 2, 2, 2, 2));
  Read();
  EXPECT_EQ(At(0, 0), (Rgb{255, 0, 0})) << "drawn before the update";
  EXPECT_EQ(At(4, 0), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(8, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(12, 0), (Rgb{0, 0, 255}));
  // A pixmap with no pixels makes no texture, and the answer is 0, which is not a valid id.
  EXPECT_EQ(r.CreateTexture(Pixmap{}, false), 0);
}

TEST_F(SoftRender, ReadPixelsShowsThePendingOrLastPresentedFrame) {
  EXPECT_EQ(r.Name(), "soft");
  EXPECT_FALSE(r.HasVsync());
  r.Clear(1, 2, 3);
  r.FillRect(0, 0, 1, 1, 200, 0, 0, 1, BLEND_SOLID);
  Read();
  EXPECT_EQ(frame.w, kW);
  EXPECT_EQ(frame.h, kH);
  EXPECT_EQ(At(0, 0), (Rgb{200, 0, 0})) << "pending draws are drawn for the read";
  EXPECT_EQ(At(5, 5), (Rgb{1, 2, 3}));
  r.Present();
  Read();
  EXPECT_EQ(At(0, 0), (Rgb{200, 0, 0})) << "the presented frame";
  r.FillRect(1, 0, 1, 1, 0, 200, 0, 1, BLEND_SOLID);  // no clear: drawn over the last frame
  r.Present();
  Read();
  EXPECT_EQ(At(0, 0), (Rgb{200, 0, 0}));
  EXPECT_EQ(At(1, 0), (Rgb{0, 200, 0}));
  // Resizing to the present size must change nothing, while the resize to 40 by 10 below starts a
  // black frame.
  r.Resize(kW, kH);
  Read();
  EXPECT_EQ(At(1, 0), (Rgb{0, 200, 0})) << "the same size keeps the picture";
  r.Resize(40, 10);
  Read();
  EXPECT_EQ(frame.w, 40);
  EXPECT_EQ(frame.h, 10);
  EXPECT_EQ(CountNot({0, 0, 0}), 0);
}

// Random textures of the sizes RandomDraw expects.
std::vector<int> RandomTextures(SoftRenderBackend& r) {
  std::vector<int> textures;
  for (int i = 0; i < 6; ++i) {
    // Sizes run from 3 by 2 to 28 by 37. RandomDraw works them out again from the slot number, so
    // the two formulas must change together. Even slots are filtered and odd ones are not.
    Pixmap p = Cells(3 + i * 5, 2 + i * 7);
    // Steps through the alpha bytes alone, so the textures hold a mixture of transparency over the
    // Cells colours.
    for (size_t k = 3; k < p.rgba.size(); k += 4) p.rgba[k] = static_cast<uint8_t>(RandomInt(0, 255));
    textures.push_back(r.CreateTexture(p, i % 2 == 0));
  }
  return textures;
}

// One draw of any kind onto a 211 x 157 frame.
void RandomDraw(SoftRenderBackend& r, const std::vector<int>& textures) {
  const int blends[] = {BLEND_ALPHA, BLEND_SOLID, BLEND_LIGHT, BLEND_SHADE, BLEND_DOUBLE, BLEND_MASK};
  // Kind 0 is a rectangle, 1 a line, 2 to 4 a texture at a quarter turn and the rest a texture at
  // a free angle. Positions reach past the frame's edges, so clipping is exercised as well.
  int kind = RandomInt(0, 9);
  int blend = blends[RandomInt(0, 5)];
  float alpha = RandomFloat(0, 1);
  auto channel = [] { return static_cast<uint8_t>(RandomInt(0, 255)); };
  // The draws' values are taken one by one, last argument first: in one argument list their
  // order would be the compiler's choice, and the frames' digests would differ between compilers.
  if (kind == 0) {
    const uint8_t b = channel(), g = channel(), red = channel();
    const float h = RandomFloat(0, 60), w = RandomFloat(0, 60), y = RandomFloat(-20, 150), x = RandomFloat(-20, 200);
    r.FillRect(x, y, w, h, red, g, b, alpha, blend);
  } else if (kind == 1) {
    const uint8_t b = channel(), g = channel(), red = channel();
    const float y2 = RandomFloat(-50, 200), x2 = RandomFloat(-50, 260);
    const float y1 = RandomFloat(-50, 200), x1 = RandomFloat(-50, 260);
    r.DrawLine(x1, y1, x2, y2, red, g, b, alpha, blend);
  } else {
    int slot = RandomInt(0, 5);
    int tex = textures[slot];
    int side = 3 + slot * 5, tall = 2 + slot * 7;
    // Variables declared in one statement are set from left to right, so x is taken before y with
    // any compiler. Moving, adding or removing a random call changes each later draw, and with it
    // the fixed digest of the busy frame.
    float x = RandomFloat(-30, 220), y = RandomFloat(-30, 170);
    float w = static_cast<float>(side * RandomDouble(0.3, 4)), h = static_cast<float>(tall * RandomDouble(0.3, 4));
    TextureDraw d = Place(tex, x, y, w, h, static_cast<float>(side), static_cast<float>(tall));
    // Free angles go past a full turn both ways, so angles outside 0 to 360 are drawn too.
    d.angle = kind < 5 ? static_cast<float>(RandomInt(0, 3) * 90) : RandomFloat(-400, 400);
    d.centreX = RandomFloat(-10, 30);
    d.centreY = RandomFloat(-10, 30);
    d.flipH = RandomInt(0, 1) != 0;
    d.flipV = RandomInt(0, 1) != 0;
    d.r = channel();
    d.g = channel();
    d.b = channel();
    d.alpha = alpha;
    d.blend = blend;
    r.DrawTexture(d);
  }
}

// A busy frame of every kind of draw, for comparing thread counts.
Pixmap BusyFrame(int threads) {
  SoftRenderBackend r(211, 157, threads);
  // The seed must be set before the textures are made, because their alpha bytes come from the
  // same random sequence as the draws. Seeding on each call is what makes frames from different
  // thread counts comparable.
  SeedEngineRandom(42);
  std::vector<int> textures = RandomTextures(r);
  r.Clear(30, 60, 90);
  for (int i = 0; i < 400; ++i) RandomDraw(r, textures);
  r.Present();
  Pixmap out;
  r.ReadPixels(out);
  return out;
}

// Long frames of thousands of draws, with textures changed and destroyed and the frame cleared
// part-way, a frame drawn over the last one, and one after a resize.
std::vector<Pixmap> LongFrames(int threads) {
  SoftRenderBackend r(211, 157, threads);
  SeedEngineRandom(7);
  std::vector<int> textures = RandomTextures(r);
  std::vector<Pixmap> frames(3);
  r.Clear(30, 60, 90);
  for (int i = 0; i < 3000; ++i) {
    // The new picture is 13 by 16, the size slot 2 already has (3 + 2 * 5 by 2 + 2 * 7), so the
    // source sizes RandomDraw works out still fit. The draws before this one must show the old
    // pixels.
    if (i == 1000) r.UpdateTexture(textures[2], Solid(13, 16, 200, 40, 10));
    if (i == 1500) {
      r.DestroyTexture(textures[3]);  // its later draws draw nothing
      // Again the slot's own size, 18 by 23, but now filtered and opaque, where the old texture in
      // this slot was unfiltered. The id is stored back because later draws look it up by slot.
      textures[3] = r.CreateTexture(Solid(18, 23, 10, 220, 90), true);
    }
    if (i == 2000) r.Clear(5, 6, 7);
    RandomDraw(r, textures);
  }
  r.ReadPixels(frames[0]);
  // There is no clear here, so these draws go on top of the frame just read, and a difference in
  // the first frame could carry on into the second.
  for (int i = 0; i < 900; ++i) RandomDraw(r, textures);
  r.Present();
  r.ReadPixels(frames[1]);
  for (int i = 0; i < 700; ++i) RandomDraw(r, textures);
  r.Resize(100, 90);  // draws what is pending first, then starts black
  // RandomDraw still aims at a 211 by 157 area, so on the smaller 100 by 90 frame many draws are
  // clipped or miss it altogether.
  for (int i = 0; i < 700; ++i) RandomDraw(r, textures);
  r.ReadPixels(frames[2]);
  return frames;
}

TEST(SoftRenderBands, LongFramesWithTextureChangesAClearAndAResizeMatchSerialDrawing) {
  // One thread gives the reference picture. Each call reseeds and repeats the same draws, so a
  // difference in bytes can only come from how the work was split.
  std::vector<Pixmap> serial = LongFrames(1);
  for (int threads : {2, 3, 8}) {
    std::vector<Pixmap> banded = LongFrames(threads);
    for (size_t i = 0; i < serial.size(); ++i)
      EXPECT_EQ(banded[i].rgba, serial[i].rgba) << threads << " threads, frame " << i;
  }
}

TEST(SoftRenderBands, BandedDrawingMatchesSerialDrawing) {
  Pixmap serial = BusyFrame(1);
  int changed = 0;
  // Counts pixels whose red or green has moved from the cleared 30 and 60. The frame has 211 * 157
  // = 33127 pixels, so more than 10000 changed means that at least three in ten were drawn on; two
  // blank frames would match without proving anything.
  for (size_t i = 0; i < serial.rgba.size(); i += 4) changed += serial.rgba[i] != 30 || serial.rgba[i + 1] != 60;
  EXPECT_GT(changed, 10000) << "the frame is busy";
  for (int threads : {2, 3, 8}) EXPECT_EQ(BusyFrame(threads).rgba, serial.rgba) << threads << " threads";
}

// A cover drawn on a 40 pixel wide frame. From x -1 with a width of 60 it sets rows from end to
// end, but from 0.6 it misses the centre of pixel 0 at 0.5, so column 0 must still show what is
// beneath. Blended and slightly turned covers also leave something visible.
struct CoverCase {
  const char* name;
  bool texture;  // else a rectangle
  float x, y, w, h;
  float angle;
  bool flipV, linear;
  int blend;
};

// Draws across the frame that set whole rows, over a busy picture: a band of one row hides what
// lies under them only where every pixel is set.
const CoverCase kCoverCases[] = {
    {"solid rectangle", false, -1, 10.5f, 60, 20.2f, 0, false, false, BLEND_SOLID},
    {"solid rectangle ending inside", false, 0.6f, 10.5f, 60, 20.2f, 0, false, false, BLEND_SOLID},
    {"blended rectangle", false, -1, 10.5f, 60, 20.2f, 0, false, false, BLEND_ALPHA},
    {"copied picture", true, -1.5f, 7.3f, 43, 13.6f, 0, false, false, BLEND_SOLID},
    {"copied picture, filtered and mirrored", true, -1.5f, 7.3f, 43, 13.6f, 0, true, true, BLEND_SOLID},
    {"copied picture, half turned", true, -1.5f, 40.4f, 43, 9.9f, 180, false, true, BLEND_SOLID},
    {"copied picture, a little turned", true, -1.5f, 7.3f, 43, 13.6f, 3, false, true, BLEND_SOLID},
    {"blended picture", true, -1.5f, 7.3f, 43, 13.6f, 0, false, true, BLEND_ALPHA},
};

Pixmap Covered(const CoverCase& c, int threads) {
  SoftRenderBackend r(40, 64, threads);
  Pixmap cells = Cells(5, 7);
  // Each second texel becomes translucent. With an odd width of 5 this makes a checkerboard, so
  // each row of the picture holds both opaque and translucent texels.
  for (size_t k = 3; k < cells.rgba.size(); k += 8) cells.rgba[k] = 90;
  int under = r.CreateTexture(cells, true), over = r.CreateTexture(cells, c.linear);
  r.Clear(20, 30, 40);
  // The picture underneath reaches nearly the whole frame: row 0 and column 39 have their centres
  // outside it and keep the cleared colour.
  r.DrawTexture(Place(under, 0.3f, 0.7f, 39, 63, 5, 7));
  if (c.texture) {
    TextureDraw d = Place(over, c.x, c.y, c.w, c.h, 5, 7);
    d.angle = c.angle;
    d.centreX = c.w / 2;
    d.centreY = c.h / 2;
    d.flipV = c.flipV;
    d.blend = c.blend;
    r.DrawTexture(d);
  } else {
    r.FillRect(c.x, c.y, c.w, c.h, 200, 10, 90, 0.7f, c.blend);
  }
  // A half-transparent strip over the full height comes after the cover, so whatever was kept or
  // skipped beneath it is mixed into the result on each row.
  r.FillRect(5, 0, 3, 64, 250, 250, 0, 0.5f, BLEND_ALPHA);
  Pixmap out;
  r.ReadPixels(out);
  return out;
}

TEST(SoftRenderBands, DrawsUnderAWholeRowCoverShowWhereItLeavesPixels) {
  for (const CoverCase& c : kCoverCases) {
    SCOPED_TRACE(c.name);
    Pixmap serial = Covered(c, 1);
    for (int threads : {3, 8}) EXPECT_EQ(Covered(c, threads).rgba, serial.rgba) << threads << " threads";
  }
}

// FNV-1a over a frame's bytes.
uint64_t Digest(const Pixmap& p) {
  uint64_t h = 14695981039346656037ull;
  // The multiplication relies on unsigned 64-bit arithmetic wrapping round. Only the bytes are
  // hashed, in order, and not the frame's width or height.
  for (uint8_t b : p.rgba) h = (h ^ b) * 1099511628211ull;
  return h;
}

// A frame of filtered draws only, shrunk, stretched, mirrored and turned, with every blend and
// modulation, from textures with transparent, translucent and opaque texels.
Pixmap FilteredFrame(int threads) {
  SoftRenderBackend r(233, 171, threads);
  // The fixed digest depends on this seed and on the order and number of random calls that follow,
  // so any edit to the calls below changes it even when the renderer has not changed.
  SeedEngineRandom(11);
  std::vector<int> textures;
  std::vector<std::pair<int, int>> sides;
  for (int i = 0; i < 5; ++i) {
    int w = 2 + i * 9, h = 3 + i * 8;
    Pixmap p = Cells(w, h);
    for (size_t k = 3; k < p.rgba.size(); k += 4) {
      int kind = RandomInt(0, 3);
      p.rgba[k] = static_cast<uint8_t>(kind == 0 ? 0 : kind == 1 ? RandomInt(1, 254) : 255);
    }
    textures.push_back(r.CreateTexture(p, true));
    // Sizes are kept beside the ids, as the draws need them for the source rectangle; the index in
    // both lists is the slot.
    sides.push_back({w, h});
  }
  const int blends[] = {BLEND_ALPHA, BLEND_SOLID, BLEND_LIGHT, BLEND_SHADE, BLEND_DOUBLE};
  r.Clear(20, 40, 60);
  for (int i = 0; i < 600; ++i) {
    int slot = RandomInt(0, 4);
    auto [side, tall] = sides[slot];
    // Some draws keep a scale of 1, but the factors of 0.8 to 1.25 below still vary width and
    // height separately, so few come out at exactly one texel a pixel.
    float scale = RandomInt(0, 3) == 0 ? 1.0f : RandomFloat(0.2f, 3.0f);
    // Taken last argument first, as RandomDraw does.
    const float h = tall * scale * RandomFloat(0.8f, 1.25f), w = side * scale * RandomFloat(0.8f, 1.25f);
    const float y = RandomFloat(-40, 180), x = RandomFloat(-40, 240);
    TextureDraw d = Place(textures[slot], x, y, w, h, static_cast<float>(side), static_cast<float>(tall));
    int turn = RandomInt(0, 3);
    // Unturned, slightly turned and freely turned draws are all wanted, since the renderer may
    // sample them in different ways.
    d.angle = turn == 0 ? 0.0f : turn == 1 ? RandomFloat(-4, 4) : RandomFloat(-400, 400);
    d.centreX = RandomFloat(-10, 40);
    d.centreY = RandomFloat(-10, 40);
    d.flipH = RandomInt(0, 1) != 0;
    d.flipV = RandomInt(0, 1) != 0;
    bool white = RandomInt(0, 1) != 0;
    // With a white tint no random number is taken for the channels, so the number of calls differs
    // from draw to draw. It is still the same on each run, because it follows from the seed.
    d.r = white ? 255 : static_cast<uint8_t>(RandomInt(0, 255));
    d.g = white ? 255 : static_cast<uint8_t>(RandomInt(0, 255));
    d.b = white ? 255 : static_cast<uint8_t>(RandomInt(0, 255));
    // The second random call is made only for a white tint. White with an alpha of 1 leaves the
    // texture unmodulated, a case that chance alone would hardly give.
    d.alpha = white && RandomInt(0, 1) ? 1.0f : RandomFloat(0, 1);
    d.blend = blends[RandomInt(0, 4)];
    r.DrawTexture(d);
  }
  Pixmap out;
  r.ReadPixels(out);
  return out;
}

// The filtered samplers are tuned for speed again and again; each tuning must leave every pixel
// as it was. These digests are of frames drawn before the turned and unturned filtered draws had
// samplers of their own: a change here is a change to what the game shows.
TEST(SoftRenderBands, FilteredAndBusyFramesKeepEveryPixel) {
  // The same digest is expected from one thread and from eight. The digests pin the helpers as
  // well as the renderer: a change to Cells, RandomTextures, RandomDraw, the seeds or the random
  // generator alters them too.
  EXPECT_EQ(Digest(FilteredFrame(1)), 0xe1a61b669b5cc219ull) << "filtered frame, serial";
  EXPECT_EQ(Digest(FilteredFrame(8)), 0xe1a61b669b5cc219ull) << "filtered frame, 8 threads";
  EXPECT_EQ(Digest(BusyFrame(1)), 0xa5ae491b9c519e74ull) << "busy frame";
}

TEST(SoftRenderGame, TheOffscreenGameDrawsOnItAtTheLogicalSize) {
  HeadlessGame h{BackendKind::Offscreen};
  ASSERT_NE(Renderer(), nullptr);
  EXPECT_EQ(Renderer()->Name(), "soft");
  Pixmap frame;
  // Toggling twice checks both widths whichever mode the game starts in, and ends in the mode it
  // began with. The wanted width is read from the game after each toggle, so the test does not
  // assume a starting mode.
  h.game().ToggleWideScreen();
  ASSERT_TRUE(Renderer()->ReadPixels(frame));
  EXPECT_EQ(frame.w, h.game().WideScreen ? 1366 : 1024);
  h.game().ToggleWideScreen();
  ASSERT_TRUE(Renderer()->ReadPixels(frame));
  EXPECT_EQ(frame.w, h.game().WideScreen ? 1366 : 1024);
  EXPECT_EQ(frame.h, 768);
}

}  // namespace
