// The yes/no dialog: answering keys and buttons, consumed keys, and the Yes function's moment.
#include <gtest/gtest.h>

#include "platform/dialog_yes_no.h"
#include "ui_fixture.h"

namespace {

class YesNoTest : public UiTest {
 protected:
  YesNoTest() {
    d = std::make_shared<TDialogYesNo>();
    d->Init("Sure?", nullptr, 400, 300, 0, 0);
    d->Menu = NewMenu(0, 10);
    yes = AddButton(*d->Menu, "Yes", 100, 40);
    no = AddButton(*d->Menu, "No", 100, 40);
    d->Menu->MakeRow(20, 0);
    // Marks Yes as the button that Enter answers.
    yes->OKButton = 1;
    // No time in, so answers are taken at once, but 150 ms out. Those 30 ticks separate the moment
    // of the answer from the moment the result is published.
    d->SetTransitions(0, 150, 0.5f, 1, 0, 0);
    // Notes the dialog's state at the moment of the call, which could not be told afterwards.
    d->YesFunc = [this] {
      ++yesCalls;
      resultWhenYesRan = d->CloseResult;
      transitioningWhenYesRan = d->Transitioning;
    };
    Tick([&] { d->Start(); });
  }
  // Runs the dialog's ticks until it has finalised; returns its result.
  int Finish() {
    // The limit of 100 ticks is well above the 30 needed; it turns a dialog that does not close
    // into a failed check instead of an endless loop.
    for (int i = 0; i < 100 && d->Active; ++i) Tick([&] { d->Manage(); });
    return d->CloseResult;
  }
  std::shared_ptr<TDialogYesNo> d;
  ButtonPtr yes, no;
  // -99 is no value the checks expect, so a Yes function that did not run cannot look like one
  // that saw 0.
  int yesCalls = 0, resultWhenYesRan = -99, transitioningWhenYesRan = -99;
};

struct AnswerCase {
  const char* what;
  int key;  // 0: none
  bool clickYes, clickNo;
  int result;
};

TEST_F(YesNoTest, KeysAndButtonsAnswerAndTheAnsweringKeyIsConsumed) {
  const AnswerCase cases[] = {
      {"Esc", VK_ESCAPE, false, false, -1},  {"N", 'N', false, false, -1},     {"Y", 'Y', false, false, 1},
      {"Enter", VK_RETURN, false, false, 1}, {"click Yes", 0, true, false, 1}, {"click No", 0, false, true, -1},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.what);
    yesCalls = 0;
    // Brings the shared dialog to a closed state before each round: the first time it ends the
    // opening made by the fixture, later it finds the dialog closed already.
    d->Close(0);
    Finish();
    Tick([&] { d->Start(); });
    // Moves the pointer off the buttons so that in the key rows the key alone answers; the click
    // rows move it back with ClickAt.
    PointAt(0, 0);
    if (c.key) Press(c.key);
    if (c.clickYes) ClickAt(yes->x + 5, yes->y + 5);
    if (c.clickNo) ClickAt(no->x + 5, no->y + 5);
    Tick([&] {
      d->Manage();
      if (c.key) {
        EXPECT_EQ(Game.Keys.KeyHit(c.key), 0) << "the owner must not see the key again";
      }
    });
    EXPECT_EQ(Finish(), c.result);
    EXPECT_EQ(yesCalls, c.result == 1 ? 1 : 0);
  }
}

TEST_F(YesNoTest, TheYesFunctionRunsAtTheAnswerBeforeTheSlideOutAndTheResult) {
  Press('Y');
  Tick([&] { d->Manage(); });
  EXPECT_EQ(yesCalls, 1);
  // Yes runs first, with nothing published and no transition begun. By the end of the same tick
  // the slide-out is under way, while CloseResult is still 0.
  EXPECT_EQ(resultWhenYesRan, 0);
  EXPECT_EQ(transitioningWhenYesRan, 0);
  EXPECT_EQ(d->Transitioning, 2);
  EXPECT_EQ(d->CloseResult, 0);
  EXPECT_EQ(Finish(), 1);
  // The remaining ticks of the slide-out must not call the function again.
  EXPECT_EQ(yesCalls, 1);
}

TEST_F(YesNoTest, KeysAreLeftAloneWhileTheDialogCannotAnswer) {
  // A disabled dialog leaves the Esc unconsumed, so another dialog or the owner can still use it.
  d->Disabled = 1;
  Press(VK_ESCAPE);
  Tick([&] {
    d->Manage();
    EXPECT_EQ(Game.Keys.KeyHit(VK_ESCAPE), 1);
  });
  d->Disabled = 0;
  Press('N');
  Tick([&] { d->Manage(); });
  Press('Y');
  Tick([&] {
    d->Manage();
    EXPECT_EQ(Game.Keys.KeyHit('Y'), 1) << "closing: the dialog takes no more keys";
  });
  // The answer was N; the Y pressed during the closing changes neither the result nor the call
  // count.
  EXPECT_EQ(Finish(), -1);
  EXPECT_EQ(yesCalls, 0);
}

}  // namespace
