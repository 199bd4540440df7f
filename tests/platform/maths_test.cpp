/*
 * Checks the easing curves, the rectangle test, the sine and cosine in degrees and the float
 * comparison against fixed values. Tables drive the first two; rounded results get a tolerance,
 * while curve endpoints must be hit exactly.
 */
#include "platform/maths.h"

#include <gtest/gtest.h>

TEST(Maths, SmoothLerpFamilyTable) {
  const struct {
    float t, smooth, in, out;
  } cases[] = {
      {0.0f, 0.0f, 0.0f, 0.0f},
      {0.5f, 50.0f, 25.0f, 75.0f},
      {1.0f, 100.0f, 100.0f, 100.0f},
      {0.25f, 15.625f, 2.44140625f, 28.80859375f},
      // t is not clamped: just past 1 the curve turns back, and before 0 it dips below a.
      {1.02f, 99.8784f, 99.7569f, 99.9998f},
      {-0.1f, 3.2f, 0.1024f, 6.2976f},
  };
  for (const auto& c : cases) {
    // With s = 3t² - 2t³, t = 0.25 gives s = 0.15625. The In curve is s² = 0.0244 and the Out
    // curve 1 - (1 - s)² = 0.2881, here scaled by 100.
    EXPECT_NEAR(SmoothLerp(0, 100, c.t), c.smooth, 1e-3f) << c.t;
    EXPECT_NEAR(SmoothLerpIn(0, 100, c.t), c.in, 1e-3f) << c.t;
    EXPECT_NEAR(SmoothLerpOut(0, 100, c.t), c.out, 1e-3f) << c.t;
  }
  EXPECT_EQ(SmoothLerp(255, 160, 1.0f), 160.0f);
  EXPECT_EQ(SmoothLerp(768, 300, 0.0f), 768.0f);
  // At the halfway point In has covered a quarter of the way: 768 - 468 x 0.25 = 651.
  EXPECT_FLOAT_EQ(SmoothLerpIn(768, 300, 0.5f), 651.0f);
}

TEST(Maths, RectsOverlapCountsTouchingEdges) {
  const struct {
    float x1, y1, w1, h1, x2, y2, w2, h2;
    int overlap;
  } cases[] = {
      {0, 0, 10, 10, 5, 5, 10, 10, 1},    {0, 0, 10, 10, 10, 0, 5, 5, 1},  // right edge touches
      {0, 0, 10, 10, 0, 10, 5, 5, 1},                                      // bottom edge touches
      {10, 10, 1, 1, 0, 0, 10, 10, 1},                                     // corner on corner
      {0, 0, 10, 10, 10.01f, 0, 5, 5, 0}, {0, 0, 10, 10, 0, -5.5f, 5, 5, 0},
      {20, 20, 1, 1, 0, 0, 10, 10, 0},    {2, 2, 1, 1, 0, 0, 10, 10, 1},  // pointer box inside
      {-5, -5, 30, 30, 0, 0, 10, 10, 1},                                  // around
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RectsOverlap(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2), c.overlap) << c.x2 << "," << c.y2;
    // The answer must not depend on which rectangle is passed first.
    EXPECT_EQ(RectsOverlap(c.x2, c.y2, c.w2, c.h2, c.x1, c.y1, c.w1, c.h1), c.overlap) << "swapped";
  }
}

TEST(Maths, DegreesAndFloatComparison) {
  EXPECT_NEAR(SinDeg(30), 0.5, 1e-15);
  EXPECT_NEAR(SinDeg(90), 1.0, 1e-15);
  EXPECT_NEAR(CosDeg(60), 0.5, 1e-15);
  EXPECT_NEAR(CosDeg(180), -1.0, 1e-15);
  // -450 is one full turn beyond -90, so angles outside a single turn work too.
  EXPECT_NEAR(SinDeg(-450), -1.0, 1e-15);

  EXPECT_EQ(FloatsEqual(1.3333334f, 4.0f / 3.0f, 0.0001f), 1);
  EXPECT_EQ(FloatsEqual(1.25f, 1.3333334f, 0.0001f), 0);
  EXPECT_EQ(FloatsEqual(1.0f, 1.5f, 0.5f), 1);  // the bound itself counts
}
