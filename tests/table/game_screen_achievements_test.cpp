// The table and the achievements: checked each tick of the level game once the screen has
// faded in, never in free play, and held while the list dialog is open.
#include <gtest/gtest.h>

#include "core/achievement.h"
#include "core/achievement_dialog.h"
#include "core/achievement_popup.h"
#include "game_screen_fixture.h"
#include "platform/button.h"
#include "platform/game.h"
#include "platform/menu.h"

namespace {

class TableAchievements : public GameScreenTest {
 protected:
  // One goal that any deal meets at once.
  TableAchievements() {
    OverlayData({{"xml/game/achievements.xml",
                  "<achievements><achievement id=\"6\" action=\"GET\" amount=\"0\" what=\"KEYS\" "
                  "titleKey=\"ACH_0_TITLE\" textKey=\"ACH_0_TEXT\"/></achievements>"}});
  }
  ~TableAchievements() override {
    TAchievement::list.reset();
    TAchievementPopup::list.reset();
  }
  int Locked() { return screen().Player.SaveData.achievementsLocked[6]; }
};

TEST_F(TableAchievements, TheLevelGameUnlocksOnceTheScreenHasFadedIn) {
  Enter(1, 2, 1);
  ASSERT_EQ(Locked(), 1);
  h.Ticks(1);
  EXPECT_EQ(Locked(), 1) << "not during the fade-in";
  TickUntilPlay();
  EXPECT_EQ(Locked(), 0);
  ASSERT_TRUE(TAchievementPopup::list);
  EXPECT_EQ(TAchievementPopup::list->Count(), 1);
}

TEST_F(TableAchievements, FreePlayNeverUnlocks) {
  for (int variant : {1, 3}) {
    Enter(1, 2, 1, variant);
    TickUntilPlay();
    h.Ticks(50);
    EXPECT_EQ(Locked(), 1) << "free-play variant " << variant;
  }
}

TEST_F(TableAchievements, TheOpenListHoldsTheTableUntilItsButtonIsClicked) {
  Enter(1, 2, 1);
  h.Ticks(1);
  screen().showAchievementDialog();
  h.Ticks(200);
  EXPECT_EQ(Locked(), 1) << "the table's tick waits while the list is up";
  const ButtonPtr ok = screen().achievementDialog->Menu->FindButton("ok");
  ClickAt(ok->x + ok->width / 2.0f, ok->y + ok->height / 2.0f);
  for (int i = 0; i < 200 && screen().achievementDialog; ++i) h.Ticks(1);
  EXPECT_FALSE(screen().achievementDialog) << "dropped once closed";
  TickUntilPlay();
  EXPECT_EQ(Locked(), 0);
}

}  // namespace
