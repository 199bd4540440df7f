// Card outlines and the separating-axis test: the corner table, turning, and overlap of
// touching, rotated, differently sized and many-cornered outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/draw.h"
#include "support/headless_game.h"
#include "table/polygon.h"

namespace {

constexpr int kW2 = 48, kH2 = 68;  // a 96 x 137 card face

PolygonPtr CardAt(float x, float y, float angle = 0, int w2 = kW2, int h2 = kH2) {
  PolygonPtr p = TPolygon::CreateCardOutline(w2, h2);
  p->SetPos(static_cast<int>(x), static_cast<int>(y));
  p->SetAngle(angle);
  return p;
}

// A regular polygon of n corners about the origin.
PolygonPtr Round(int n, float radius) {
  std::vector<TMyVector> corners;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    corners.push_back(
        TMyVector::Create(static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a))));
  }
  return TPolygon::CreateByVectorList(corners);
}

TEST(CardOutline, CornersCutTheRectangleWithTheirInsets) {
  PolygonPtr p = TPolygon::CreateCardOutline(40, 55);
  const float expected[8][2] = {{-32, -53}, {32, -53}, {39, -47}, {39, 47}, {32, 54}, {-32, 54}, {-38, 47}, {-38, -47}};
  ASSERT_EQ(p->vc, 8.0f);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(p->cx[i], expected[i][0]) << "corner " << i + 1;
    EXPECT_EQ(p->cy[i], expected[i][1]) << "corner " << i + 1;
    EXPECT_EQ(p->vx[i], p->cx[i]);
    EXPECT_EQ(p->vy[i], p->cy[i]);
  }
  EXPECT_EQ(p->ang, 0.0f);
}

TEST(CardOutline, SetAngleStartsFromTheBuiltCornersAndRotateAddsUp) {
  PolygonPtr p = TPolygon::CreateCardOutline(kW2, kH2);
  p->SetAngle(90);
  // Corner 1 (-w2 + 8, -h2 + 2) turns to (h2 - 2, -w2 + 8), exactly after rounding to float.
  EXPECT_EQ(p->vx[0], static_cast<float>(kH2 - 2));
  EXPECT_EQ(p->vy[0], static_cast<float>(-kW2 + 8));
  EXPECT_EQ(p->ang, 90.0f);
  const std::vector<float> once = p->vx;
  p->SetAngle(90);
  EXPECT_EQ(p->vx, once);

  PolygonPtr turned = TPolygon::CreateCardOutline(kW2, kH2);
  turned->Rotate(45);
  turned->Rotate(45);
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(turned->vx[i], p->vx[i], 1e-4) << i;
    EXPECT_NEAR(turned->vy[i], p->vy[i], 1e-4) << i;
  }
  EXPECT_EQ(turned->ang, 0.0f);  // Rotate leaves the remembered angle alone
}

TEST(CardOutline, SetPosTakesWholePixels) {
  PolygonPtr p = TPolygon::CreateCardOutline(kW2, kH2);
  p->SetPos(10, -3);
  EXPECT_EQ(p->x, 10.0f);
  EXPECT_EQ(p->y, -3.0f);
}

struct Pair {
  const char* what;
  PolygonPtr a, b;
  int expected;
};

TEST(Collide, TableOfOutlinePairs) {
  // Upright cards side by side touch when the right edge (w2 - 1) meets the left (-w2 + 2).
  const float touching = 2 * kW2 - 3;
  // Diagonal neighbours whose rectangles overlap only where both corners are cut away.
  const float cornerX = 2 * kW2 - 6, cornerY = 2 * kH2 - 6;
  const Pair pairs[] = {
      {"identical at one place", CardAt(300, 300), CardAt(300, 300), 1},
      {"edges touching", CardAt(300, 300), CardAt(300 + touching, 300), 1},
      {"one pixel apart", CardAt(300, 300), CardAt(301 + touching, 300), 0},
      {"bottom touching top", CardAt(300, 300), CardAt(300, 300 + 2 * kH2 - 3), 1},
      {"bottom one pixel above top", CardAt(300, 300), CardAt(300, 301 + 2 * kH2 - 3), 0},
      {"rectangles meet only in cut corners", CardAt(300, 300), CardAt(300 + cornerX, 300 + cornerY), 0},
      {"corners just meeting", CardAt(300, 300), CardAt(300 + cornerX - 7, 300 + cornerY), 1},
      {"turned 45 over upright", CardAt(300, 300, 45), CardAt(360, 300), 1},
      {"turned 90 beside upright, apart", CardAt(300, 300, 90), CardAt(300 + kW2 + kH2, 300), 0},
      {"turned 90 beside upright, overlapping", CardAt(300, 300, 90), CardAt(300 + kW2 + kH2 - 6, 300), 1},
      {"half-size card inside a card", CardAt(300, 300), CardAt(300, 300, 0, kW2 / 2, kH2 / 2), 1},
      {"half-size card beyond the edge", CardAt(300, 300), CardAt(300 + kW2 + kW2 / 2, 300, 0, kW2 / 2, kH2 / 2), 0},
      {"double-size card reaching over", CardAt(300, 300), CardAt(300 + 2 * kW2 + kW2 / 2, 300, 0, 2 * kW2, 2 * kH2),
       1},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(p.a->Collide(*p.b), p.expected) << p.what;
    EXPECT_EQ(p.b->Collide(*p.a), p.expected) << p.what << " (the other way round)";
  }
}

TEST(Collide, OutlinesOfAnyNumberOfCornersAreTested) {
  // 70 + 8 corners: more axes than a fixed buffer of 64 would hold.
  PolygonPtr disc = Round(70, 30);
  PolygonPtr card = CardAt(0, 0);
  disc->SetPos(kW2 - 1 + 30, 0);  // the disc's leftmost point on the card's right edge
  EXPECT_EQ(disc->Collide(*card), 1);
  disc->SetPos(kW2 + 30, 0);
  EXPECT_EQ(disc->Collide(*card), 0);
  EXPECT_EQ(card->Collide(*disc), 0);

  PolygonPtr triangle =
      TPolygon::CreateByVectorList({TMyVector::Create(0, 0), TMyVector::Create(10, 0), TMyVector::Create(0, 10)});
  triangle->SetPos(-kW2 - 5, 0);
  EXPECT_EQ(triangle->Collide(*card), 1);
  triangle->SetPos(-kW2 - 11, 0);
  EXPECT_EQ(triangle->Collide(*card), 0);

  PolygonPtr empty = TPolygon::CreateByVectorList({});
  EXPECT_EQ(empty->Collide(*card), 0);
}

TEST(Collide, OutlinesFarFromTheirOriginsAreJudgedByTheirCorners) {
  // A 20 x 20 square 400 pixels right of its own origin, against a card: what counts is where
  // the corners are, not how far apart the two origins lie.
  PolygonPtr square = TPolygon::CreateByVectorList({TMyVector::Create(400, -10), TMyVector::Create(420, -10),
                                                    TMyVector::Create(420, 10), TMyVector::Create(400, 10)});
  PolygonPtr card = CardAt(0, 0);
  struct Case {
    float squareX;
    uint8_t expected;
  };
  const Case cases[] = {
      {-400.0f - 20 - kW2 + 2, 1},  // the square's right edge on the card's left edge
      {-400.0f - 21 - kW2 + 2, 0},  // a pixel short of it
      {-400.0f, 1},                 // over the card's middle, origins 400 apart
      {-400.0f + kW2 - 1, 1},       // the square's left edge on the card's right edge
      {-400.0f + kW2, 0},
      {0.0f, 0},  // origins together, the square far away
  };
  for (const Case& c : cases) {
    square->SetPos(static_cast<int>(c.squareX), 0);
    EXPECT_EQ(square->Collide(*card), c.expected) << c.squareX;
    EXPECT_EQ(card->Collide(*square), c.expected) << c.squareX << " (the other way round)";
  }
}

TEST(Collide, AnOffsetReplacesThePositions) {
  PolygonPtr a = CardAt(0, 0), b = CardAt(0, 0);
  const TMyVector apart = TMyVector::Create(2 * kW2 - 2, 0), touching = TMyVector::Create(2 * kW2 - 3, 0);
  EXPECT_EQ(a->Collide(*b, &apart), 0);
  EXPECT_EQ(a->Collide(*b, &touching), 1);
  b->SetPos(-(2 * kW2 - 2), 0);  // the default offset is this position minus the other's
  EXPECT_EQ(a->Collide(*b), a->Collide(*b, &apart));
}

TEST(Collide, AskedAgainAfterEachChangeTheAnswerFollowsIt) {
  // As on the table: a pointer and a neighbour asked about the same card again and again,
  // with one thing changed between the questions.
  PolygonPtr pointer = TPolygon::CreateByVectorList(
      {TMyVector::Create(0, 0), TMyVector::Create(1, 0), TMyVector::Create(1, 1), TMyVector::Create(0, 1)});
  PolygonPtr card = CardAt(300, 300), neighbour = CardAt(300 + 2 * kW2 - 3, 300);
  pointer->SetPos(300, 300 + 60);  // inside the upright card, beyond the turned one
  struct Step {
    const char* what;
    void (*change)(TPolygon& pointer, TPolygon& card, TPolygon& neighbour);
    uint8_t underPointer, besideNeighbour;
  };
  const Step steps[] = {
      {"at rest", [](TPolygon&, TPolygon&, TPolygon&) {}, 1, 1},
      {"asked again", [](TPolygon&, TPolygon&, TPolygon&) {}, 1, 1},
      {"the card slides away", [](TPolygon&, TPolygon& c, TPolygon&) { c.SetPos(500, 300); }, 0, 0},
      {"the card slides back", [](TPolygon&, TPolygon& c, TPolygon&) { c.SetPos(300, 300); }, 1, 1},
      {"the card is turned", [](TPolygon&, TPolygon& c, TPolygon&) { c.SetAngle(90); }, 0, 1},
      {"the card is turned back", [](TPolygon&, TPolygon& c, TPolygon&) { c.SetAngle(0); }, 1, 1},
      {"the card is turned on", [](TPolygon&, TPolygon& c, TPolygon&) { c.Rotate(90); }, 0, 1},
      {"the pointer moves onto it", [](TPolygon& p, TPolygon&, TPolygon&) { p.SetPos(300, 300); }, 1, 1},
      {"the neighbour moves clear", [](TPolygon&, TPolygon&, TPolygon& n) { n.SetPos(300 + kW2 + kH2, 300); }, 1, 0},
  };
  for (const Step& step : steps) {
    step.change(*pointer, *card, *neighbour);
    EXPECT_EQ(pointer->Collide(*card), step.underPointer) << step.what;
    EXPECT_EQ(neighbour->Collide(*card), step.besideNeighbour) << step.what;
    EXPECT_EQ(pointer->Collide(*card), step.underPointer) << step.what << " (the pointer asking again)";
  }
  // An offset is asked about as it is given, whatever the positions say.
  const TMyVector far = TMyVector::Create(400, 0), near = TMyVector::Create(0, 0);
  EXPECT_EQ(pointer->Collide(*card, &far), 0);
  EXPECT_EQ(pointer->Collide(*card, &near), 1);
  EXPECT_EQ(pointer->Collide(*card), 1);
}

TEST(MyVector, ArithmeticAndProjections) {
  TMyVector v = TMyVector::Create(3, 4);
  EXPECT_EQ(v.Leng(), 5.0f);
  EXPECT_EQ(v.Dot(TMyVector::Create(2, -1)), 2.0f);
  EXPECT_EQ(v.CrossProduct(TMyVector::Create(2, -1)), -11.0f);
  TMyVector w = v.Add(TMyVector::Create(1, 1)).Sub(TMyVector::Create(2, 2)).Mul(4).Div(2);
  EXPECT_EQ(w.x, 4.0f);
  EXPECT_EQ(w.y, 6.0f);
  w.AddEq(v);
  w.MinEq(TMyVector::Create(1, 0));
  w.MulEq(2);
  w.DivEq(4);
  EXPECT_EQ(w.x, 3.0f);
  EXPECT_EQ(w.y, 5.0f);
  const std::vector<TMyVector> a = {TMyVector::Create(0, 0), TMyVector::Create(2, 0)};
  const std::vector<TMyVector> b = {TMyVector::Create(3, 0), TMyVector::Create(5, 0)};
  const TMyVector axis = TMyVector::Create(1, 0);
  EXPECT_EQ(TMyVector::IntervalMin(b, axis), 3.0f);
  EXPECT_EQ(TMyVector::IntervalMax(b, axis), 5.0f);
  EXPECT_EQ(TMyVector::Intersect(a, b, axis, TMyVector::Create(0, 0)), 0);
  EXPECT_EQ(TMyVector::Intersect(a, b, axis, TMyVector::Create(1, 0)), 1);  // touching at 3
  EXPECT_EQ(TMyVector::Intersect(a, b, axis, TMyVector::Create(6, 0)), 0);
}

TEST(CardOutline, RenderDrawsTheClosedOutlineAtItsPosition) {
  HeadlessGame h;
  PolygonPtr p = CardAt(100, 200);
  p->Render(255, 0, 0);
  ASSERT_EQ(h.draws.size(), 8u);
  EXPECT_EQ(h.draws[0].op, "line");
  EXPECT_EQ(h.draws[0].r, 255);
  EXPECT_EQ(h.draws[0].g, 0);
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ(g, 255);  // white again afterwards
}

}  // namespace
