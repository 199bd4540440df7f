// Drawing on the software renderer: handles, rotation, mirroring, tint, alpha, blends and the
// wide-screen offset, checked on real pixels; and what the recording back end keeps.
#include <gtest/gtest.h>

#include "platform/draw.h"
#include "platform/game_image.h"
#include "support/headless_game.h"

namespace {

// Builds a one-colour picture, four bytes per pixel in the order red, green, blue, alpha, row
// after row.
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

struct Rgb {
  int r, g, b;
};

class Pixels : public ::testing::Test {
 protected:
  HeadlessGame h{BackendKind::Offscreen};
  Pixmap frame;

  // With mid at 1 the handle is the picture's centre, so a draw position names the middle of the
  // image.
  ImagePtr Image(const Pixmap& p, int mid = 1) {
    return TGameImage::CreateFromImage(PictureFromPixmap(p, 0, "test"), "TEST", mid);
  }
  void Begin() {
    // Colour, alpha, blend, scale and rotation stay set from one draw to the next, so they go back
    // to their defaults before the frame is cleared to black.
    ResetDrawState();
    SetClsColor(0, 0, 0);
    Cls();
  }
  // Copies the rendered frame into memory. At reads from that copy, so it has to come after the
  // draws being checked.
  void Read() { ASSERT_TRUE(Renderer()->ReadPixels(frame)); }
  Rgb At(int x, int y) const {
    size_t i = (static_cast<size_t>(y) * frame.w + x) * 4;
    return {frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]};
  }
};

TEST_F(Pixels, TheHandleLandsOnThePosition) {
  auto img = Image(Solid(10, 10, 255, 0, 0));
  Begin();
  DrawImage(*img, 100, 100);
  Read();
  // A 10 x 10 picture with its handle at (100, 100) covers 95 to 104 both ways, hence the misses
  // at 94 and 105.
  EXPECT_EQ(At(100, 100).r, 255);
  EXPECT_EQ(At(95, 95).r, 255);
  EXPECT_EQ(At(94, 100).r, 0);
  EXPECT_EQ(At(105, 100).r, 0);
}

TEST_F(Pixels, RotationTurnsClockwiseAboutTheHandle) {
  auto bar = Image(Solid(40, 4, 255, 255, 255));
  Begin();
  SetRotation(90);
  DrawImage(*bar, 200, 200);
  Read();
  // Unturned, the bar would cover x 180 to 219 and y 198 to 201. Turned, the two ranges swap, so
  // (200, 215) is inside and (215, 200) is not.
  EXPECT_GT(At(200, 215).r, 200) << "a horizontal bar turned 90 degrees stands upright";
  EXPECT_EQ(At(215, 200).r, 0);
}

TEST_F(Pixels, NegativeScaleMirrorsAboutTheHandle) {
  Pixmap halves = Solid(20, 10, 255, 0, 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) {
      // Recolours columns 10 to 19 from red to blue, so that left and right can be told apart.
      size_t i = (static_cast<size_t>(y) * 20 + x) * 4;
      halves.rgba[i] = 0;
      halves.rgba[i + 2] = 255;
    }
  auto img = Image(halves);
  Begin();
  SetScale(-2, 1);
  DrawImage(*img, 300, 100);
  Read();
  // 20 pixels at a scale of -2 become 40, covering x 280 to 319, with blue now on 280 to 299 and
  // red on 300 to 319.
  EXPECT_EQ(At(285, 100).b, 255) << "the right half appears on the left";
  EXPECT_EQ(At(315, 100).r, 255);
  EXPECT_EQ(At(265, 100).b, 0) << "twice as wide, still centred on the handle";
}

TEST_F(Pixels, TintAlphaAndLightBlend) {
  auto white = Image(Solid(10, 10, 255, 255, 255));
  Begin();
  SetColor(0, 255, 0);
  DrawImage(*white, 50, 50);
  SetColor(255, 255, 255);
  SetAlpha(0.5f);
  DrawImage(*white, 100, 50);
  // The two light draws tell whether 1.7 was clamped: at alpha 1 they add 100 + 100 = 200, while
  // unclamped they would reach the maximum of 255.
  SetAlpha(1.7f);  // clamped
  SetColor(100, 100, 100);
  SetBlend(BLEND_LIGHT);
  DrawImage(*white, 150, 50);
  DrawImage(*white, 150, 50);
  Read();
  Rgb tinted = At(50, 50);
  EXPECT_EQ(tinted.r, 0);
  EXPECT_EQ(tinted.g, 255);
  EXPECT_NEAR(At(100, 50).r, 128, 2);
  EXPECT_NEAR(At(150, 50).r, 200, 2) << "light blend adds";
}

TEST_F(Pixels, PartDrawsASubRectangleFromItsTopLeft) {
  auto img = Image(Solid(50, 50, 0, 0, 255));
  Begin();
  // The position is the top left corner here, although the image has a centred handle. A width of
  // 20.9 becomes 20, so columns 400 to 419 and rows 300 to 304 are drawn.
  DrawImagePart(*img, 400, 300, 10, 10, 20.9f, 5);
  Read();
  EXPECT_EQ(At(400, 300).b, 255);
  EXPECT_EQ(At(419, 304).b, 255);
  EXPECT_EQ(At(420, 300).b, 0) << "sizes truncate to whole pixels";
  EXPECT_EQ(At(400, 305).b, 0);
}

TEST_F(Pixels, StripFramesDrawTheirOwnCells) {
  Pixmap strip = Solid(30, 10, 255, 0, 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) strip.rgba[(static_cast<size_t>(y) * 30 + x) * 4 + 1] = 255;
  auto img = TGameImage::CreateStrip(PictureFromPixmap(strip, 0, "strip"), "STRIP", 10, 10, 0, 3, 0);
  ASSERT_EQ(img->FrameCount(), 3);
  Begin();
  DrawImage(*img, 10, 10, 1);
  Read();
  EXPECT_EQ(At(15, 15).g, 255);
}

// A damaged frame count ("total" of an image entry, "frames" of a layout picture) once asked for
// two thousand million frames; the frames a strip may use are the cells its picture holds.
TEST(StripFrames, ACountBeyondThePictureIsReportedByName) {
  HeadlessGame h;
  const PicturePtr strip = PictureFromPixmap(Solid(30, 20, 255, 0, 0), 0, "strip");  // 3 x 2 cells
  // Returns the message of the exception, or an empty text when the strip was accepted.
  const auto error = [&](int start, int total) -> std::string {
    try {
      TGameImage::CreateStrip(strip, "SNOWFLAKES", 10, 10, start, total, 0);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  };
  EXPECT_EQ(error(0, 6), "");
  // Frame 5 is the last of the six cells, so this is the highest start that still fits.
  EXPECT_EQ(error(5, 1), "");
  EXPECT_EQ(error(0, 2000000000), "Animation SNOWFLAKES asks for frames 0 to 1999999999 of a picture holding 6");
  // The last frame, 2000000000 + 2000000000 - 1, is larger than a 32-bit int can hold. The sum
  // needs a wider type, or it would wrap and could slip past the check.
  EXPECT_EQ(error(2000000000, 2000000000),
            "Animation SNOWFLAKES asks for frames 2000000000 to 3999999999 of a picture holding 6");
  // The start and the count are each within 6, but 4 + 3 - 1 = 6 is one past the last cell: the
  // check must be on the end of the range.
  EXPECT_EQ(error(4, 3), "Animation SNOWFLAKES asks for frames 4 to 6 of a picture holding 6");
  EXPECT_EQ(error(-1, 2), "Animation SNOWFLAKES asks for frames -1 to 0 of a picture holding 6");
}

TEST(WidePixels, TheWideOffsetIsAddedOnceToEveryDraw) {
  HeadlessGame h{BackendKind::Offscreen};
  h.game().WideScreen = 1;
  WideScreenOffSetX = 171;
  auto img = TGameImage::CreateFromImage(PictureFromPixmap(Solid(4, 4, 255, 0, 0), 0, "t"), "T", 0);
  ResetDrawState();
  Cls();
  DrawImage(*img, 0, 0);
  SetColor(0, 255, 0);
  // The offset brings x = -171 to column 0; added twice, it would land the rectangle at 171.
  DrawRect(-171, 100, 4, 4);
  Pixmap frame;
  ASSERT_TRUE(Renderer()->ReadPixels(frame));
  auto at = [&](int x, int y, int c) { return frame.rgba[(static_cast<size_t>(y) * frame.w + x) * 4 + c]; };
  EXPECT_EQ(at(171, 0, 0), 255);
  EXPECT_EQ(at(0, 100, 1), 255) << "x = -171 is the left edge of the wide window";
  // The offset is a global that outlives this test, so it is put back to keep later draws from
  // shifting.
  WideScreenOffSetX = 0;
}

TEST(DrawRecording, EveryDrawNotesItsStateAndResetRestoresDefaults) {
  HeadlessGame h;
  auto img = TGameImage::CreateFromImage(PictureFromPixmap(Solid(4, 4, 1, 2, 3), 0, "t"), "CARD", 1);
  SetColor(10, 20, 30);
  SetAlpha(0.25f);
  SetBlend(BLEND_LIGHT);
  SetRotation(45);
  SetScale(2, 3);
  DrawImage(*img, 5, 6, 0);
  // The record of the first draw keeps the state it was made with; this reset must show in the
  // next record alone.
  ResetDrawState();
  DrawRect(1, 2, 3, 4);
  ASSERT_EQ(h.draws.size(), 2u);
  const DrawRecord& d = h.draws[0];
  EXPECT_EQ(d.image, "CARD");
  EXPECT_EQ(d.r, 10);
  EXPECT_EQ(d.b, 30);
  EXPECT_FLOAT_EQ(d.alpha, 0.25f);
  EXPECT_EQ(d.blend, BLEND_LIGHT);
  EXPECT_FLOAT_EQ(d.rotation, 45);
  EXPECT_FLOAT_EQ(d.scaleY, 3);
  const DrawRecord& r = h.draws[1];
  EXPECT_EQ(r.op, "rect");
  EXPECT_EQ(r.r, 255);
  EXPECT_FLOAT_EQ(r.alpha, 1);
  EXPECT_EQ(r.blend, BLEND_ALPHA);
  EXPECT_FLOAT_EQ(r.rotation, 0);
}

}  // namespace

TEST(DrawRecording, APolygonIsItsClosedOutline) {
  HeadlessGame h;
  // The points are a flat list of x and y pairs: three corners give three lines. For a line the
  // record's w holds the x of the end point, so the last one runs from (10, 10) to x = 0.
  DrawPolygon({0, 0, 10, 0, 10, 10});
  ASSERT_EQ(h.draws.size(), 3u);
  EXPECT_EQ(h.draws[2].op, "line");
  EXPECT_FLOAT_EQ(h.draws[2].x, 10);
  EXPECT_FLOAT_EQ(h.draws[2].y, 10);
  EXPECT_FLOAT_EQ(h.draws[2].w, 0) << "the last side returns to the first corner";
}
