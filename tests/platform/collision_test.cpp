/*
 * Checks whether two placed pictures share an opaque pixel, first on bare alpha masks and then
 * through game images. Make builds small masks, Place adds a position, handle, turn, scale and
 * frame, and MasksCollide compares two such placements. A placement only points at its mask's
 * alpha, so the mask has to outlive it. The last tests go from pixmaps to TGameImage objects and
 * ask ImagesCollideTransformed, before and after the textures are first drawn.
 */
#include "platform/collision.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/draw.h"
#include "platform/game_image.h"
#include "support/headless_game.h"

namespace {

// One alpha byte per pixel, row by row, so pixel (x, y) is at y * w + x.
struct Mask {
  int w, h;
  std::vector<uint8_t> alpha;
};

// Asks the predicate about each pixel and stores 200 for opaque and 0 for clear.
Mask Make(int w, int h, const std::function<bool(int, int)>& opaque) {
  Mask m{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h, 0)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) m.alpha[y * w + x] = opaque(x, y) ? 200 : 0;
  }
  return m;
}

// The shared masks are function statics because placements keep a raw pointer into their alpha; a
// temporary mask would leave that pointer dangling.
const Mask& Square10() {
  static const Mask m = Make(10, 10, [](int, int) { return true; });
  return m;
}
const Mask& Dot() {
  static const Mask m = Make(1, 1, [](int, int) { return true; });
  return m;
}
// With the handle at (0, 1), the middle of its left end, a turn of 90 makes it cover x from -1 to
// 1 and y from 0 to 20. Doubling scaleX reaches y 40 but leaves it just as thin.
const Mask& Bar() {  // 20 x 2, the long way along x
  static const Mask m = Make(20, 2, [](int, int) { return true; });
  return m;
}
// The hole spans 3 to 9 on both axes. A square scaled to 4 x 4 fits inside it at (4, 4), but at
// (1, 4) it lies over the left border.
const Mask& Ring() {  // 12 x 12, a 3-pixel border round a 6 x 6 hole
  static const Mask m = Make(12, 12, [](int x, int y) { return x < 3 || x >= 9 || y < 3 || y >= 9; });
  return m;
}
const Mask& Strip() {  // frames of 10 x 10: solid, empty, only the right-hand column
  static const Mask m = Make(30, 10, [](int x, int) { return x < 10 || x == 29; });
  return m;
}
// The one solid cell needs both source offsets: dropping either srcX or srcY would read a clear
// cell instead.
const Mask& Grid() {  // 2 x 2 cells of 10 x 10, only the bottom-right cell solid
  static const Mask m = Make(20, 20, [](int x, int y) { return x >= 10 && y >= 10; });
  return m;
}

struct Frame {
  int srcX = 0, srcY = 0, w = -1, h = -1;  // -1: the whole picture
};

// A negative frame size takes the mask's own size, while pictureW stays the full width, since rows
// of a frame are still that far apart.
MaskPlacement Place(const Mask& m, float x, float y, float handleX = 0, float handleY = 0, float rotation = 0,
                    float scaleX = 1, float scaleY = 1, Frame f = {}) {
  return MaskPlacement{.alpha = m.alpha.data(),
                       .pictureW = m.w,
                       .srcX = f.srcX,
                       .srcY = f.srcY,
                       .w = f.w < 0 ? m.w : f.w,
                       .h = f.h < 0 ? m.h : f.h,
                       .handleX = handleX,
                       .handleY = handleY,
                       .x = x,
                       .y = y,
                       .rotation = rotation,
                       .scaleX = scaleX,
                       .scaleY = scaleY};
}

// A single opaque pixel with its top-left at (x, y), used to probe one spot.
MaskPlacement Pointer(float x, float y) { return Place(Dot(), x, y); }

// Frame k starts at 10 * k. A scaleX of -1 flips it about its handle at the left edge, so the
// solid column 9 of frame 2 moves to x -10.
MaskPlacement StripFrame(int k, float x, float y, float scaleX = 1) {
  return Place(Strip(), x, y, 0, 0, 0, scaleX, 1, {10 * k, 0, 10, 10});
}

}  // namespace

// Each row names a rule, gives two placements and says whether they collide.
TEST(MasksCollide, Table) {
  struct Case {
    const char* name;
    MaskPlacement a, b;
    int expected;
  };
  // Covers pixels 0 to 9, whose last centre is at 9.5. A neighbour starting at 9.4 covers that
  // centre and collides; one at 9.6 does not.
  const MaskPlacement square = Place(Square10(), 0, 0);
  const MaskPlacement centredSquare = Place(Square10(), 0, 0, 5, 5);
  // The turn moves the corners onto the axes, 5 * sqrt(2) or about 7.07 from the centre. The
  // pointer at (6, 0) is now inside and the one at (4, 4) outside.
  const MaskPlacement turnedSquare = Place(Square10(), 0, 0, 5, 5, 45);
  // For the handle outside the picture, (-20, 30) puts the top-left at (20, -30), so (25, -25)
  // hits. A zero scale or a missing mask collides with nothing. A frame from 5 to 15 in a 10-pixel
  // picture is refused whole, even where the pointer meets solid pixels.
  const Case cases[] = {
      {"squares overlapping", square, Place(Square10(), 5, 5), 1},
      {"squares sharing one column", square, Place(Square10(), 9, 0), 1},
      {"squares touching edges", square, Place(Square10(), 10, 0), 0},
      {"squares touching corners", square, Place(Square10(), 10, 10), 0},
      {"squares apart", square, Place(Square10(), 30, 0), 0},
      {"square short of the next pixel centre", square, Place(Square10(), 9.6f, 0), 0},
      {"square over the next pixel centre", square, Place(Square10(), 9.4f, 0), 1},

      {"beyond the unturned side", centredSquare, Pointer(6, 0), 0},
      {"corner turned onto the pointer", turnedSquare, Pointer(6, 0), 1},
      {"inside the unturned corner", centredSquare, Pointer(4, 4), 1},
      {"corner turned away", turnedSquare, Pointer(4, 4), 0},
      {"turn clockwise points down", Place(Bar(), 0, 0, 0, 1, 90), Pointer(0, 15), 1},
      {"turn clockwise leaves up empty", Place(Bar(), 0, 0, 0, 1, 90), Pointer(0, -15), 0},
      {"turn anticlockwise points up", Place(Bar(), 0, 0, 0, 1, -90), Pointer(0, -15), 1},
      {"scale along the turned bar", Place(Bar(), 0, 0, 0, 1, 90, 2, 1), Pointer(0, 35), 1},
      {"scale keeps the turned bar thin", Place(Bar(), 0, 0, 0, 1, 90, 2, 1), Pointer(1, 5), 0},

      {"scaled up reaches", Place(Square10(), 0, 0, 0, 0, 0, 2, 2), Pointer(15, 15), 1},
      {"unscaled does not reach", square, Pointer(15, 15), 0},
      {"scaled down shrinks", Place(Square10(), 0, 0, 0, 0, 0, 0.5f, 0.5f), Pointer(6, 2), 0},
      {"uneven scale, wide", Place(Square10(), 0, 0, 0, 0, 0, 2, 0.5f), Pointer(15, 2), 1},
      {"uneven scale, flat", Place(Square10(), 0, 0, 0, 0, 0, 2, 0.5f), Pointer(2, 7), 0},
      {"scaled about the handle", Place(Square10(), 50, 50, 5, 5, 0, 3, 3), Pointer(36, 36), 1},

      {"mirrored to the left", Place(Square10(), 0, 0, 0, 0, 0, -1, 1), Pointer(-5, 5), 1},
      {"mirrored leaves the right", Place(Square10(), 0, 0, 0, 0, 0, -1, 1), Pointer(5, 5), 0},
      {"mirrored up", Place(Square10(), 0, 0, 0, 0, 0, 1, -1), Pointer(5, -5), 1},
      {"right column unmirrored", StripFrame(2, 0, 0), Pointer(9, 5), 1},
      {"right column mirrored moves", StripFrame(2, 0, 0, -1), Pointer(9, 5), 0},
      {"right column mirrored lands left", StripFrame(2, 0, 0, -1), Pointer(-10, 5), 1},

      {"strip frame 0 solid", StripFrame(0, 0, 0), Pointer(5, 5), 1},
      {"strip frame 1 empty", StripFrame(1, 0, 0), Pointer(5, 5), 0},
      {"strip frame 2 mostly empty", StripFrame(2, 0, 0), Pointer(5, 5), 0},
      {"grid cell below right", Place(Grid(), 0, 0, 0, 0, 0, 1, 1, {10, 10, 10, 10}), Pointer(5, 5), 1},
      {"grid cell below left", Place(Grid(), 0, 0, 0, 0, 0, 1, 1, {0, 10, 10, 10}), Pointer(5, 5), 0},
      {"grid cell above right", Place(Grid(), 0, 0, 0, 0, 0, 1, 1, {10, 0, 10, 10}), Pointer(5, 5), 0},

      {"square inside the ring's hole", Place(Ring(), 0, 0), Place(Square10(), 4, 4, 0, 0, 0, 0.4f, 0.4f), 0},
      {"square over the ring's border", Place(Ring(), 0, 0), Place(Square10(), 1, 4, 0, 0, 0, 0.4f, 0.4f), 1},
      {"turned ring round a square", Place(Ring(), 0, 0, 6, 6, 45), Place(Square10(), 0, 0, 5, 5, 0, 0.2f, 0.2f), 0},
      {"rings overlapping borders", Place(Ring(), 0, 0), Place(Ring(), 10, 10), 1},

      {"handle outside the picture", Place(Square10(), 0, 0, -20, 30), Pointer(25, -25), 1},
      {"handle outside, old place", Place(Square10(), 0, 0, -20, 30), Pointer(5, 5), 0},
      {"zero scale x", Place(Square10(), 0, 0, 0, 0, 0, 0, 1), Pointer(0, 0), 0},
      {"zero scale y", Place(Square10(), 0, 0, 0, 0, 0, 1, 0), Pointer(5, 5), 0},
      {"no mask", MaskPlacement{}, Pointer(0, 0), 0},
      {"frame outside the picture", Place(Square10(), 0, 0, 0, 0, 0, 1, 1, {5, 0, 10, 10}), Pointer(2, 2), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MasksCollide(c.a, c.b), c.expected);
    // The answer must not depend on which placement comes first.
    EXPECT_EQ(MasksCollide(c.b, c.a), c.expected);
  }
}

TEST(MasksCollide, TransparentPixelsNeverCollide) {
  const Mask faint = Make(10, 10, [](int, int) { return false; });
  Mask barely = faint;
  // Index 55 is row 5, column 5, so the pointer hits at (5, 5) and misses at (4, 5).
  barely.alpha[55] = 1;  // one pixel at alpha 1 is opaque enough
  EXPECT_EQ(MasksCollide(Place(faint, 0, 0), Place(Square10(), 0, 0)), 0);
  EXPECT_EQ(MasksCollide(Place(barely, 0, 0), Place(Square10(), 0, 0)), 1);
  EXPECT_EQ(MasksCollide(Place(barely, 0, 0), Pointer(5, 5)), 1);
  EXPECT_EQ(MasksCollide(Place(barely, 0, 0), Pointer(4, 5)), 0);
}

namespace {
Pixmap Square(int size) {
  Pixmap p;
  p.w = p.h = size;
  p.rgba.assign(static_cast<size_t>(size) * size * 4, 255);
  return p;
}
}  // namespace

// a has a centred handle and covers 95 to 105 on both axes when placed at 100, while b covers 10
// pixels right and down from its position. They overlap with b at 104 but not at 106.
TEST(ImagesCollide, BankImagesCollideThroughTheirHandlesAndFrames) {
  HeadlessGame h;
  auto a = TGameImage::CreateFromImage(PictureFromPixmap(Square(10), 0, "a"), "A", 1);
  auto b = TGameImage::CreateFromImage(PictureFromPixmap(Square(10), 0, "b"), "B", 0);
  EXPECT_EQ(ImagesCollideTransformed(*a, 100, 100, 0, 0, 1, 1, *b, 104, 104, 0, 0, 1, 1), 1);
  EXPECT_EQ(ImagesCollideTransformed(*a, 100, 100, 0, 0, 1, 1, *b, 106, 106, 0, 0, 1, 1), 0)
      << "a is centred on its handle, b hangs from its top-left";
  // Doubled about its centre, a covers 90 to 110 and reaches b at 106.
  EXPECT_EQ(ImagesCollideTransformed(*a, 100, 100, 0, 0, 2, 2, *b, 106, 106, 0, 0, 1, 1), 1)
      << "scaled about the handle";
  EXPECT_EQ(ImagesCollideTransformed(*a, 100, 100, 0, 0, 0, 1, *b, 100, 100, 0, 0, 1, 1), 0) << "a scale of 0";
}

namespace {
// A 12 x 12 ring: a clear hole of white texels round a ring of black ones at alpha 1.
Pixmap RingPicture() {
  Pixmap ring;
  ring.w = ring.h = 12;
  ring.rgba.resize(12 * 12 * 4);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      const bool solid = x < 3 || x >= 9 || y < 3 || y >= 9;
      uint8_t* p = &ring.rgba[(y * 12 + x) * 4];
      // The colours run opposite to the alpha: a test that read a colour byte would find the hole
      // solid and the ring empty.
      p[0] = p[1] = p[2] = solid ? 0 : 255;
      p[3] = solid ? 1 : 0;
    }
  }
  return ring;
}
}  // namespace

// The CPU rasteriser lends a picture its texels' alpha instead of a mask of its own: collisions
// must read the alpha byte of each texel, not a colour, on either kind of back end. A picture's
// texture is made at its first draw, so the alpha must hold before it and after it.
TEST(ImagesCollide, PicturesCollideThroughTheirAlphaOnEveryBackEnd) {
  for (BackendKind backend : {BackendKind::Recording, BackendKind::Offscreen}) {
    SCOPED_TRACE(backend == BackendKind::Recording ? "recording" : "offscreen");
    // A new game for each back end, declared before the images so that it outlives them.
    HeadlessGame h{backend};
    auto a = TGameImage::CreateFromImage(PictureFromPixmap(RingPicture(), 0, "ring"), "Ring", 0);
    auto dot = TGameImage::CreateFromImage(PictureFromPixmap(Square(1), 0, "dot"), "Dot", 0);
    struct Case {
      const char* name;
      float x, y;
      int expected;
    };
    // Column 10 lies in the right border, (3, 3) is the hole's first pixel, and row 12 is just
    // past the last row.
    const Case cases[] = {
        {"on the ring's top-left", 0, 0, 1}, {"on its right side", 10, 6, 1}, {"in the hole", 6, 6, 0},
        {"at the hole's edge", 3, 3, 0},     {"below the ring", 5, 12, 0},
    };
    for (const char* when : {"before the first draw", "after it"}) {
      SCOPED_TRACE(when);
      for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImagesCollideTransformed(*a, 0, 0, 0, 0, 1, 1, *dot, c.x, c.y, 0, 0, 1, 1), c.expected);
      }
      // Drawing at the end of the first pass makes the textures, so the second pass asks the same
      // questions of drawn pictures.
      DrawImage(*a, 0, 0);
      DrawImage(*dot, 0, 0);
    }
  }
}
