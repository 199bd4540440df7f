// The shipped achievements: twenty-one goals on the save data's slots, every rule of the game
// in use, texts that fit the list's columns and the notice, and the notice picture in the bank.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/achievement.h"
#include "core/achievement_dialog.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/resources.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/image_bank.h"
#include "support/headless_game.h"
#include "table/game_screen.h"

namespace {

// Every test here reads the real data folder through a headless game. The game's global pointers
// are aimed at the bank and screen held as members, so they are only good between SetUp and
// TearDown.
class ShippedAchievements : public ::testing::Test {
 protected:
  HeadlessGame h;
  TImageBank images{""};
  TGameScreen screen;

  // The order matters: images.Folder copies Game.ImagePath, so PointGameAt has to come first, and
  // the bank is installed before LoadImagesXML fills it. The achievements load last, once the
  // texts, the pictures and a fresh save are in place.
  void SetUp() override {
    Session.Reset();
    PointGameAt(std::string(GLIMMER_TEST_DATA_DIR) + "/../");
    images.Folder = Game.ImagePath;
    ImageBankPtr = &images;
    GameScreenPtr = &screen;
    StartedFlag = 1;
    Text = LoadAllText();
    LoadImagesXML(0);
    screen.Player.SaveData.Init();
    TAchievement::Load();
  }
  // The achievement list is static and would outlive the test, so it is dropped by hand. The
  // pointers to screen and images are cleared while those members still exist.
  void TearDown() override {
    TAchievement::list.reset();
    StartedFlag = 0;
    GameScreenPtr = nullptr;
    ImageBankPtr = nullptr;
    Session.Reset();
  }
  // Measuring has a side effect: the given font stays the current one after the call, because
  // TextWidth works on whichever font was set last.
  static int WidthIn(TImageFont* font, const std::string& text) {
    SetImageFont(font);
    return TextWidth(text);
  }
};

TEST_F(ShippedAchievements, EverySlotOfTheSaveDataHoldsOneGoal) {
  ASSERT_TRUE(TAchievement::list);
  std::set<int> ids;
  for (const auto& a : *TAchievement::list) {
    ids.insert(a->index);
    EXPECT_EQ(a->achievementString.find("@1"), std::string::npos) << a->achievementTitle;
  }
  // Together these four checks prove that the ids are exactly 0 to maxAchievements - 1. With 21
  // goals, 21 different ids whose lowest is 0 and highest is 20 leave no room for a gap or a
  // duplicate.
  EXPECT_EQ(TAchievement::list->Count(), TSaveData::maxAchievements);
  EXPECT_EQ(ids.size(), static_cast<size_t>(TSaveData::maxAchievements));
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), TSaveData::maxAchievements - 1);
}

TEST_F(ShippedAchievements, EveryRuleIsUsedWithAnAmountAPlayerReaches) {
  // The pairs found are compared with this set as a whole, so a rule no goal uses fails just like
  // a goal whose action or subject is misspelled. Several goals may share one pair, as the set
  // holds it once.
  const std::set<std::pair<std::string, std::string>> rules = {{"PERFORM", "COMBO"},
                                                               {"PERFORM", "PERFECT"},
                                                               {"PERFORM", "WILD"},
                                                               {"PERFORM", "STORE_ITEM_4"},
                                                               {"PERFORM", "STORE_ITEM_6"},
                                                               {"PERFORM", "STORE_ITEM_9"},
                                                               {"WIN", "LEVELS"},
                                                               {"GET", "CASH_ROUND"},
                                                               {"GET", "CASH_TOTAL"},
                                                               {"GET", "POTIONS"},
                                                               {"GET", "KEYS"},
                                                               {"COMPLETE", "GAME"},
                                                               {"TIME", "PERFECT"},
                                                               {"TIME", "LEVEL"}};
  std::set<std::pair<std::string, std::string>> used;
  for (const auto& a : *TAchievement::list) {
    used.insert({a->action, a->what});
    const std::string label = a->action + "/" + a->what + " " + std::to_string(a->amount);
    // Nothing raises the potion and key counters: only 0 is ever reached.
    if (a->what == "POTIONS" || a->what == "KEYS") {
      EXPECT_EQ(a->amount, 0) << label;
    }
    // The count must be met exactly, by the levels there are.
    if (a->what == "LEVELS") {
      EXPECT_TRUE(a->amount >= 1 && a->amount <= 24) << label;
    }
    if (a->action == "TIME") {
      EXPECT_GE(a->amount, 30) << label << ": no round is that quick";
    }
  }
  EXPECT_EQ(used, rules);
}

TEST_F(ShippedAchievements, TheListKeepsEachTextInItsColumnAndClearOfTheButton) {
  auto dialog = ShowAchievementDialog();
  // Manage is stepped until the opening transition is over, at most 200 times so that a dialog
  // that never settles cannot hang the test. Clearing the records afterwards leaves a single
  // settled frame to measure.
  for (int i = 0; i < 200 && dialog->Transitioning; ++i) dialog->Manage();
  h.draws.clear();
  dialog->Draw();
  const ButtonPtr ok = dialog->Menu->FindButton("ok");
  ASSERT_TRUE(ok);
  int lines = 0;
  for (const DrawRecord& d : h.draws) {
    // Only pure white text belongs to the goals. The button's caption is left out by its wording,
    // since it would otherwise be tested against its own button.
    if (d.op != "text" || d.r != 255 || d.g != 255 || d.b != 255 || d.text == ok->Caption->Text) continue;
    ++lines;
    TImageFont* font = FindFont(d.font).get();
    ASSERT_TRUE(font) << d.font;
    const float w = static_cast<float>(WidthIn(font, d.text)), left = d.x - w / 2, right = d.x + w / 2;
    // Each column is half the list, less a margin on either side of the middle.
    EXPECT_LE(w, 270) << d.text;
    const float bottom = d.y + static_cast<float>(font->Height());
    // A line is clear when it lies wholly to one side of the button or ends above it; touching an
    // edge still counts as clear.
    const bool besideButton = right <= ok->x || left >= ok->x + ok->width;
    const bool aboveButton = bottom <= ok->y;
    EXPECT_TRUE(besideButton || aboveButton) << d.text << " runs into the OK button";
  }
  // Two lines for each goal, 42 for 21 goals. Without this count the loop would also pass when no
  // draw got through the filter.
  EXPECT_EQ(lines, 2 * TSaveData::maxAchievements);
}

TEST_F(ShippedAchievements, TheNoticePictureHoldsItsTextsFromItsTopLeftCorner) {
  const ImagePtr notice = images.Find("achievement_bg");
  EXPECT_EQ(notice->midhandled, 0);
  EXPECT_LE(notice->h, 250) << "notices stack 250 apart";
  // The heading and the titles are measured in the same font, and the widest of them decides.
  int widest = WidthIn(SmallButtonFont.get(), Text.Find("ACHIEVEMENT_UNLOCKED"));
  for (const auto& a : *TAchievement::list)
    widest = std::max(widest, WidthIn(SmallButtonFont.get(), a->achievementTitle));
  // A picture 600 wide, for example, would leave 600 - 20 - 291 = 289 for the widest text.
  EXPECT_LE(291 + widest, notice->w - 20) << "the texts start 291 in and stay on the picture";
}

}  // namespace
