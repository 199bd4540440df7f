// Sliders: taking hold of the knob or the bar, following the pointer, clamping.
#include <gtest/gtest.h>

#include "platform/slider.h"
#include "ui_fixture.h"

namespace {

// Sets a 250 by 20 bar and a 20 by 30 knob centred on (512, 300) with a border of 25, the geometry
// behind the expected positions below.
class SliderTest : public UiTest {
 protected:
  SliderTest() {
    Picture("gui/slider_bar.png", 250, 20);
    Picture("gui/slider.png", 20, 30);
    slider = TSlider::Create("gui/slider_bar", "gui/slider", 512, 300, 25, 0);
  }
  // Manage runs inside one tick, and its result says whether that call changed the value.
  int Step() {
    int changed = 0;
    Tick([&] { changed = slider->Manage(); });
    return changed;
  }
  void Hold(float x, float y) {
    PointAt(x, y);
    Game.Mouse.Press(1);
  }
  SliderPtr slider;
};

TEST_F(SliderTest, TheKnobFollowsThePointerBetweenTheBordersWhileHeld) {
  // The bar spans 387..637; the knob runs from 412 to 612.
  EXPECT_EQ(slider->Left(), 412);
  EXPECT_EQ(slider->Right(), 612);
  Hold(512, 300);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(slider->Value(), 50);
  struct Case {
    float x;
    int value, changed;
  };
  // The value is the share of the 200 pixel run: 562 gives 150 / 200, so 75, and 413 gives 0.5,
  // rounded to 1. The repeated 562 reports no change; 700 and 100 clamp to the ends.
  for (const Case& c : {Case{562, 75, 1}, Case{562, 75, 0}, Case{700, 100, 1}, Case{100, 0, 1}, Case{413, 1, 1}}) {
    Game.Mouse.Press(1);  // still held
    PointAt(c.x, 500);    // far off the bar: it is held, not pointed at
    EXPECT_EQ(Step(), c.changed) << c.x;
    EXPECT_EQ(slider->Value(), c.value) << c.x;
  }
  // With no new press the knob lets go and keeps 1, though 612 would mean 100.
  PointAt(612, 300);
  EXPECT_EQ(Step(), 0) << "released";
  EXPECT_EQ(slider->Value(), 1);
  EXPECT_EQ(slider->Dragging, 0);
}

TEST_F(SliderTest, APressOffTheBarDoesNothing) {
  slider->SetValue(30);
  Hold(512, 350);
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(slider->Value(), 30);
  slider->SetValue(130);
  EXPECT_EQ(slider->Value(), 100);
}

TEST_F(SliderTest, DrawsTheBarCentredAndTheKnobAtItsValue) {
  slider->SetValue(25);
  slider->KnobY = 305;
  slider->Alpha = 0.5f;
  slider->Draw();
  ASSERT_EQ(DrawsOf("gui/slider_bar").size(), 1u);
  ASSERT_EQ(DrawsOf("gui/slider").size(), 1u);
  EXPECT_FLOAT_EQ(DrawsOf("gui/slider_bar")[0].x, 512);
  // 412 plus a quarter of 200.
  EXPECT_FLOAT_EQ(DrawsOf("gui/slider")[0].x, 462);
  EXPECT_FLOAT_EQ(DrawsOf("gui/slider")[0].y, 305);
  EXPECT_FLOAT_EQ(DrawsOf("gui/slider")[0].alpha, 0.5f);
}

}  // namespace
