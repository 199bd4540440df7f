// The achievements list: two columns in file order, locked ones faint, and the ways it closes.
#include "core/achievement_dialog.h"

#include <gtest/gtest.h>

#include "achievement_fixture.h"
#include "core/fonts.h"
#include "platform/files.h"
#include "platform/input.h"

namespace {

// Opens the achievements dialog, steps it tick by tick and checks what it drew, where its button
// stands, how it closes and what it sounds like. The tests write an achievements file before they
// show the dialog, because it loads the list itself when none is loaded yet. OpenAndSettle brings
// it to rest, Texts turns one drawn frame into records, and clicks or key presses are then
// answered by further Manage calls. The achievement list is static, so a test that changes the
// file must also drop the list.
class AchievementDialogTest : public AchievementTest {
 protected:
  std::shared_ptr<TAchievementDialog> dialog;

  void SetUp() override {
    // Must run first: it keeps the game's own prefix in dataPrefix and points Game.DataPrefix at
    // the temporary folder that the menu is copied into.
    AchievementTest::SetUp();
    // The dialog's menu file comes with the game; only the achievements are the test's own.
    const std::string menu = "data/xml/menus/achievementsDialog.xml";
    // If the menu can't be read, an empty file is written and the failure shows later, where a
    // test looks for the button.
    folder.Write(menu, ReadFileBytes(dataPrefix + menu).value_or(""));
  }

  // Shown and managed every tick until it stands still.
  void OpenAndSettle() {
    dialog = ShowAchievementDialog();
    // The comma drops Manage's result, so settling is judged only by Transitioning as it stands
    // after that tick's Manage.
    TickUntil([&] { return dialog->Manage(), dialog->Transitioning == 0 ? 1 : 0; });
  }
  // The white (not shadow) texts of one drawn frame.
  std::vector<DrawRecord> Texts() {
    // Records pile up from frame to frame, so the old ones go first. The new frame stays in
    // h.draws, where a caller can look for its pictures too.
    h.draws.clear();
    dialog->Draw();
    std::vector<DrawRecord> texts;
    for (const DrawRecord& d : h.draws)
      if (d.op == "text" && d.r == 255 && d.g == 255 && d.b == 255 && !d.text.empty()) texts.push_back(d);
    return texts;
  }
};

TEST_F(AchievementDialogTest, RowsOfTwoInFileOrderWithTheLockedOnesFaint) {
  save().Init();
  // Only id 9 is unlocked. It is the second element in the file, so Goal 1 alone is expected at
  // full alpha; the ids 3, 9, 0 are out of order to tell file order from id order.
  save().achievementsLocked[9] = 0;
  WriteFile(Element(3, "PERFORM", 8, "COMBO", "T0") + Element(9, "PERFORM", 2, "WILD", "T1") +
            Element(0, "GET", 500, "CASH_TOTAL", "T2"));
  OpenAndSettle();
  ASSERT_TRUE(TAchievement::list) << "the dialog reads the file when nothing has";
  struct Line {
    std::string text, font;
    float x, y, alpha;
    bool operator==(const Line&) const = default;
  };
  std::vector<Line> drawn;
  for (const DrawRecord& d : Texts()) drawn.push_back({d.text, d.font, d.x, d.y, d.alpha});
  // Columns stand at x 361 and 662, rows are 55 apart, and a description lies 27 below its title.
  // The third entry therefore starts the second row at 165, with its text at 192.
  const std::vector<Line> expected = {
      {"Goal 0", "MainButtonFont", 361, 110, 0.25f}, {"Reach 8 (8)", "SmallButtonFont", 361, 137, 0.25f},
      {"Goal 1", "MainButtonFont", 662, 110, 1},     {"Reach 2 (2)", "SmallButtonFont", 662, 137, 1},
      {"Goal 2", "MainButtonFont", 361, 165, 0.25f}, {"Reach 500 (500)", "SmallButtonFont", 361, 192, 0.25f},
  };
  EXPECT_EQ(drawn, expected);
  bool heading = false;
  for (const DrawRecord& d : h.draws)
    if (d.op == "image" && d.x == 512 && d.y == 80) heading = true;
  EXPECT_TRUE(heading) << "the heading over the list";
}

// Twenty-one achievements make eleven rows, the last reaching the dialog's foot, where the
// button stood on its left entry; the button takes the free right cell instead.
TEST_F(AchievementDialogTest, TheButtonCoversNoLineOfTheList) {
  save().Init();
  for (int count : {21, 20}) {
    SCOPED_TRACE(count);
    std::string elements;
    for (int id = 0; id < count; ++id)
      elements += Element(id, "PERFORM", id + 1, "COMBO", "T" + std::to_string(id % 5));
    WriteFile(elements);
    // Without this the second pass would still show the 21 entries of the first, since a loaded
    // list is not read again.
    TAchievement::list.reset();
    OpenAndSettle();
    ASSERT_EQ(TAchievement::list->Count(), count);
    const ButtonPtr ok = dialog->Menu->FindButton("ok");
    ASSERT_TRUE(ok);
    EXPECT_LE(ok->y + ok->height, dialog->y + dialog->height) << "inside the box";
    for (const DrawRecord& line : Texts()) {
      TImageFont* font = FindFont(line.font).get();
      ASSERT_TRUE(font) << line.font;
      // Text is centred on line.x, so it reaches half its width to each side; line.y is its top.
      // One clear side is enough to be apart, and touching edges count as clear.
      const float half = static_cast<float>(font->TextWidth(line.text)) / 2;
      const bool apart = line.x + half <= ok->x || line.x - half >= ok->x + ok->width || line.y >= ok->y + ok->height ||
                         line.y + static_cast<float>(font->Height()) <= ok->y;
      EXPECT_TRUE(apart) << line.text << " at " << line.y << " under the button at " << ok->y;
    }
    dialog->Kill();
  }
}

TEST_F(AchievementDialogTest, AnUnreadableFileGivesAnEmptyList) {
  folder.Write("data/xml/game/achievements.xml", "<achievements");
  // The failed load writes its notice to stderr; capturing keeps it out of the test's output.
  testing::internal::CaptureStderr();
  OpenAndSettle();
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(Texts().empty());
}

TEST_F(AchievementDialogTest, EscOrOkCloseItWithOneAndClicksDuringTheFadeInAreLost) {
  WriteFile(Element(0, "PERFORM", 8, "COMBO"));
  for (const bool byKey : {true, false}) {
    dialog = ShowAchievementDialog();
    const ButtonPtr ok = dialog->Menu->FindButton("ok");
    ASSERT_TRUE(ok);
    // Up to the tick in which it stands still, every hit is lost.
    while (dialog->Transitioning == 1) {
      // The dialog is still moving, so the click is shifted by OffsetY to land on the button where
      // it is now.
      ClickOn(*ok, dialog->OffsetY);
      Press(VK_ESCAPE);
      Tick([&] { EXPECT_EQ(dialog->Manage(), 0); });
      // Released each time so that the next turn of the loop presses the key afresh.
      Game.Keys.Release(VK_ESCAPE);
    }
    // A hit that was only stored during the fade would close the dialog within these extra ticks.
    for (int i = 0; i < 5; ++i) Tick([&] { dialog->Manage(); });
    EXPECT_EQ(std::make_tuple(dialog->Active, dialog->Transitioning), std::make_tuple(1, 0))
        << "what was hit while it came in is gone";
    if (byKey) {
      Press(VK_ESCAPE);
    } else {
      ClickOn(*ok);
    }
    int result = 0;
    TickUntil([&] {
      result = dialog->Manage();
      // Stops on either signal, so a close reported through the wrong one ends the loop and fails
      // below instead of running on.
      return result != 0 || dialog->CloseResult != 0 ? 1 : 0;
    });
    Game.Keys.Release(VK_ESCAPE);
    EXPECT_EQ(result, 0) << "the owner reads CloseResult";
    EXPECT_EQ(dialog->CloseResult, 1) << (byKey ? "Esc" : "ok");
    EXPECT_FALSE(dialog->Active);
  }
}

// Only the button clicks: Esc closes the list without the button's sound.
TEST_F(AchievementDialogTest, OnlyTheOkButtonClicksAsItCloses) {
  WriteFile(Element(0, "PERFORM", 8, "COMBO"));
  for (const bool byKey : {true, false}) {
    OpenAndSettle();
    const ButtonPtr ok = dialog->Menu->FindButton("ok");
    ASSERT_TRUE(ok && ok->ClickSound);
    // Cleared after the dialog has settled, so only sounds made while closing are counted.
    Audio.Events.clear();
    if (byKey) {
      Press(VK_ESCAPE);
    } else {
      ClickOn(*ok);
    }
    TickUntil([&] { return dialog->Manage(), dialog->CloseResult != 0 ? 1 : 0; });
    Game.Keys.Release(VK_ESCAPE);
    int clicks = 0;
    for (const SoundEvent& e : Audio.Events)
      if (e.op == "play" && e.name == ok->ClickSound->name) ++clicks;
    EXPECT_EQ(clicks, byKey ? 0 : 1) << (byKey ? "Esc" : "ok");
  }
}

TEST_F(AchievementDialogTest, TheTableShowsItStyledAndStarted) {
  WriteFile(Element(0, "PERFORM", 8, "COMBO"));
  // Goes through the table's own call instead of ShowAchievementDialog, to check what the table
  // adds.
  table.showAchievementDialog();
  ASSERT_TRUE(table.achievementDialog);
  EXPECT_TRUE(table.achievementDialog->Active);
  EXPECT_EQ(table.achievementDialog->DrawHighlight, 0);
  EXPECT_EQ(Game.IgnoreEscapeKey, 1) << "Esc belongs to the dialog while it is open";
}

}  // namespace
