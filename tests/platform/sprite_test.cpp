// Sprites: placement, the draw (shadow, tint, rounding, restored state), motion, bounds with
// the wide-screen margins, the pulsing scale and the glow modes; and the sine counter under
// them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/image_bank.h"
#include "platform/sine_counter.h"
#include "platform/sprite.h"
#include "support/fatal_message.h"
#include "support/headless_game.h"
#include "support/tick_screen.h"

namespace {

// Every byte is 255, an opaque white picture. The size is widened before multiplying: 96 x 137
// takes 52608 bytes.
ImagePtr Picture(int w, int h, const std::string& name = "CARD") {
  Pixmap p;
  p.w = w;
  p.h = h;
  p.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
  return TGameImage::CreateFromImage(PictureFromPixmap(p, 0, name), name, 1);
}

// Starts each test with a fresh 96 x 137 card at 100, 200. The wide-screen margin is a global, so
// it is put back to 0 afterwards and cannot leak into the next test.
class Sprite : public ::testing::Test {
 protected:
  HeadlessGame h;
  TickScreen screen;
  SpritePtr card = TSprite::Create(Picture(96, 137), 100, 200, 0);

  // Hangs `step` on the screen's tick callback while the game runs. The callback is emptied before
  // returning because it refers to `step`, which may not outlive the call.
  void Every(int ticks, const std::function<void()>& step) {
    screen.step = [&](int) { step(); };
    h.Ticks(ticks);
    screen.step = nullptr;
  }
  void TearDown() override { WideScreenOffSetX = 0; }
};

TEST_F(Sprite, CreationPlacesAndSizes) {
  EXPECT_EQ(card->w, 96);
  // Half of 137 is kept as a whole number, 68.
  EXPECT_EQ(card->h2, 68);
  EXPECT_FLOAT_EQ(card->ox, 100);
  // With 1 as the last argument, the centre 512, 384 is expected in place of the given 0, 818.
  SpritePtr centred = TSprite::Create(card->image, 0, 818, 1);
  EXPECT_FLOAT_EQ(centred->x, 512);
  EXPECT_FLOAT_EQ(centred->y, 384);
  EXPECT_FLOAT_EQ(centred->oy, 384);
  card->SetScaleXY(2);
  EXPECT_FLOAT_EQ(card->ScaleY, 2);
  card->SetScaleXY(2, 3);
  EXPECT_FLOAT_EQ(card->ScaleY, 3);

  // An atlas whole-picture entry sizes the sprite by its frames, not by the sheet.
  TImageBank bank("");
  bank.InsertAtlas(Picture(300, 200)->image, {{"a", 0, 0, 50, 70}, {"b", 50, 0, 50, 70}}, 1, 1, "sheet");
  card->SetImage(bank.Find("sheet"));
  EXPECT_EQ(card->w, 50);
  EXPECT_EQ(card->h, 70);
}

TEST_F(Sprite, ShadowTintAlphaAndRounding) {
  SetColor(255, 128, 255);
  SetAlpha(0.5f);
  card->Color = TColor{128, 255, 255, 0.2f};
  card->Alpha = 0.8f;
  card->Shadow = 1;
  card->RoundCoords = 1;
  card->x = 10.6f;
  card->y = 20.4f;
  card->Rotation = 30;
  card->ScaleX = -1;
  card->ImageFrame = 0;
  h.draws.clear();
  card->Draw();
  ASSERT_EQ(h.draws.size(), 2u);
  const DrawRecord& shadow = h.draws[0];
  const DrawRecord& body = h.draws[1];
  // The position is rounded first, 10.6 to 11 and 20.4 to 20, and the shadow then lies 4 further
  // right and down, at 15, 24.
  EXPECT_FLOAT_EQ(shadow.x, 15);
  EXPECT_FLOAT_EQ(shadow.y, 24);
  EXPECT_EQ(shadow.r + shadow.g + shadow.b, 0);
  EXPECT_FLOAT_EQ(shadow.alpha, 0.5f * 0.8f * 0.35f);
  EXPECT_FLOAT_EQ(body.x, 11);
  EXPECT_FLOAT_EQ(body.y, 20);
  // Red is 255 * 128 / 255 = 128. Red and green each take their 128 from a different side, tint or
  // caller, so dropping either factor shows up.
  EXPECT_EQ(body.r, 128) << "the tint multiplies the caller's colour";
  EXPECT_EQ(body.g, 128);
  EXPECT_EQ(body.b, 255);
  EXPECT_FLOAT_EQ(body.alpha, 0.4f) << "its own alpha times the global one; the tint's alpha is unused";
  EXPECT_FLOAT_EQ(body.rotation, 30);
  EXPECT_FLOAT_EQ(body.scaleX, -1);

  int r, g, b;
  GetColor(r, g, b);
  // Green tells the two colours apart: the caller set 128, while the card's tint has 255.
  EXPECT_EQ(g, 128) << "the caller's state is handed back";
  EXPECT_FLOAT_EQ(GetAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(GetRotation(), 0);

  h.draws.clear();
  // ScaleX is still -1, so one axis at 0 is enough to skip both the body and the shadow.
  card->ScaleY = 0;
  card->Draw();
  EXPECT_TRUE(h.draws.empty()) << "a scale of 0 draws nothing";
}

TEST_F(Sprite, MoveRotateAndMoveForward) {
  card->x = card->y = 0;
  card->dx = 2;
  card->ygravity = 1;
  // The first tick moves by 2, 0 and raises dy to 1; the second moves by 2, 1 and raises dy to 2.
  Every(2, [&] { card->Move(); });
  EXPECT_FLOAT_EQ(card->x, 4);
  EXPECT_FLOAT_EQ(card->y, 1) << "gravity changes the speed after the step";
  EXPECT_FLOAT_EQ(card->dy, 2);

  card->Rotation = 350;
  card->RotationSpeed = 7;
  card->RotationLoop = 1;
  // 350 + 3 * 7 = 371, which loops round to 11.
  Every(3, [&] { card->ManageRotation(); });
  EXPECT_FLOAT_EQ(card->Rotation, 11);
  card->RotationSpeed = -20;
  // Looping works downwards too: 11 - 20 = -9 becomes 351.
  Every(1, [&] { card->ManageRotation(); });
  EXPECT_FLOAT_EQ(card->Rotation, 351);

  // The expected step for a speed of 3. Rotation 0 points up, where y shrinks, and angles grow
  // clockwise.
  struct Heading {
    float rotation, dx, dy;
  };
  for (Heading c : {Heading{0, 0, -3}, Heading{90, 3, 0}, Heading{180, 0, 3}}) {
    card->x = card->y = 0;
    card->Rotation = c.rotation;
    card->Speed = 3;
    Every(1, [&] { card->MoveForward(); });
    EXPECT_NEAR(card->x, c.dx, 1e-5) << c.rotation;
    EXPECT_NEAR(card->y, c.dy, 1e-5) << c.rotation;
  }
}

struct BoundsCase {
  int wide;
  float x, y;
  int out;
};

// A sprite is out once its whole box has passed an edge. At x = -49 the right side is at -1, so it
// is out, but a margin of 171 keeps it in until x falls below -219. On the right, 1244 - 48 = 1196
// lies beyond 1024 + 171 = 1195. The margin does not apply vertically: at y = 868 the top is at
// 800, past 768, and the card is out even with 171.
TEST_F(Sprite, OutOfBoundsCountsTheWideScreenMargins) {
  // The card is 96 x 137: halves 48 and 68.
  const BoundsCase cases[] = {
      {0, -47, 300, 0},    {0, -49, 300, 1},  {171, -49, 300, 0},  {171, -218, 300, 0},
      {171, -220, 300, 1}, {0, 1073, 300, 1}, {171, 1073, 300, 0}, {171, 1244, 300, 1},
      {0, 500, -69, 1},    {0, 500, -67, 0},  {171, 500, 828, 0},  {171, 500, 768 + 100, 1},
  };
  for (const BoundsCase& c : cases) {
    WideScreenOffSetX = c.wide;
    card->x = c.x;
    card->y = c.y;
    EXPECT_EQ(card->OutOfBounds(), c.out) << c.wide << " " << c.x << " " << c.y;
  }
}

TEST_F(Sprite, PulsingScaleStaysBetweenOneAndOnePointThree) {
  card->SetupScale(0.003f, 0.003f, 500, 1);
  float low = 10, high = 0;
  std::vector<float> at;
  Every(400, [&] {
    card->ManageScale();
    low = std::min(low, card->ScaleX);
    high = std::max(high, card->ScaleX);
    at.push_back(card->ScaleY);
  });
  // Index 99 holds the scale after the 100th tick: 1 + 100 * 0.003 = 1.3. The next 100 ticks bring
  // it back to 1.
  EXPECT_NEAR(at[99], 1.3f, 1e-4);
  EXPECT_NEAR(at[199], 1.0f, 1e-4);
  EXPECT_NEAR(at[299], 1.3f, 1e-4);
  EXPECT_GT(low, 1.0f - 1e-4);
  EXPECT_LT(high, 1.3f + 1e-4);

  card->SetScaleXY(1);
  card->SetupScale(0.01f, 0.02f, 50, 0);
  // The period of 50 is over after 10 ticks, giving 1 + 10 * 0.01 = 1.1 and 1 + 10 * 0.02 = 1.2.
  // The other 20 ticks must change nothing.
  Every(30, [&] { card->ManageScale(); });
  EXPECT_NEAR(card->ScaleX, 1.1f, 1e-5) << "mode 0 grows for one period and stops";
  EXPECT_NEAR(card->ScaleY, 1.2f, 1e-5);
}

struct GlowCase {
  float a, b, c, d;
  int ticks;
  float glow;
};

TEST_F(Sprite, GlowModeThreePulsesWithTheAbsoluteSine) {
  // The expected values follow a + b * |sin(c + d * ticks)| in degrees. For 0.4 and 675 ticks the
  // angle is 270, whose sine of -1 counts as 1, so the glow is 0.7. The last row starts at 90
  // degrees: 0.2 + 0.5 * 1 = 0.7 before any tick.
  const GlowCase cases[] = {
      {0, 0.7f, 0, 0.4f, 0, 0.0f},   {0, 0.7f, 0, 0.4f, 225, 0.7f}, {0, 0.7f, 0, 0.4f, 450, 0.0f},
      {0, 0.7f, 0, 0.4f, 675, 0.7f}, {0, 1.0f, 0, 1.0f, 90, 1.0f},  {0, 1.0f, 0, 1.0f, 180, 0.0f},
      {0, 1.0f, 0, 1.0f, 270, 1.0f}, {0, 1.0f, 0, 1.0f, 30, 0.5f},  {0.2f, 0.5f, 90, 1, 0, 0.7f},
  };
  for (const GlowCase& c : cases) {
    // One card serves all the rows, so SetGlow has to restart the pulse each time.
    card->SetGlow(3, c.a, c.b, c.c, c.d);
    Every(c.ticks, [&] { card->ManageGlow(); });
    EXPECT_NEAR(card->Glow, c.glow, 2e-3) << c.b << " " << c.d << " after " << c.ticks;
  }
}

TEST_F(Sprite, GlowModeTwoFallsToZeroAndModeZeroHolds) {
  // The glow starts at 0.5 + 0.5 = 1 and loses 0.03 a tick, so 10 ticks leave 0.7. Another 30
  // would reach -0.2 without the stop at 0.
  card->SetGlow(2, 0.5f, 0.5f, 0, 0.03f);
  EXPECT_FLOAT_EQ(card->Glow, 1.0f);
  Every(10, [&] { card->ManageGlow(); });
  EXPECT_NEAR(card->Glow, 0.7f, 1e-5);
  Every(30, [&] { card->ManageGlow(); });
  EXPECT_FLOAT_EQ(card->Glow, 0.0f) << "it stops at 0";

  // Game code switches a pulsing glow to the fall by hand.
  card->SetGlow(3, 0, 1, 0, 1);
  Every(90, [&] { card->ManageGlow(); });
  // The pulse stands at its peak of 1 here. Setting the fields directly keeps that glow, and one
  // tick of the fall takes off 0.5.
  card->GlowMode = 2;
  card->GlowSpeed = 0.5f;
  Every(1, [&] { card->ManageGlow(); });
  EXPECT_NEAR(card->Glow, 0.5f, 1e-4);

  // GlowSpeed is still 0.5, so the glow holds only if mode 0 ignores it.
  card->GlowMode = 0;
  Every(5, [&] { card->ManageGlow(); });
  EXPECT_NEAR(card->Glow, 0.5f, 1e-4);
}

TEST_F(Sprite, AMissingPictureFileIsFatal) {
  Game.ImagePath = "/nonexistent-glimmer/";
  // The message carries the full path: ImagePath, the given name and ".png" joined together.
  EXPECT_EQ(FatalMessage([] { TSprite::CreateFromFile("gui/arrow", 0, 0, 1, -1); }),
            "Error loading bitmap /nonexistent-glimmer/gui/arrow.png");
}

struct SineCase {
  float start, end, speed;
  int runOnce, ticks;
  float counter;
};

// Four steps of 100 make 400, which wraps past 360 to 40, while a run-once counter stops at its
// end of 180. A step longer than the range wraps as often as needed, 25 in a range of 10 giving 5.
// The overshoot counts from the start value: 30 + 2 * 20 = 70 is 10 past 60 and lands on 40.
TEST(SineCounter, WrapsKeepingTheOvershootOrStopsWhenRunOnce) {
  const SineCase cases[] = {
      {0, 360, 100, 0, 3, 300}, {0, 360, 100, 0, 4, 40}, {0, 180, 0.75f, 0, 240, 0},
      {0, 180, 100, 1, 3, 180}, {0, 10, 25, 0, 1, 5},    {30, 60, 20, 0, 2, 40},
  };
  HeadlessGame h;
  TickScreen screen;
  for (const SineCase& c : cases) {
    TSineCounter s;
    s.Init(c.start, c.end, c.speed, c.runOnce);
    screen.step = [&](int) { s.Manage(); };
    h.Ticks(c.ticks);
    EXPECT_NEAR(s.counter, c.counter, 1e-3) << c.end << " " << c.speed << " " << c.ticks;
    // The ratio must follow the counter as its sine, with the counter read in degrees.
    EXPECT_NEAR(s.ratio, std::sin(s.counter * 3.14159265358979 / 180), 1e-6);
  }
}

}  // namespace
