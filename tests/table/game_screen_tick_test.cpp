// The table's tick: the intro and the count-down before play, a tutorial holding the table,
// the FINISH button once the deck is empty, and the test mode's instant round end.
#include <gtest/gtest.h>

#include "core/tutorial_dialog.h"
#include "game_screen_fixture.h"
#include "platform/button.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/menu.h"
#include "platform/profile.h"
#include "platform/strings.h"
#include "table/level.h"

namespace {

// Counts ticks through the phases of a table, from fade-in over intro and count-down to play, and
// checks what may interrupt or end them. One tick is 5 ms, which ties the expected counts to the
// times in the messages. The waiting loops carry an upper limit, so a phase that never comes fails
// the check after it and doesn't hang the run. Later tests start from a table already in play and
// change one thing, such as an empty deck, a held item or the player's name.
class Tick : public GameScreenTest {
 protected:
  int Plays(const std::string& sound) const {
    int n = 0;
    for (const SoundEvent& e : Audio.Events) n += e.op == "play" && e.name == UpperCase(sound);
    return n;
  }
};

TEST_F(Tick, TheIntroStartsAfterTheFadeInAndPlayBeginsHalfASecondAfterIt) {
  // Recording starts with an empty log before Enter, so the one start sound counted belongs to
  // this table.
  Audio.Record = true;
  Audio.Events.clear();
  Enter(2, 2, 1);
  int tick = 0;
  while (!screen().IntroAnim->Active && tick < 200) {
    h.Ticks(1);
    ++tick;
  }
  EXPECT_EQ(tick, 60) << "the 300 ms fade-in holds the table";
  EXPECT_EQ(Plays("levelstart"), 1);
  EXPECT_EQ(screen().playGame, 0);
  int intro = 1;  // the tick it started in counts
  while (!screen().playCounterStart && intro < 1000) {
    h.Ticks(1);
    ++intro;
  }
  // The three parts add up to 1300 ms, and at 5 ms a tick that is 260.
  EXPECT_EQ(intro, 260) << "500 + 250 + 550 ms of intro";
  int countDown = 0;
  while (screen().playGame == 0 && countDown < 1000) {
    h.Ticks(1);
    ++countDown;
  }
  // 100 ticks are the 500 ms between the intro and play.
  EXPECT_EQ(countDown, 100);
  Audio.Record = false;
  Audio.Events.clear();
}

TEST_F(Tick, TheFirstTutorialHoldsTheTableUntilClosedAndIsShownOncePerProfile) {
  Prepare(2, 2, 1);
  screen().Player.SaveData.tutorial = 1;
  Enter();
  TickUntilPlay();
  h.Ticks(1);
  ASSERT_TRUE(screen().tutorialDialog);
  EXPECT_EQ(screen().tutorialDialog->textNo, 0);
  EXPECT_EQ(Game.CurrentProfile->HintsShown[0], 1);

  // A deck draw is no click while the tutorial shows.
  TickUntilIdle();
  const int deck = level().deck->cards.Count();
  ClickTick(level().deck->cards.Last()->x, level().deck->cards.Last()->y);
  EXPECT_EQ(level().deck->cards.Count(), deck);

  // Waits until the tutorial is fully faded in before the key is pressed, so that Escape meets a
  // finished dialog.
  for (int i = 0; i < 200 && screen().tutorialDialog->Alpha < 1; ++i) h.Ticks(1);
  Game.Keys.Press(VK_ESCAPE, false);
  h.Ticks(1);
  Game.Keys.Release(VK_ESCAPE);
  for (int i = 0; i < 200 && screen().tutorialDialog; ++i) h.Ticks(1);
  EXPECT_FALSE(screen().tutorialDialog) << "closed and dropped";
  // The same click that did nothing under the tutorial now draws, which shows that the dialog was
  // what held it.
  ClickTick(level().deck->cards.Last()->x, level().deck->cards.Last()->y);
  EXPECT_EQ(level().deck->cards.Count(), deck - 1);

  screen().Kill();
  // The round's end writes the profile, and the next game start reads it back.
  screen().Player.WriteProfile(Game.CurrentProfile);
  Prepare(2, 3, 1);
  // Asks for tutorials again, so that only the hint remembered in the profile can keep this one
  // away.
  screen().Player.SaveData.tutorial = 1;
  Enter();
  TickUntilPlay();
  h.Ticks(1);
  EXPECT_FALSE(screen().tutorialDialog) << "seen once, never again";
}

TEST_F(Tick, FinishShowsAndWorksOnlyOnceTheDeckIsEmpty) {
  Enter(2, 2, 1);
  TickUntilPlay();
  TickUntilIdle();
  const ButtonPtr finish = screen().Menu->FindButton("FINISH");
  // Aims at the button's centre, so half its size is added to its corner.
  const float cx = finish->x + finish->width / 2.0f, cy = finish->y + finish->height / 2.0f;
  // It lies on the deck: while the deck has cards the click draws one.
  const int deck = level().deck->cards.Count();
  ClickTick(cx, cy);
  EXPECT_EQ(screen().endRoundButtonClicked, 0);
  EXPECT_EQ(finish->Active, 0);
  EXPECT_EQ(level().deck->cards.Count(), deck - 1);

  TickUntilIdle();
  level().deck->cards.Clear();
  h.Ticks(1);
  EXPECT_EQ(finish->Active, 1);
  EXPECT_EQ(finish->Disabled, 0);
  // The button fades in by 0.01 a tick, so the 120 ticks below are more than the 100 it needs.
  EXPECT_FLOAT_EQ(finish->Alpha, 0.01f);
  h.Ticks(120);
  EXPECT_EQ(finish->Alpha, 1.0f);

  // A blocker the item fits keeps it on the pointer.
  const CardPtr blocked = level().gameCardPile->cards.Last();
  ASSERT_TRUE(blocked);
  // With a card on the table that the held item fits, the item still has a use, and a click on
  // FINISH must neither drop it nor end the round.
  blocked->blocker1 = 1;
  screen().mouseItem = TGameScreen::MOUSE_UNBLOCKER1;
  ClickTick(cx, cy);
  EXPECT_EQ(screen().mouseItem, TGameScreen::MOUSE_UNBLOCKER1);
  EXPECT_EQ(screen().endRoundButtonClicked, 0) << "not while an item is held";
  screen().mouseItem = 0;
  ClickTick(cx, cy);
  EXPECT_EQ(screen().endRoundButtonClicked, 1);
  EXPECT_EQ(screen().fadeMenu, 2) << "the buttons fade out";
}

TEST_F(Tick, TestModeEndsTheRoundOnItsFirstTick) {
  Prepare(1, 2, 1);
  // The player's name alone turns test mode on, so it has to be set before Enter deals the table.
  screen().Player.Name = "QuiverBalm";
  Enter();
  EXPECT_EQ(screen().testMode, 1);
  const int deck = level().deck->cards.Count();
  int ticks = 0;
  while (!screen().endRoundButtonClicked && ticks < 1000) {
    h.Ticks(1);
    ++ticks;
  }
  // Matches the 60 ticks of fade-in counted in the intro test: no intro or count-down comes before
  // the round ends.
  EXPECT_EQ(ticks, 60) << "the first tick the fade-in lets through";
  EXPECT_EQ(level().deck->cards.Count(), deck - 10 - 1) << "ten gone, then the first card turned";
  h.Ticks(50);
  EXPECT_EQ(screen().menuFadeAmount, 0.0f) << "the buttons never fade in";
  EXPECT_EQ(level().deck->cards.Count(), 0);

  screen().Kill();
  Prepare(1, 2, 1);
  Enter();
  EXPECT_EQ(screen().testMode, 0) << "decided again at every deal";
}

}  // namespace
