// The level-complete dialog on the table: its figures and buttons, the stars flying in, the
// result boxes and confirmations, the store and power-up buttons, the tester's OK, and what its
// buttons may still do once it is leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/achievement.h"
#include "core/achievement_popup.h"
#include "core/game_text.h"
#include "core/layout.h"
#include "frontend/store_screen.h"
#include "level_complete_fixture.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/profile.h"
#include "support/debug_log_lines.h"

namespace {

// Names come back in the order the menu holds its buttons, so comparing the whole list checks
// order, count and duplicates as well as presence.
std::vector<std::string> ButtonNames(const TMenu& menu) {
  std::vector<std::string> names;
  for (const ButtonPtr& b : menu.Buttons) names.push_back(b->name);
  return names;
}

std::string CaptionOf(const TMenu& menu, const std::string& name) {
  const ButtonPtr b = menu.FindButton(name);
  return b && b->Caption ? b->Caption->Text : "<none>";
}

// A click on the named button, seen by the dialog's next manage in this tick.
void Press(TLevelCompleteDialog& d, const std::string& name) {
  // The button must exist, since the result of the search is used unchecked. SimulateClick leaves
  // the click for the menu, and the Manage that follows is what acts on it, without a full tick of
  // the table.
  d.Menu->FindButton(name)->SimulateClick();
  d.Manage();
}

// The figures follow from the inputs: two stars give a bonus of 100, (120 + 100) x 1.5 makes the
// round total 330, and 2000 + 330 is the cash. COINS stays at 120 because it shows the score
// before bonus and multiplier. The star count is the 3 stored in slot 0 plus the 2 just won on
// level 3 round 4.
TEST_F(LevelCompleteTest, ShowsTheRoundsFiguresAfterTheirLabels) {
  Deal(3, 4);
  player().roundScore = 120;
  player().bonus = 1.5f;
  player().Score = 2000;
  save().noOfPerfectsThisLevel = 2;
  screen().highestRunThisHand = 11;
  save().roundNoOfStars[0] = 3;
  TLevelCompleteDialog& d = StartDialog(true, 2);
  // Start has already settled the figures; emptying the record here means the text looked for
  // below must come from the tick drawn next.
  h.draws.clear();
  h.Ticks(1, true);
  const std::pair<const char*, std::string> shown[] = {
      {"COINS", "120"},       {"MULTIPLIER", "x1.5"},       {"ROUND_TOTAL", "330"},
      {"TOTAL_CASH", "2330"}, {"PERFECTS_THIS_LEVEL", "2"}, {"BIGGEST_COMBO", "11"},
      {"STAR_BONUS", "100"},  {"AMOUNT_OF_STARS", "5"},
  };
  for (const auto& [figure, value] : shown) {
    const LabelPtr label = d.layout->labels.Find(figure);
    const LabelPtr valueLabel = d.layout->labels.Find(std::string(figure) + "_VALUE");
    ASSERT_TRUE(label && valueLabel) << figure;
    EXPECT_EQ(label->Text, Text.Find(figure) + ": ") << figure;
    EXPECT_EQ(valueLabel->Text, value) << figure;
    EXPECT_EQ(valueLabel->X, label->X) << figure << ": the value starts where its label ends";
    EXPECT_FALSE(label->Shadow.has_value()) << figure;
    const std::string& text = value;  // clang before 16 cannot capture a structured binding
    const bool drawn = std::any_of(h.draws.begin(), h.draws.end(),
                                   [&](const DrawRecord& r) { return r.op == "text" && r.text == text; });
    EXPECT_TRUE(drawn) << figure;
  }
}

// Both results share OK, SHOP and ITEMS, and the fourth button depends on the result. The table is
// killed between the two halves so that the second round is dealt afresh.
TEST_F(LevelCompleteTest, AWinAddsReplayBesideOkAndAFailureRelabelsOkAndAddsSkip) {
  TLevelCompleteDialog& won = EndRound({1, 3, true, 1});
  EXPECT_EQ(ButtonNames(*won.Menu), (std::vector<std::string>{"OK", "SHOP", "ITEMS", "RESTART"}));
  EXPECT_EQ(CaptionOf(*won.Menu, "OK"), Text.Find("BTN_CONTINUE"));
  EXPECT_EQ(CaptionOf(*won.Menu, "RESTART"), Text.Find("RESTART"));
  const ButtonPtr ok = won.Menu->FindButton("OK"), shop = won.Menu->FindButton("SHOP"),
                  items = won.Menu->FindButton("ITEMS"), replay = won.Menu->FindButton("RESTART");
  EXPECT_EQ(replay->y, ok->y) << "one row";
  // Each button starts 10 pixels after the right edge of the one before, so the expected places
  // are derived from actual widths and hold whatever size the button pictures have.
  EXPECT_EQ(shop->x, ok->x + ok->width + 10);
  EXPECT_EQ(items->x, shop->x + shop->width + 10);
  EXPECT_EQ(replay->x, items->x + items->width + 10);
  EXPECT_EQ(replay->Caption->Font, ok->Caption->Font);
  screen().Kill();

  TLevelCompleteDialog& failed = EndRound({1, 3, false, 0});
  EXPECT_EQ(ButtonNames(*failed.Menu), (std::vector<std::string>{"OK", "SHOP", "ITEMS", "SKIP"}));
  EXPECT_EQ(CaptionOf(*failed.Menu, "OK"), Text.Find("RESTART")) << "OK replays a failed round";
  EXPECT_EQ(CaptionOf(*failed.Menu, "SKIP"), Text.Find("SKIP"));
  EXPECT_EQ(failed.WellDone, screen().nostars);
}

// The pairs hold pointers to members rather than pictures, because each pass deals a new table and
// the picture has to be read from the screen as it is then. The sign keeps the layout's y
// whichever picture it takes.
TEST_F(LevelCompleteTest, TheSignFollowsTheStarsAndAWinWithoutStarsKeepsWellDone) {
  const std::pair<int, ImagePtr TGameScreen::*> signs[] = {
      {1, &TGameScreen::praise2Image}, {2, &TGameScreen::praise3Image}, {3, &TGameScreen::praise4Image}};
  for (const auto& [stars, picture] : signs) {
    TLevelCompleteDialog& d = EndRound({1, 3, true, stars});
    EXPECT_EQ(d.WellDone->image, screen().*picture) << stars;
    EXPECT_EQ(d.WellDone->y, d.layout->layoutImages.Find("welldone")->y) << stars;
    screen().Kill();
  }
  // A win without stars has no praise picture of its own: the sign keeps the image the layout gave
  // it, and full alpha shows that it is not hidden.
  TLevelCompleteDialog& none = EndRound({1, 3, true, 0});
  EXPECT_EQ(none.WellDone->image, none.layout->layoutImages.Find("welldone")->image);
  EXPECT_EQ(none.WellDone->Alpha, 1.0f);
}

// The stars' dark places and the big stars, as drawn in the frame after a tick.
struct StarDraws {
  int places = 0, stars = 0;
};
// The red tint tells the draws apart: 0 is a darkened star and 255 one in full colour. Dark stars
// count only at the resting height, while bright ones count at any height, so a star still in
// flight is included.
StarDraws CountStars(const std::vector<DrawRecord>& draws, float restingY) {
  StarDraws n;
  for (const DrawRecord& r : draws) {
    if (r.op != "image" || r.image != "STAR") continue;
    if (r.r == 0 && r.y == restingY) ++n.places;  // a flying star's own shadow lies 4 pixels off
    if (r.r == 255) ++n.stars;
  }
  return n;
}

// Three rounds are played: one star to time a flight, two stars to time the overlap, and a failure
// to show that nothing flies.
TEST_F(LevelCompleteTest, EachStarFliesIn134TicksAndTheNextStartsHalfwayThrough) {
  TLevelCompleteDialog& one = EndRound({1, 3, true, 1});
  int landed = 0;
  // The sound flag of the first star marks its landing and ends the loop. The limit of 600 ticks
  // keeps a star that does not land from hanging the test; the check on 134 then fails instead.
  for (int tick = 1; tick <= 600 && !one.starSnd[0]; ++tick) {
    h.Ticks(1, true);
    // The start tick is stored negated and the landing tick added to it, which leaves the
    // difference: a start at tick 30 and a landing at tick 164 give -30 + 164 = 134. The test for
    // 0 keeps later ticks from overwriting the start.
    if (one.startStars[0] && landed == 0) landed = -tick;  // the tick the first star started
    if (one.starSnd[0]) landed += tick;
  }
  EXPECT_EQ(landed, 134) << "ticks from the start to the landing";
  EXPECT_EQ(one.starSprite[0]->y, one.endYPosForStars);
  EXPECT_EQ(one.starSprite[0]->ScaleX, 1.0f);
  EXPECT_EQ(one.startStars[1], 0) << "one star won, one star flies";
  h.draws.clear();
  h.Ticks(1, true);
  const StarDraws drawn = CountStars(h.draws, one.endYPosForStars);
  EXPECT_EQ(drawn.places, 3) << "the three places are always shown";
  EXPECT_EQ(drawn.stars, 1);
  screen().Kill();

  TLevelCompleteDialog& two = EndRound({1, 3, true, 2});
  // The loop stops in the tick that starts the second star, so the first star's timer still holds
  // its value from that moment. 67 is half of the 134 ticks of a flight.
  for (int tick = 0; tick < 600 && !two.startStars[1]; ++tick) h.Ticks(1, true);
  EXPECT_NEAR(two.starTimer[0], 67 * TLevelCompleteDialog::STAR_SPEED, 1e-4f)
      << "the second star leaves in the first one's 67th tick, once it is past half way";
  screen().Kill();

  TLevelCompleteDialog& failed = EndRound({1, 3, false, 0});
  h.draws.clear();
  // 200 ticks are well beyond the 134 one flight takes, so a star wrongly launched near the
  // beginning would have had time to show.
  h.Ticks(200, true);
  EXPECT_EQ(failed.OutroAnim->Active, 0);
  EXPECT_EQ(CountStars(h.draws, failed.endYPosForStars).stars, 0) << "a failed round flies no star";
}

TEST_F(LevelCompleteTest, TheResultBoxOpensForAFirstCompletionAndForAFailure) {
  Deal(2, 10);
  // Nine earlier rounds with 2 stars make 18, and the 3 won now bring the level to 21 of the 30
  // that ten rounds can give, which is the count the box's header must show.
  for (int r = 1; r <= 9; ++r) save().roundNoOfStars[static_cast<size_t>(Slot(2, r))] = 2;
  player().Unlocked = 2;
  screen().levelName = "Frost Hollow";
  TLevelCompleteDialog& d = StartDialog(true, 3);
  // The box is not expected straight after Start: a tick of the table opens it, and from then on
  // Disabled holds the dialog's own buttons back.
  h.Ticks(1);
  ASSERT_TRUE(d.DialogOK);
  EXPECT_EQ(d.DialogOK->Caption->Text, "Frost Hollow completed!");
  EXPECT_EQ(d.DialogOK->Header->Text, Text.Find("STARS_COLLECTED") + ": 21 / 30");
  EXPECT_EQ(d.DialogOK->Pictures.size(), 2u);
  EXPECT_EQ(d.Disabled, 1);
  // The box is given time to fade in before Enter is pressed, and as much again to fade out, since
  // it is dropped only after its closing has run.
  h.Ticks(70);
  Game.Keys.Press(VK_RETURN, false);
  h.Ticks(1);
  Game.Keys.Release(VK_RETURN);
  h.Ticks(70);
  EXPECT_FALSE(d.DialogOK) << "closed and dropped";
  EXPECT_EQ(d.Disabled, 0);
  EXPECT_TRUE(d.Active) << "the dialog stays until OK";
  screen().Kill();

  TLevelCompleteDialog& failed = EndRound({1, 3, false, 0});
  h.Ticks(1);
  ASSERT_TRUE(failed.FailedDialogOK);
  EXPECT_EQ(failed.FailedDialogOK->Caption->Text, Text.Find("DIDNT_COMPLETE_LEVEL"));
  EXPECT_FALSE(failed.DialogOK);
}

// A player's first round end opens the tutorial over the dialog, with the round's box when
// there is one. Each takes Enter in turn while it is up; nothing beneath takes it first.
TEST_F(LevelCompleteTest, TheTutorialAndTheBoxUnderItEachTakeEnter) {
  enum Box { kNoBox, kCompleted, kFailed };
  struct Case {
    int round;
    bool won;
    Box box;
  };
  // The cases cover each kind of box: round 3 won leaves its level unfinished and has none, round
  // 10 won completes the level, and round 10 failed brings the failure box.
  const Case cases[] = {{3, true, kNoBox}, {10, true, kCompleted}, {10, false, kFailed}};
  const auto pressEnter = [this] {
    Game.Keys.Press(VK_RETURN, false);
    h.Ticks(1);
    Game.Keys.Release(VK_RETURN);
  };
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.round) + (c.won ? " won" : " failed");
    Deal(2, c.round);
    player().Unlocked = 2;
    // Both settings are needed for the tutorial to come up: tutorials switched on, and this hint
    // not yet marked as shown in the profile.
    save().tutorial = 1;
    Game.CurrentProfile->HintsShown[10] = 0;
    TLevelCompleteDialog& d = StartDialog(c.won, 2);
    // The member is read afresh at each call, so the same lambda sees the box while it is open and
    // sees it gone after it has closed.
    const auto box = [&] { return c.box == kCompleted ? d.DialogOK : d.FailedDialogOK; };
    h.Ticks(1);
    ASSERT_TRUE(d.TutorialDialog) << name;
    EXPECT_EQ(d.Disabled, 1) << name << ": the tutorial is up";
    h.Ticks(80);
    pressEnter();
    h.Ticks(60);
    EXPECT_FALSE(d.TutorialDialog) << name << ": Enter closed the tutorial";
    // Closing the tutorial frees the dialog only when no box waits beneath it; otherwise the
    // dialog stays disabled until that box has been answered too.
    EXPECT_EQ(d.Disabled, c.box == kNoBox ? 0 : 1) << name;
    if (c.box != kNoBox) {
      ASSERT_TRUE(box()) << name;
      h.Ticks(80);  // the box's own fade-in, held while the tutorial was up
      pressEnter();
      h.Ticks(80);
      EXPECT_FALSE(box()) << name << ": Enter closed the box";
      EXPECT_EQ(d.Disabled, 0) << name;
    }
    EXPECT_TRUE(d.Active) << name << ": the dialog waits for its own OK";
    // Start alone moves the round on after a win, 3 to 4 or 10 to 11. Enter meant for the tutorial
    // or the box must not reach OK or change the round.
    EXPECT_EQ(save().round, c.won ? c.round + 1 : c.round) << name;
    screen().Kill();
  }
}

TEST_F(LevelCompleteTest, DecliningTheSkipLeavesEverythingAsItWas) {
  TLevelCompleteDialog& d = EndRound({1, 3, false, 0});
  h.Ticks(70);
  // The failure box has to be closed and gone first, because it disables the dialog and SKIP could
  // not be pressed under it.
  d.FailedDialogOK->OKClick();
  h.Ticks(70);
  ASSERT_FALSE(d.FailedDialogOK);
  Press(d, "SKIP");
  ASSERT_TRUE(d.DialogYesNo);
  EXPECT_EQ(d.DialogYesNo->Caption->Text, Text.Find("WARN_SKIP"));
  EXPECT_EQ(d.DialogYesNo->Header->Text, Text.Find("CONFIRM_SKIP"));
  EXPECT_EQ(d.Disabled, 1);
  h.Ticks(1);
  Game.Keys.Press('N', false);
  h.Ticks(1);
  Game.Keys.Release('N');
  h.Ticks(40);
  EXPECT_FALSE(d.DialogYesNo);
  EXPECT_EQ(d.Disabled, 0);
  EXPECT_TRUE(d.Active);
  EXPECT_EQ(save().round, 3);
  EXPECT_EQ(d.restart, 1);

  // Asking again after a refusal must work: the same button opens a new confirmation, and Y now
  // moves the round from 3 to 4 and clears the restart that the failure had set.
  Press(d, "SKIP");
  h.Ticks(1);
  Game.Keys.Press('Y', false);
  h.Ticks(1);
  Game.Keys.Release('Y');
  TickUntilClosed();
  EXPECT_EQ(save().round, 4) << "a confirmed skip passes the round";
  EXPECT_EQ(d.restart, 0);
}

TEST_F(LevelCompleteTest, TheStoreAndPowerUpButtonsWork) {
  TLevelCompleteDialog& d = EndRound({1, 3, true, 2});
  h.Ticks(70);
  Press(d, "ITEMS");
  ASSERT_TRUE(d.DialogPowerUpSelect) << "ITEMS opens the power-up choice";
  EXPECT_EQ(d.Disabled, 1);
  h.Ticks(40);
  // Closing with -1 stands for leaving the choice without a pick; the dialog must become usable
  // again all the same.
  d.DialogPowerUpSelect->Close(-1);
  h.Ticks(60);
  EXPECT_FALSE(d.DialogPowerUpSelect);
  EXPECT_EQ(d.Disabled, 0) << "either result gives the dialog back";
  Press(d, "SHOP");
  EXPECT_TRUE(Game.GameFade.Active);
  EXPECT_EQ(Game.DestinationTScreen, StoreScreenPtr);
  EXPECT_EQ(StoreScreen.Destination, GameScreenPtr);
  EXPECT_EQ(screen().StopKill, 1);
  EXPECT_EQ(screen().StopInit, 1);
  EXPECT_TRUE(d.Active) << "the visit does not close the dialog";
  // Start had already moved the round from 3 to 4, and going to the store must not settle the
  // result a second time.
  EXPECT_EQ(save().round, 4) << "settled once, at Start";
}

TEST_F(LevelCompleteTest, ASecondStartSettlesNothingMore) {
  TLevelCompleteDialog& d = EndRound({1, 3, true, 2});
  const int cash = player().Score, round = save().round;
  const size_t buttons = d.Menu->Buttons.size();
  // EndRound has already called Start, so this is the second call. Settling again would pay the
  // score twice, move the round on once more and add the buttons anew.
  d.Start();
  EXPECT_EQ(player().Score, cash);
  EXPECT_EQ(save().round, round);
  EXPECT_EQ(d.Menu->Buttons.size(), buttons);
}

TEST_F(LevelCompleteTest, TesterModeOkActsOnce) {
  Deal(2, 10);
  player().Unlocked = 2;
  screen().testMode = 1;
  TLevelCompleteDialog& d = StartDialog(true, 2);
  d.CreateDialog = 0;  // no level-completed box in the way
  const std::vector<std::string> log = DebugLogLinesOf([&] {
    // The replay begins the closing before the first tick, so the tester's automatic OK finds the
    // dialog already leaving. The win had moved the player to level 3, and the replay brings back
    // level 2; an OK logged here would mean both had acted.
    d.RestartRound();
    TickUntilClosed();
  });
  EXPECT_EQ(Count(log, "OK CLICKED!"), 0) << "the replay closed it first";
  EXPECT_EQ(player().Level, 2);
  screen().Kill();

  Deal(1, 3);
  screen().testMode = 1;
  TLevelCompleteDialog& tested = StartDialog(false, 0);
  tested.CreateDialog = 0;
  // No key or button is used here: in tester mode the dialog presses OK by itself. It must do so
  // once, although it goes on being ticked while it fades out.
  const std::vector<std::string> closing = DebugLogLinesOf([&] { TickUntilClosed(); });
  EXPECT_EQ(Count(closing, "OK CLICKED!"), 1);
  EXPECT_EQ(Count(closing, "Gamescreen - MoveScreen"), 1);
  EXPECT_EQ(tested.CloseResult, 1);
}

// Enter answers "yes" on either confirmation; the dialog beneath must not take the key first.
TEST_F(LevelCompleteTest, EnterConfirmsTheReplayAndTheSkip) {
  struct Case {
    bool won;
    const char* button;
    int round, restart;
  };
  // The expected values tell the confirmation from the dialog's own OK. A win has already moved
  // the round to 4, and only the replay takes it back to 3 with restart 1. After a failure OK
  // would replay round 3, while the skip gives round 4 with restart 0.
  const Case cases[] = {{true, "RESTART", 3, 1}, {false, "SKIP", 4, 0}};
  for (const Case& c : cases) {
    TLevelCompleteDialog& d = EndRound({1, 3, c.won, 1});
    h.Ticks(70);
    // Only the failed case opens this box, and it would keep the SKIP button disabled if it were
    // left standing.
    if (d.FailedDialogOK) d.FailedDialogOK->OKClick();
    h.Ticks(70);
    Press(d, c.button);
    ASSERT_TRUE(d.DialogYesNo) << c.button;
    h.Ticks(70);
    Game.Keys.Press(VK_RETURN, false);
    h.Ticks(1);
    Game.Keys.Release(VK_RETURN);
    EXPECT_EQ(d.Transitioning, 2) << c.button << ": confirmed, the dialog is on its way out";
    TickUntilClosed();
    EXPECT_EQ(save().round, c.round) << c.button;
    EXPECT_EQ(d.restart, c.restart) << c.button;
    screen().Kill();
  }
}

TEST_F(LevelCompleteTest, ButtonsAreDeadFromTheFirstClose) {
  TLevelCompleteDialog& d = EndRound({1, 3, true, 2});
  d.Menu->AddNew("button1", "button1MO", "ITEMS");
  h.Ticks(70);
  Press(d, "OK");
  ASSERT_EQ(d.Transitioning, 2) << "on its way out";
  // Each press runs the dialog's Manage, so every click gets its chance to be handled while the
  // dialog is leaving.
  for (const char* action : {"RESTART", "SHOP", "ITEMS", "OK"}) Press(d, action);
  EXPECT_FALSE(d.DialogYesNo) << "no confirmation after the round was left";
  EXPECT_FALSE(Game.GameFade.Active) << "no store fade";
  EXPECT_EQ(screen().StopKill, 0);
  EXPECT_EQ(save().round, 4);
  // This calls the replay directly, past the menu, so the refusal has to come from the replay
  // itself. If accepted, it would take the round back from 4 to 3 and set restart.
  TLevelCompleteDialog::RestartRound();
  EXPECT_EQ(save().round, 4) << "a late replay changes nothing";
  EXPECT_EQ(d.restart, 0);
}

// The dialog is started but not ticked or closed, so whatever is read back must have been written
// by Start. The score is 300 plus 150 for three stars, 450 in all.
TEST_F(LevelCompleteTest, TheRoundsResultIsOnDiskOnceTheDialogStarts) {
  Deal(2, 10);
  player().Unlocked = 2;
  player().roundScore = 300;
  const int cash = player().Score;
  StartDialog(true, 3);
  const TSaveData settled = save();
  // The values in memory are wiped before reading, so a match below can only come from the file.
  // The copy taken above keeps the settled stars for comparison.
  save() = TSaveData{};
  player().Score = 0;
  player().ReadProfile(Game.CurrentProfile, 1);
  EXPECT_EQ(player().Score, cash + 450);
  EXPECT_EQ(player().Level, 3);
  EXPECT_EQ(save().round, 11);
  EXPECT_EQ(save().roundNoOfStars, settled.roundNoOfStars);
  EXPECT_EQ(save().levelComplete[1], 1);
  EXPECT_EQ(save().levelScore, 450);
}

// The game's end is written once, whole: the file never holds a reset profile (level 1,
// no money) beside the finished game, and killing the table keeps it so.
TEST_F(LevelCompleteTest, TheFinishedGameIsWrittenWhole) {
  Deal(24, 10);
  player().Unlocked = 24;
  player().Score = 5000;
  player().roundScore = 100;
  StartDialog(true, 1);
  // The first pass reads the file right after Start and the second after the table was killed.
  // Memory is wiped in both, and the same values must return: 5000 + 100 + 50 for one star is
  // 5150, and the level stays 24 because there is none after it.
  for (int pass = 0; pass < 2; ++pass) {
    player().Level = 0;
    player().Score = 0;
    save() = TSaveData{};
    player().ReadProfile(Game.CurrentProfile, 1);
    EXPECT_EQ(player().Level, 24) << pass;
    EXPECT_EQ(player().Score, 5150) << pass;
    EXPECT_EQ(save().gameCompleted, 1) << pass;
    EXPECT_EQ(save().levelComplete[23], 1) << pass;
    if (pass == 0) screen().Kill();
  }
  EXPECT_EQ(save().levelScore, 0) << "the finished level's running values were reset at the kill";
}

}  // namespace

namespace {

// The notices of achievements unlocked with the result up stack from the screen's foot; the
// lowest covered the dialog's Continue. The panel of a notice lies 72 to 202 pixels below its y
// (its medal's ribbon first) and reaches 567 pixels right of its x.
TEST_F(LevelCompleteTest, AchievementNoticesLeaveTheDialogsButtonsClear) {
  TLevelCompleteDialog& d = EndRound({1, 3, true, 2});
  // Both lists are static and outlive a test, so they are emptied here to make the count of two
  // exact, and again at the end so that no notice is left for later tests.
  TAchievement::list.reset();
  TAchievementPopup::list.reset();
  save().achievementsLocked[6] = save().achievementsLocked[7] = 1;
  TAchievement::Create(6, "GET", 0, "KEYS", "ACH_0_TITLE", "ACH_0_TEXT");
  TAchievement::Create(7, "GET", 0, "POTIONS", "ACH_1_TITLE", "ACH_1_TEXT");
  TAchievement::ManageAll();
  ASSERT_TRUE(TAchievementPopup::list);
  ASSERT_EQ(TAchievementPopup::list->Count(), 2);
  for (const auto& notice : *TAchievementPopup::list) {
    // The strip is measured from the screen's left edge, not from the notice's own x, which makes
    // the check stricter than the resting panel alone.
    const float left = 0, right = notice->ex + 567, top = notice->y + 72, bottom = notice->y + 202;
    for (const ButtonPtr& b : d.Menu->Buttons) {
      // Button positions are relative to the dialog, so its offset is added to compare them with
      // the notice in screen pixels.
      const float bx = b->x + d.OffsetX, by = b->y + d.OffsetY;
      // Two rectangles are apart when one lies wholly beside, above or below the other, and
      // touching edges count as apart. For a notice at y 400 the panel spans 472 to 602: a button
      // starting at 602 is clear, one at 601 is not unless it lies to the side.
      const bool apart = bx >= right || bx + b->width <= left || by >= bottom || by + b->height <= top;
      EXPECT_TRUE(apart) << b->name << " under the notice at y " << notice->y << " (button " << bx << "," << by << ")";
    }
  }
  TAchievement::list.reset();
  TAchievementPopup::list.reset();
}

}  // namespace
