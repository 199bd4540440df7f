// Every shipped menu file and both layouts, read through the game's readers: each picture and
// text key they name exists, and each menu has the buttons its screen or dialog looks for.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/fonts.h"
#include "core/game_text.h"
#include "core/layout.h"
#include "core/menu_xml.h"
#include "core/resources.h"
#include "platform/files.h"
#include "platform/image_bank.h"
#include "platform/strings.h"
#include "platform/support/fatal_message.h"
#include "support/headless_game.h"

namespace {

// The menus and layouts are read with the real texts and the image manifest already loaded, so a
// picture or text key that a file names can be looked up. Tests that measure captions or line
// heights also call LoadFonts themselves.
class ShippedMenus : public ::testing::Test {
 protected:
  HeadlessGame h;
  TImageBank images{""};

  // PointGameAt goes first because images.Folder is copied from Game.ImagePath, and the bank must
  // be installed before the manifest is read into it.
  void SetUp() override {
    PointGameAt(std::string(GLIMMER_TEST_DATA_DIR) + "/../");
    images.Folder = Game.ImagePath;
    ImageBankPtr = &images;
    Text = LoadAllText();
    LoadImagesXML(0);
  }
  // The bank is a member of the fixture, so the global pointer must not outlast it into the next
  // test.
  void TearDown() override { ImageBankPtr = nullptr; }
};

// The actions each screen or dialog looks its buttons up by.
const std::map<std::string, std::vector<std::string>> kRequiredActions = {
    {"playerManager.xml", {"CREATE", "DELETE", "OK"}},
    {"title.xml", {"play", "OPTIONS", "minigames", "changeplayer", "exitgame"}},
    {"playerDialogNew.xml", {"Casual", "Normal", "Hard", "tutorial", "Back"}},
    {"playerDialogContinue.xml", {"Continue", "New Game", "tutorial", "Back"}},
    {"minigames.xml", {"BACK", "TRIPEAKS", "FREEPLAY", "FIVEPEAKS"}},
    {"options.xml",
     {"fullscreen", "widescreen", "AspectRatio", "systemcursor", "ALLOW_MINIGAMES", "ENABLE_SNOW", "front1",
      "front2",     "front3",     "back1",       "back2",        "back3",           "back4",       "back5",
      "back6",      "back7",      "back8",       "back9",        "back10",          "back11",      "back12",
      "MOUSE1",     "MOUSE2",     "MOUSE3",      "MOUSE4",       "credits",         "ok"}},
    {"gameMenu.xml", {"Resume", "options", "achievements", "MAP", "Quit"}},
    {"levelComplete.xml", {"OK", "SHOP", "ITEMS"}},
    {"minigameMenu.xml", {"reset", "menu"}},
    {"inGameMenu.xml", {"FINISH", "MENU", "ACHIEVEMENTS"}},
    {"tutorialDialog.xml", {"ok"}},
    {"objectivesDialog.xml", {"ok"}},
    {"textDialog.xml", {"OK"}},
    {"dialogPowerUpSelectOK.xml", {"1", "2", "3", "4", "5", "6", "7", "OK", "Back"}},
    {"levelSelect.xml", {"back", "SHOP"}},
    {"roundSelectDialog.xml", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "BACK"}},
    {"unlockDialog.xml", {"OPEN", "Back"}},
    {"dialogTextInput.xml", {"OK", "CANCEL"}},
    {"dialogOK.xml", {"OK"}},
    {"dialogYesNo.xml", {"Yes", "No"}},
    {"OKDialog.xml", {"OK"}},
    {"storyMenu.xml", {"SKIP"}},
    {"shopMenu.xml", {"RIGHT", "LEFT", "BACK"}},
    {"buyDialog.xml", {"Buy", "Back"}},
    {"achievementsDialog.xml", {"ok"}},
    {"minigame.xml", {"SKIP"}},
    {"hiddenObjectDialog.xml", {"ok"}},
};

// The hidden-object panel's meters share the menus' folder but are no menu of buttons.
bool IsMenuFile(const std::string& file) { return ExtractExtension(file) == "xml" && file != "hospecialButtons.xml"; }

// The check runs both ways: each file in the table must be in the folder, and each menu file in
// the folder must load, even one the table has no entry for. Such a file is only loaded, and its
// buttons are not checked.
TEST_F(ShippedMenus, EveryMenuFileLoadsWithTheButtonsItsOwnerNeeds) {
  auto listing = ListFolder(Game.DataPrefix + "data/xml/menus/");
  ASSERT_TRUE(listing);
  std::set<std::string> shipped(listing->begin(), listing->end());
  for (const auto& [file, actions] : kRequiredActions) EXPECT_TRUE(shipped.count(file)) << file << " is not shipped";
  // A map drops a repeated key without a word, so the count catches a file entered twice in the
  // table. A new entry has to raise this number too.
  EXPECT_EQ(kRequiredActions.size(), 27u);
  for (const std::string& file : shipped) {
    if (!IsMenuFile(file)) continue;
    MenuPtr menu;
    // An empty string means that no fatal error was reported. Running the load inside FatalMessage
    // turns such an error into a failure naming the file, and the loop goes on to the next one
    // with menu still null.
    EXPECT_EQ(FatalMessage([&] { menu = LoadMenuXML(file); }), "") << file;
    if (!menu) continue;
    auto required = kRequiredActions.find(file);
    if (required == kRequiredActions.end()) continue;
    for (const std::string& action : required->second) EXPECT_TRUE(menu->FindButton(action)) << file << ": " << action;
    // Buttons the code finds by position must be in the file's order.
    if (file == "roundSelectDialog.xml") {
      // Index 0 must be named "1" and index 9 "10", with BACK after them. The lookup by name above
      // would pass in any order, so the order needs this check of its own.
      for (size_t i = 0; i < menu->Buttons.size(); ++i)
        EXPECT_EQ(menu->Buttons[i]->name, i < 10 ? std::to_string(i + 1) : "BACK");
    }
  }
}

// "Coins" touched the icicles hanging from the score panel's snow (29 pixels of its picture).
TEST_F(ShippedMenus, TheHudsTwoLinesSitInsideTheScorePanelBelowItsIcicles) {
  LoadFonts();
  TLayout game;
  game.LoadLayout("gameLayout.xml");
  const SpritePtr panel = game.layoutImages.Find("score_panel");
  const LabelPtr cash = game.labels.Find("CASH_LOCATION"), bonus = game.labels.Find("MULTIPLIER_LOCATION");
  ASSERT_TRUE(panel && cash && bonus);
  // The panel's y is its middle, so half the scaled height is taken off to reach the top edge. A
  // picture 200 high at scale 0.5 with y 60 has its top at 60 - 50 = 10.
  const float scale = panel->ScaleY, top = panel->y - static_cast<float>(panel->image->h) * scale / 2;
  // Both the margin and the icicles are measured in the picture's own pixels and must be scaled.
  // In the same example this limit is 10 + 190 * 0.5 = 105, and the icicles end at 10 + 29 * 0.5 =
  // 24.5.
  const float inside = top + static_cast<float>(panel->image->h - 10) * scale;  // above the panel's 10-pixel margin
  // The three checks form a chain from top to bottom: icicles, cash line, bonus line, lower
  // margin. A label's Y counts as the top of its text, so the font's height is added to find where
  // the line ends.
  EXPECT_GE(cash->Y, top + 29 * scale);
  EXPECT_LE(cash->Y + static_cast<float>(MainButtonFont->Height()), bonus->Y);
  EXPECT_LE(bonus->Y + static_cast<float>(SmallButtonFont->Height()), inside);
}

// "Change Player" ran past its button in the title's large font.
TEST_F(ShippedMenus, EveryCentredCaptionFitsOnItsButton) {
  LoadFonts();
  // value_or hands back a vector of its own, which the loop keeps alive while it runs. A folder
  // that cannot be listed counts as empty here; the test of the menu files is the one that asserts
  // the listing.
  for (const std::string& file : ListFolder(Game.DataPrefix + "data/xml/menus/").value_or(std::vector<std::string>{})) {
    if (!IsMenuFile(file)) continue;
    const MenuPtr menu = LoadMenuXML(file);
    for (const ButtonPtr& button : menu->Buttons) {
      // Alignment 1 is the centred case this test is about. Buttons without a caption or a font
      // have nothing to measure.
      if (!button->Caption || button->Caption->Alignment != 1 || !button->Caption->Font) continue;
      // Four pixels stay free on either side, so a button 200 wide takes a caption of up to 192.
      EXPECT_LE(button->Caption->Font->TextWidth(button->Caption->Text), button->width - 2 * 4)
          << file << ": " << button->Caption->Text;
    }
  }
}

TEST_F(ShippedMenus, ThePowerUpTogglesStandForTheirItemsInOrder) {
  MenuPtr menu = LoadMenuXML("dialogPowerUpSelectOK.xml");
  // The buttons are named "1" to "7" while the array counts from 0, so button "4" must carry
  // items[3], which is 9. The numbers are not consecutive, so an item cannot be worked out from
  // the button's name, and data has to hold it.
  const int items[] = {3, 5, 8, 9, 16, 20, 21};
  for (int k = 0; k < 7; ++k) {
    ButtonPtr b = menu->FindButton(std::to_string(k + 1));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->data, items[k]);
    EXPECT_TRUE(b->checkImage) << "a toggle needs its mark";
  }
}

TEST_F(ShippedMenus, BothLayoutsLoadWithTheIdsTheTableReads) {
  TLayout game, complete;
  EXPECT_EQ(FatalMessage([&] { game.LoadLayout("gameLayout.xml"); }), "");
  EXPECT_EQ(FatalMessage([&] { complete.LoadLayout("levelCompleteLayout.xml"); }), "");
  for (const char* id : {"bar", "coins", "chefhat", "amount"}) EXPECT_TRUE(game.layoutImages.Contains(id)) << id;
  for (const char* id :
       {"CASH_LOCATION", "MULTIPLIER_LOCATION", "LEVELNAME", "CARD_AMOUNTS_LOCATION", "CHEF_LOCATION", "STAR_LOCATION"})
    EXPECT_TRUE(game.labels.Contains(id)) << id;
  for (const char* id : {"COINS", "PERFECTS_THIS_LEVEL", "MULTIPLIER", "BIGGEST_COMBO", "ROUND_TOTAL", "TOTAL_CASH",
                         "STAR_BONUS", "AMOUNT_OF_STARS"}) {
    // This one is an ASSERT because the next line uses the label that Find returns, so a missing
    // id must stop the test first.
    ASSERT_TRUE(complete.labels.Contains(id)) << id;
    EXPECT_EQ(complete.labels.Find(id)->displayInList, 1) << id;
  }
  // The loop goes over all labels in the file, not just the eight above, so an id with this ending
  // is caught whatever it starts with.
  for (const auto& [id, label] : complete.labels)
    EXPECT_FALSE(EndsWith(id, "_VALUE")) << id << " is added by the dialog";
  for (const char* id : {"stars", "welldone"}) EXPECT_TRUE(complete.layoutImages.Contains(id)) << id;
}

// The figures mix a round's, a level's and the whole game's: each label says whose it is, and
// the best run is the best ever, not this round's longest.
TEST_F(ShippedMenus, TheResultLabelsSayWhichFigureIsTheRoundsTheLevelsOrTheBestEver) {
  const std::pair<const char*, const char*> scopes[] = {
      {"COINS", "round"},        {"ROUND_TOTAL", "Round"},   {"PERFECTS_THIS_LEVEL", "level"},
      {"BIGGEST_COMBO", "ever"}, {"AMOUNT_OF_STARS", "all"},
  };
  // The search is case-sensitive, which is why the table has both "round" and "Round": each must
  // match the wording of its own label, and a change of capital in the text fails here.
  for (const auto& [key, scope] : scopes)
    EXPECT_NE(Text.Find(key).find(scope), std::string::npos) << key << ": " << Text.Find(key);
}

}  // namespace
