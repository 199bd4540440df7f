// Tool tips: the show delay in milliseconds, fading in and out, and where they are drawn.
#include <gtest/gtest.h>

#include "platform/tool_tip.h"
#include "ui_fixture.h"

namespace {

// Builds a tip on a 200 x 100 picture with two texts, which the tests then drive through real
// ticks or draw directly.
class ToolTipTest : public UiTest {
 protected:
  ToolTipTest() {
    Picture("gui/tip.png", 200, 100);
    tip =
        TToolTip::Create(TButton::LoadPicture(Game.ImagePath + "gui/tip.png"), Font(), TColor{}, Font(), TColor{}, 300);
    tip->SetText("first");
    tip->SetText1("second", 1);
  }
  // Calls Collide once in each of `ticks` ticks of 5 ms, so a delay in milliseconds is five times
  // the tick count.
  void Touch(int touched, int ticks) {
    for (int i = 0; i < ticks; ++i) Tick([&] { tip->Collide(touched); });
  }
  ToolTipPtr tip;
};

TEST_F(ToolTipTest, TheDelayIsInMillisecondsThenItFadesInAndOut) {
  tip->SetCollideCounterMax(750);  // 150 ticks of 5 ms
  // 149 ticks make 745 ms, just short of the delay; the next tick completes 750 and shows the
  // first fade step of 0.02.
  Touch(1, 149);
  EXPECT_EQ(tip->FadeLevel, 0);
  Touch(1, 1);
  EXPECT_FLOAT_EQ(tip->FadeLevel, 0.02f);
  Touch(1, 100);
  EXPECT_FLOAT_EQ(tip->FadeLevel, 0.9f) << "held at the maximum fade";
  EXPECT_FLOAT_EQ(tip->FadeTextLevel, 1.0f);
  // Ten steps of 0.02 down from the cap: 0.9 - 0.2 = 0.7.
  Touch(0, 10);
  EXPECT_NEAR(tip->FadeLevel, 0.7f, 1e-5);
  Touch(1, 1);
  EXPECT_NEAR(tip->FadeLevel, 0.7f, 1e-5) << "leaving restarted the delay";
  // From 0.7 the fade needs 35 ticks; the others check that it stops at 0.
  Touch(0, 100);
  EXPECT_EQ(tip->FadeLevel, 0);
}

TEST_F(ToolTipTest, DrawnAboveThePointerWithItsTextsAtTheirOffsets) {
  tip->SetCollideCounterMax(0);
  Touch(1, 50);
  tip->AlwaysAbove = 1;
  tip->Gap = -170;
  tip->OffsetX = -100;
  PointAt(500, 400);
  tip->Draw();
  ASSERT_EQ(DrawsOf("tip").size(), 1u);
  const DrawRecord bg = DrawsOf("tip")[0];  // a copy: DrawsOf returns a temporary
  EXPECT_FLOAT_EQ(bg.x, 400);
  // A negative Gap moves the tip down: 400 + 170, less the picture's height of 100.
  EXPECT_FLOAT_EQ(bg.y, 400 + 170 - 100);
  EXPECT_FLOAT_EQ(bg.alpha, 0.9f);
  std::vector<DrawRecord> text;
  for (const DrawRecord& r : Draws())
    if (r.op == "text") text.push_back(r);
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[0].text, "first");
  EXPECT_FLOAT_EQ(text[0].x, 420);
  EXPECT_FLOAT_EQ(text[0].y, 472);
  EXPECT_EQ(text[1].text, "second");
  EXPECT_FLOAT_EQ(text[1].y, 540);
}

TEST_F(ToolTipTest, ExtraLinesAreLineGapApartAndNothingIsDrawnWhenFadedOut) {
  tip->Draw();
  EXPECT_TRUE(Draws().empty());
  tip->SetText("one\r\ntwo\r\nthree");
  // Emptied so that only the three lines of the first text are counted.
  tip->SetText1("", 1);
  tip->FadeLevel = 0.5f;
  tip->FadeTextLevel = 0.5f;
  tip->Draw();
  std::vector<float> ys;
  for (const DrawRecord& r : Draws())
    if (r.op == "text") ys.push_back(r.y);
  ASSERT_EQ(ys.size(), 3u);
  EXPECT_FLOAT_EQ(ys[1] - ys[0], 28);
  EXPECT_FLOAT_EQ(ys[2] - ys[1], 28);
}

}  // namespace
