// The quick OK box: its own size, and every way it closes (and does not).
#include "core/quick_dialog_ok.h"

#include "game_ui_fixture.h"

namespace {

// Opens the quick OK box and feeds it input one tick at a time, checking its layout and the result
// of each way to close it. Open creates and starts the box inside a tick, with an in-transition of
// zero length unless a test asks for one, so input counts from the first Step. Step returns 1 on
// the tick that closes the box and 0 otherwise.
class QuickOK : public GameUi {
 protected:
  std::shared_ptr<TQuickDialogOK> Open(int inMs = 0) {
    std::shared_ptr<TQuickDialogOK> box;
    Tick([&] {
      box = TQuickDialogOK::Create("Nothing to buy here", nullptr, 0, 0, 0);
      box->SetTransitions(inMs, 0, 0, 0, 0, 0);
      box->Start();
    });
    return box;
  }
  int Step(TQuickDialogOK& box) {
    int result = 0;
    Tick([&] { result = box.Manage(); });
    return result;
  }
};

TEST_F(QuickOK, SizesItselfAroundItsCaptionAndPutsOkAtItsFoot) {
  auto box = Open();
  ButtonPtr ok = box->Menu->FindButton("OK");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->OKButton, 1);
  EXPECT_EQ(box->Gap, 50);
  EXPECT_EQ(box->height, box->CaptionHeight() + 50 + 2 * box->Border + static_cast<int>(box->Menu->height));
  EXPECT_EQ(ok->y + ok->height, box->y + box->height - box->Border);
  // Integer division centres the button, so an odd remainder leaves it half a pixel to the left.
  EXPECT_EQ(ok->x, box->x + (box->width - ok->width) / 2);
}

TEST_F(QuickOK, ClosesOnEscOkEnterAndAClickAnywhereWhenAskedTo) {
  {
    auto box = Open();
    ClickAt(5, 5);
    EXPECT_EQ(Step(*box), 0) << "a click beside it does nothing by default";
    Press(VK_ESCAPE);
    EXPECT_EQ(Step(*box), 1);
  }
  {
    auto box = Open();
    box->ClickAnywhereCloses = 1;
    ClickAt(5, 5);
    // This key is queued only to be left over: the click closes the box, and the key must not
    // reach whatever reads the keyboard next.
    Press('A');
    EXPECT_EQ(Step(*box), 1);
    EXPECT_EQ(Game.Keys.KeyHit('A'), 0) << "closing empties the input queues";
  }
  {
    auto box = Open();
    Press(VK_RETURN);
    EXPECT_EQ(Step(*box), 1);
  }
  {
    auto box = Open();
    ClickOn(*box->Menu->FindButton("OK"));
    EXPECT_EQ(Step(*box), 1);
  }
}

TEST_F(QuickOK, IgnoresKeysWhileSlidingInAndClosesAtOnceInTestMode) {
  auto box = Open(100);
  Press(VK_ESCAPE);
  EXPECT_EQ(Step(*box), 0);
  EXPECT_TRUE(box->Active) << "Esc during the in-transition is not taken";
  // These ticks let the 100 ms slide finish. The earlier Esc was dropped rather than kept, so a
  // new one has to be pressed.
  for (int i = 0; i < 25; ++i) Step(*box);
  Press(VK_ESCAPE);
  EXPECT_EQ(Step(*box), 1);

  GameScreen.testMode = 1;
  auto tested = Open();
  EXPECT_EQ(Step(*tested), 1) << "the first managed tick closes it";
  EXPECT_EQ(Step(*tested), 0) << "and a closed box reports nothing more";
}

}  // namespace
