// The in-game menu over the table: Esc and the MENU button, its fades, its buttons and
// confirmations, the options opened from it and the road to the credits and back.
#include <gtest/gtest.h>

#include "core/achievement_dialog.h"
#include "core/tutorial_dialog.h"
#include "frontend/credits_screen.h"
#include "frontend/game_menu.h"
#include "frontend/level_select_screen.h"
#include "frontend/options_dialog.h"
#include "frontend/title_screen.h"
#include "game_screen_fixture.h"
#include "platform/button.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/profile.h"
#include "table/holder.h"
#include "table/level.h"

namespace {

// These lengths are in ticks of 5 ms: 200 ms is 40 ticks, 300 ms is 60 and 450 ms is 90. Clicking
// earlier would meet a menu or dialog that is still coming in.
constexpr int kMenuFade = 41;     // the 200 ms fade and one tick more
constexpr int kTransition = 61;   // a dialog's 300 ms in, and one tick more
constexpr int kOptionsLive = 95;  // past the options' 450 ms input delay
constexpr int kScreenFade = 61;   // a screen's fade out or in

class InGameMenuTest : public GameScreenTest {
 protected:
  // Variant 0 is the level game and 1 to 3 are the free play games. Waiting for the table to rest
  // matters, since a flying card keeps the menu shut.
  void Play(int variant = 0) {
    Enter(1, 1, 1, variant);
    TickUntilPlay();
    TickUntilIdle();
  }
  void Key(int vk) {
    // The key is down for one tick and then let go, so that a second call counts as a new press.
    Game.Keys.Press(vk, false);
    h.Ticks(1);
    Game.Keys.Release(vk);
  }
  void ClickIn(const TMenu& menu, const std::string& name, float ox = 0, float oy = 0) {
    const ButtonPtr button = menu.FindButton(name);
    // A fatal check inside a helper leaves the helper and not the test, so after a missing button
    // the case goes on without its click.
    ASSERT_TRUE(button) << name;
    // Aims at the middle of the button. Buttons in a dialog are placed relative to the dialog, so
    // its offset is added; for a plain menu it is 0.
    ClickTick(button->x + ox + button->width / 2.0f, button->y + oy + button->height / 2.0f);
  }
  void ClickMenu(const std::string& name) { ClickIn(*GameMenu.Menu, name); }
  void ClickDialog(const TDialog& dialog, const std::string& name) {
    ClickIn(*dialog.Menu, name, dialog.OffsetX, dialog.OffsetY);
  }
  void ClickDeck() {
    const CardPtr top = level().deck->cards.Last();
    ClickTick(top->x, top->y);
  }
  int DeckCount() { return level().deck->cards.Count(); }
  // A profile that can't be read gives an empty string, which still compares as different once a
  // write has made the file.
  std::string ProfileBytes() { return ReadFileBytes(Game.ProfilePath + "Tester.dat").value_or(""); }
};

TEST_F(InGameMenuTest, EscOpensTheMenuOverPlayPausesTheTableAndEscClosesItAfterItsFade) {
  Play();
  // Hidden beforehand, so that both the showing over the menu and the return to the earlier state
  // can be seen.
  Game.Mouse.Show(0);
  Key(VK_ESCAPE);
  ASSERT_TRUE(GameMenu.Active);
  EXPECT_TRUE(Game.Mouse.Shown()) << "the pointer shows over the menu";
  h.Ticks(kMenuFade);
  const int deck = DeckCount();
  ClickDeck();
  h.Ticks(5);
  EXPECT_EQ(DeckCount(), deck) << "the table is paused under the menu";

  Key(VK_ESCAPE);
  EXPECT_TRUE(GameMenu.Active) << "still there while it fades out";
  EXPECT_FALSE(Game.Mouse.Shown()) << "the pointer goes back to how it was";
  Key(VK_ESCAPE);
  h.Ticks(kMenuFade);
  EXPECT_FALSE(GameMenu.Active) << "an Esc during the fade-out does not reopen it";
  ClickDeck();
  TickUntilIdle();
  EXPECT_EQ(DeckCount(), deck - 1) << "play goes on";
}

TEST_F(InGameMenuTest, ClosingDuringTheFadeInFadesOutFromTheAlphaReached) {
  Play();
  Key(VK_ESCAPE);
  // With about 10 of the 40 ticks of fade-in gone, the fade-out should take about as many. The
  // limit of 100 in the loop keeps a menu that never closes from hanging the test.
  h.Ticks(9);
  Key(VK_ESCAPE);
  int ticks = 0;
  while (GameMenu.Active && ticks < 100) {
    h.Ticks(1);
    ++ticks;
  }
  EXPECT_GE(ticks, 9);
  EXPECT_LE(ticks, 12) << "as long as the fade-in had run, not the whole 200 ms";
}

TEST_F(InGameMenuTest, EscIsIgnoredWhileACardFlies) {
  Play();
  // There is no wait after this click on purpose: the drawn card has to be in the air when Esc
  // arrives.
  ClickDeck();
  Key(VK_ESCAPE);
  EXPECT_TRUE(TLevel::CardsMoving(level()));
  EXPECT_FALSE(GameMenu.Active) << "a card in flight keeps the menu shut";
}

TEST_F(InGameMenuTest, EscOverATipClosesOnlyTheTip) {
  Prepare(2, 2, 1);
  // Set between Prepare and Enter, so the tips are already on when the round starts.
  screen().Player.SaveData.tutorial = 1;
  Enter();
  TickUntilPlay();
  h.Ticks(1);
  ASSERT_TRUE(screen().tutorialDialog && screen().tutorialDialog->Active);
  // 80 ticks are 400 ms, enough for the tip's 300 ms entrance to be over before Esc is pressed.
  h.Ticks(80);
  Key(VK_ESCAPE);
  h.Ticks(kTransition);
  EXPECT_FALSE(GameMenu.Active) << "one Esc closes the tip only";
  EXPECT_FALSE(screen().tutorialDialog && screen().tutorialDialog->Active);
  TickUntilIdle();
  Key(VK_ESCAPE);
  EXPECT_TRUE(GameMenu.Active);
}

TEST_F(InGameMenuTest, TheMenuButtonOpensItAndResumeClosesIt) {
  Play();
  // MENU belongs to the screen's own menu, while Resume is a button of GameMenu; hence the two
  // different helpers.
  ClickIn(*screen().Menu, "MENU");
  ASSERT_TRUE(GameMenu.Active);
  h.Ticks(kMenuFade);
  ClickMenu("Resume");
  h.Ticks(kMenuFade);
  EXPECT_FALSE(GameMenu.Active);
}

TEST_F(InGameMenuTest, MapAndQuitAskFirstNoOrEscKeepsTheMenuAndYesLeaves) {
  struct Case {
    const char* button;
    TScreen* destination;
    bool writes;
  };
  for (const Case& c : {Case{"MAP", LevelSelectScreenPtr, false}, Case{"Quit", TitleScreenPtr, true}}) {
    SCOPED_TRACE(c.button);
    // The previous round ended with a fade still running, so a fresh one is put in place before
    // the next round is entered.
    Game.GameFade = TGameFade{};
    Play();
    Key(VK_ESCAPE);
    h.Ticks(kMenuFade);
    ClickMenu(c.button);
    ASSERT_TRUE(GameMenu.DialogYesNo);
    h.Ticks(kTransition);
    ClickDialog(*GameMenu.DialogYesNo, "No");
    h.Ticks(kTransition);
    EXPECT_FALSE(GameMenu.DialogYesNo);
    EXPECT_TRUE(GameMenu.Active) << "No leaves the menu open";

    ClickMenu(c.button);
    h.Ticks(kTransition);
    Key(VK_ESCAPE);
    h.Ticks(kTransition);
    EXPECT_FALSE(GameMenu.DialogYesNo) << "Esc answers the confirmation";
    EXPECT_TRUE(GameMenu.Active) << "and nothing else";

    screen().Player.SaveData.allowSnow = 0;  // a change only a write takes to the file
    // The bytes are read after the change in memory but before the click. The file does not hold
    // the change yet, so any difference afterwards means that the button wrote the profile: Quit
    // does and MAP does not.
    const std::string before = ProfileBytes();
    ClickMenu(c.button);
    h.Ticks(kTransition);
    ClickDialog(*GameMenu.DialogYesNo, "Yes");
    EXPECT_TRUE(Game.Fading());
    EXPECT_EQ(Game.DestinationTScreen, c.destination);
    EXPECT_EQ(ProfileBytes() != before, c.writes);
    screen().Player.SaveData.allowSnow = 1;
    GameScreen.Kill();
  }
}

TEST_F(InGameMenuTest, FreePlayHasNoRoadToTheMapAndItsButtonsCloseUp) {
  for (int variant : {1, 2, 3}) {
    SCOPED_TRACE(variant);
    Play(variant);
    const TMenu& menu = *GameMenu.Menu;
    EXPECT_FALSE(menu.FindButton("MAP"));
    // Every button has to start 10 pixels below the end of the one before it, so a gap left by the
    // missing MAP button would show.
    for (size_t i = 1; i < menu.Buttons.size(); ++i)
      EXPECT_FLOAT_EQ(menu.Buttons[i]->y, menu.Buttons[i - 1]->y + menu.Buttons[i - 1]->height + 10);
    GameScreen.Kill();
  }
  // The level game is entered last to show that taking MAP out for free play does not carry over
  // to the next round.
  Play(0);
  EXPECT_TRUE(GameMenu.Menu->FindButton("MAP")) << "the level game keeps it";
}

TEST_F(InGameMenuTest, TheAchievementsListOpensFromTheMenuAndEscClosesOnlyIt) {
  Play();
  Key(VK_ESCAPE);
  h.Ticks(kMenuFade);
  ClickMenu("achievements");
  ASSERT_TRUE(GameMenu.achievementDialog);
  h.Ticks(kTransition);
  Key(VK_ESCAPE);
  h.Ticks(kTransition);
  EXPECT_FALSE(GameMenu.achievementDialog);
  EXPECT_TRUE(GameMenu.Active);
}

TEST_F(InGameMenuTest, ANewFrontOrBackRepaintsEveryCardOnTheTableAtOnce) {
  Play();
  Key(VK_ESCAPE);
  h.Ticks(kMenuFade);
  ClickMenu("options");
  ASSERT_TRUE(GameMenu.optionsDialog);
  h.Ticks(kOptionsLive);
  const TOptionsDialog& options = *GameMenu.optionsDialog;
  ClickDialog(options, "back11");
  ClickDialog(options, "front3");
  EXPECT_EQ(screen().Player.SaveData.backcardImage, 11);
  EXPECT_EQ(screen().Player.SaveData.cardsImage, 3);
  // The bank names stay the same while the picture behind them changes, so the new back is
  // recognised by its file path and the cards by pointing to these bank images.
  const ImagePtr back = ImageBank.Find("backcard"), front = ImageBank.Find("cards1");
  EXPECT_NE(back->image->path.find("backcard11"), std::string::npos) << back->image->path;
  for (const std::shared_ptr<THolder>& pile :
       std::vector<std::shared_ptr<THolder>>{level().gameCardPile, level().deck, level().discardPile})
    for (const CardPtr& card : pile->cards) {
      EXPECT_EQ(card->cardBackImage, back);
      // A special card keeps its own face; every playing card takes the new set.
      const bool playing =
          card->suit == "clubs" || card->suit == "diamonds" || card->suit == "hearts" || card->suit == "spades";
      // Checks both ways: a playing card must have the new front, and a special card must not.
      EXPECT_EQ(card->image == front, playing) << card->suit;
    }
}

TEST_F(InGameMenuTest, TheCreditsHandBackToTheSameRoundWithTheOptionsStillOpen) {
  Play();
  // Holding the pointer keeps this level alive, so a newly dealt one could not turn up at the same
  // address and pass as the same round.
  const std::shared_ptr<TLevel> round = screen().level;
  Key(VK_ESCAPE);
  h.Ticks(kMenuFade);
  ClickMenu("options");
  h.Ticks(kOptionsLive);
  const std::shared_ptr<TOptionsDialog> options = GameMenu.optionsDialog;
  ClickDialog(*options, "credits");
  // Both flags are up while the credits are visited, and the round comes through the change of
  // screen and back. They have to be 0 again by the end, or a later exit or entry would still find
  // them set.
  EXPECT_EQ(screen().StopKill, 1);
  EXPECT_EQ(screen().StopInit, 1);
  h.Ticks(kScreenFade + 2);
  ASSERT_EQ(Game.CurrentTScreen, CreditsScreenPtr);
  EXPECT_EQ(CreditsScreen.Destination, GameScreenPtr);
  EXPECT_GT(CreditsScreen.maxindex, 20) << "the shipped credits";
  // The credits get their own fade-in before Esc is pressed, and the table gets the same further
  // down.
  h.Ticks(kScreenFade);
  Key(VK_ESCAPE);
  h.Ticks(kScreenFade + 2);
  ASSERT_EQ(Game.CurrentTScreen, GameScreenPtr);
  EXPECT_EQ(screen().level, round) << "the same round, not dealt again";
  EXPECT_TRUE(GameMenu.Active);
  EXPECT_EQ(GameMenu.optionsDialog, options) << "the options are still open";
  h.Ticks(kScreenFade);
  Key(VK_ESCAPE);
  h.Ticks(kTransition);
  EXPECT_FALSE(GameMenu.optionsDialog);
  EXPECT_TRUE(GameMenu.Active);
  EXPECT_EQ(screen().StopKill, 0);
  EXPECT_EQ(screen().StopInit, 0);
  EXPECT_EQ(Game.IgnoreEscapeKey, 1) << "Esc stays with the table and its menu";
}

}  // namespace
