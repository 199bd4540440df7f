// The list box: a click selects the name under it, the highlight sits under the selection.
#include <gtest/gtest.h>

#include "platform/list_box.h"
#include "ui_fixture.h"

namespace {

class ListBoxTest : public UiTest {
 protected:
  ListBoxTest() {
    list.Font = Font();
    list.RowHeight = 40;
    list.Top = 100;
    // With the top at 100, Holly covers y 120 to 160, Ivy 160 to 200 and Noel 200 to 240.
    for (const char* name : {"Holly", "Ivy", "Noel"}) list.Add(name);
  }
  int ClickRow(float x, float y) {
    ClickAt(x, y);
    int changed = 0;
    // Manage has to run inside the tick that carries the click, so its result is brought out
    // through a captured variable.
    Tick([&] { changed = list.Manage(); });
    return changed;
  }
  TListBox list;
};

TEST_F(ListBoxTest, AClickSelectsTheNameUnderThePointer) {
  // Rows start one vertical border (20) below the top and are 40 high.
  EXPECT_EQ(ClickRow(512, 125), 1);
  EXPECT_EQ(list.SelectedName(), "Holly");
  EXPECT_EQ(ClickRow(512, 125), 0) << "already selected";
  EXPECT_EQ(ClickRow(512, 199), 1);
  EXPECT_EQ(list.SelectedName(), "Ivy");
  EXPECT_EQ(ClickRow(512, 239), 1);
  EXPECT_EQ(list.SelectedName(), "Noel");
  EXPECT_EQ(ClickRow(512, 110), 0) << "the border is not a row";
  EXPECT_EQ(ClickRow(512, 241), 0) << "below the last row";
  EXPECT_EQ(ClickRow(list.BoxLeft() - 1, 150), 0) << "beside the box";
  PointAt(512, 150);
  Tick([&] { EXPECT_EQ(list.Manage(), 0) << "pointing is not clicking"; });
  // Names are matched without regard to case, so "ivy" finds Ivy.
  EXPECT_EQ(list.Select("ivy"), 1);
}

TEST_F(ListBoxTest, TheHighlightIsDrawnUnderTheSelectedNameOnly) {
  list.Draw();
  for (const DrawRecord& r : Draws()) EXPECT_NE(r.op, "rect") << "nothing selected and an invisible box";
  list.Select("Ivy");
  ClearDraws();
  list.Draw();
  ASSERT_GE(Draws().size(), 4u);
  const DrawRecord& highlight = Draws()[0];
  EXPECT_EQ(highlight.op, "rect");
  // Ivy is row 1, so its top is 100 + 20 + 1 x 40 = 160.
  EXPECT_FLOAT_EQ(highlight.y, 160);
  EXPECT_FLOAT_EQ(highlight.h, 40);
  EXPECT_EQ(highlight.r, 200);
  EXPECT_FLOAT_EQ(highlight.alpha, 0.25f);
  // The highlight is record 0 so that it lies beneath the text; the names follow in list order,
  // which puts Ivy at 2.
  EXPECT_EQ(Draws()[2].text, "Ivy");
  EXPECT_FLOAT_EQ(Draws()[2].x, 512);
  EXPECT_EQ(Draws()[2].alignment, 1);
}

}  // namespace
