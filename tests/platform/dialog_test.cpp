// Dialogs: transitions tick by tick, the close protocol, Esc handling, sizing and placing,
// the menu's part and the drawing order.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/dialog.h"
#include "platform/dialog_ok.h"
#include "platform/random.h"
#include "ui_fixture.h"

namespace {

class DialogTest : public UiTest {
 protected:
  // Registers the picture that Make hands to SetBackground. The screen is 1024 x 768, so its size
  // puts a centred dialog at x = (1024 - 400) / 2 = 312 and y = (768 - 300) / 2 = 234.
  DialogTest() { Picture("gui/dialog.png", 400, 300); }
  // A 400 x 300 dialog, centred at (312, 234).
  template <class D = TDialog>
  std::shared_ptr<D> Make(const std::string& caption = "Caption") {
    auto d = std::make_shared<D>();
    // Init gets neither a picture nor a size here; the dialog takes its 400 x 300 from the
    // background set afterwards.
    d->Init(caption, nullptr, 0, 0, 0, 0);
    d->SetBackground("gui/dialog.png");
    return d;
  }
  // Calls the dialog directly, outside Tick, so no input is advanced. One call stands for 5 ms: a
  // 300 ms transition takes 60 calls.
  static void Manage(TDialog& d, int ticks) {
    for (int i = 0; i < ticks; ++i) d.Manage();
  }
};

// 768 x (1 - sin 45 degrees), the eased share of a slide half-way in (or out, with cos).
constexpr float kEasedHalf = 224.9420f;

// The first seven fields go to SetTransitions in this order, with in and out in milliseconds.
// Slide sides are 1 top, 2 right, 3 bottom, 4 left, and 0 for no slide; a top or left side gives a
// negative offset.
struct TransitionCase {
  int in, out;
  float dim;
  int fade, slideIn, slideOut, sine;
  // Goes to the dialog's Slide field, which supplies the side for a phase whose slide argument is
  // 0.
  int slideField;
  bool outPhase;
  // Manage calls made since the phase began. Tick 15 of a 300 ms phase is 15 * 5 / 300 = 0.25 of
  // the way, and tick 10 of a 250 ms slide out to the top gives -768 * 10 / 50 = -153.6.
  int tick;
  float alpha, offX, offY;
};

// Each row gets a fresh dialog, is run to one tick of one phase and is compared with worked
// values. Vertical slides travel 768 and horizontal ones 1024, so half-way is 384 or 512.
TEST_F(DialogTest, TransitionsTickByTick) {
  const TransitionCase cases[] = {
      // (300, 250, 0.25, 1, 0, 1): fade in, slide out to the top
      {300, 250, 0.25f, 1, 0, 1, 0, 0, false, 15, 0.25f, 0, 0},
      {300, 250, 0.25f, 1, 0, 1, 0, 0, false, 30, 0.5f, 0, 0},
      {300, 250, 0.25f, 1, 0, 1, 0, 0, true, 10, 0.8f, 0, -153.6f},
      {300, 250, 0.25f, 1, 0, 1, 0, 0, true, 25, 0.5f, 0, -384},
      // (300, 250, 0.5, 1, 3, 1): in from the bottom
      {300, 250, 0.5f, 1, 3, 1, 0, 0, false, 30, 0.5f, 0, 384},
      {300, 250, 0.5f, 1, 3, 1, 0, 0, false, 45, 0.75f, 0, 192},
      // (300, 250, 0.7, 1, 3, 0, sine): eased in, no slide out
      {300, 250, 0.7f, 1, 3, 0, 1, 0, false, 30, 0.5f, 0, kEasedHalf},
      {300, 250, 0.7f, 1, 3, 0, 1, 0, true, 25, 0.5f, 0, 0},
      // eased out to the bottom
      {300, 250, 0.25f, 1, 3, 3, 1, 0, true, 25, 0.5f, 0, kEasedHalf},
      // (250, 250, 0, 1, 0, 0): a plain fade
      {250, 250, 0, 1, 0, 0, 0, 0, false, 25, 0.5f, 0, 0},
      {250, 250, 0, 1, 0, 0, 0, 0, true, 25, 0.5f, 0, 0},
      // (500, 350, 0.65, 1, 0, 1)
      {500, 350, 0.65f, 1, 0, 1, 0, 0, false, 50, 0.5f, 0, 0},
      {500, 350, 0.65f, 1, 0, 1, 0, 0, true, 35, 0.5f, 0, -384},
      // right in, left out, no fade
      {300, 300, 0.5f, 0, 2, 4, 0, 0, false, 30, 1, 512, 0},
      {300, 300, 0.5f, 0, 2, 4, 0, 0, true, 30, 1, -512, 0},
      // SetTransitions(..., 0, 0) with the Slide field 3: in from and out to the bottom
      {300, 250, 0.5f, 1, 0, 0, 0, 3, false, 30, 0.5f, 0, 384},
      {300, 250, 0.5f, 1, 0, 0, 0, 3, true, 25, 0.5f, 0, 384},
      // an explicit slide argument wins over the field
      {300, 250, 0.5f, 1, 1, 0, 0, 3, false, 30, 0.5f, 0, -384},
  };
  for (const TransitionCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.in << ", " << c.out << ", " << c.dim << ", " << c.fade << ", "
                                      << c.slideIn << ", " << c.slideOut << ", " << c.sine << ") Slide " << c.slideField
                                      << (c.outPhase ? " out" : " in") << " tick " << c.tick);
    auto d = Make();
    d->SetTransitions(c.in, c.out, c.dim, c.fade, c.slideIn, c.slideOut, c.sine);
    // Must be set before Start, which chooses the side of the in phase.
    d->Slide = c.slideField;
    d->Start();
    if (c.outPhase) {
      // An out row first runs the whole in phase, because its tick counts from the Close. A Close
      // that begins a transition returns 0, not the result.
      Manage(*d, c.in / 5);
      ASSERT_EQ(d->Transitioning, 0);
      EXPECT_EQ(d->Close(1), 0);
    }
    Manage(*d, c.tick);
    EXPECT_FLOAT_EQ(d->Alpha, c.alpha);
    EXPECT_NEAR(d->OffsetX, c.offX, 1e-3);
    EXPECT_NEAR(d->OffsetY, c.offY, 1e-3);
    ClearDraws();
    d->Draw();
    ASSERT_FALSE(Draws().empty());
    // The dimming is the first thing drawn and fades with the dialog: a dim of 0.25 at alpha 0.8
    // is drawn at 0.2. Rows with a dim of 0 make no claim about the first record.
    if (c.dim > 0) {
      EXPECT_EQ(Draws()[0].op, "dim");
      EXPECT_FLOAT_EQ(Draws()[0].alpha, c.dim * c.alpha);
    }
  }
}

TEST_F(DialogTest, InAndOutEndOnTheirLastTickAndManageReturnsOneThenZero) {
  auto d = Make();
  d->SetTransitions(300, 250, 0.25f, 1, 3, 1);
  d->Start();
  // Start alone already puts the dialog at the far end of its slide, fully transparent, before any
  // Manage call.
  EXPECT_EQ(d->OffsetY, 768);
  EXPECT_EQ(d->Alpha, 0);
  // 300 ms is 60 ticks, so after 59 the phase is still running and the next call ends it with
  // exact values, not merely near ones.
  Manage(*d, 59);
  EXPECT_EQ(d->Transitioning, 1);
  EXPECT_EQ(d->Manage(), 1);
  EXPECT_EQ(d->Transitioning, 0);
  EXPECT_EQ(d->OffsetY, 0);
  EXPECT_EQ(d->Alpha, 1);

  EXPECT_EQ(d->Close(5), 0);
  EXPECT_EQ(d->Transitioning, 2);
  // Covers ticks 1 to 49 of the 50 that 250 ms takes. The result stays 0 so that an owner polling
  // CloseResult does not act before the dialog has gone.
  for (int tick = 1; tick < 50; ++tick) {
    EXPECT_EQ(d->Manage(), 1) << tick;
    EXPECT_EQ(d->CloseResult, 0) << "not published before the end, tick " << tick;
    if (tick == 10) {
      EXPECT_EQ(d->Close(9), 0) << "a Close while closing is ignored";
    }
  }
  // 49 of 50 ticks give -752.64. Had the second Close at tick 10 restarted the slide, only 39
  // ticks would count and the offset would be -599.04.
  EXPECT_FLOAT_EQ(d->OffsetY, -768.0f * 49 / 50) << "the slide-out was not restarted";
  EXPECT_EQ(d->Manage(), 1) << "the finalising tick";
  EXPECT_EQ(d->CloseResult, 5);
  EXPECT_EQ(d->Active, 0);
  EXPECT_EQ(d->Manage(), 0);
  // Closing a dialog that is no longer active returns 0 and must not overwrite the published
  // result.
  EXPECT_EQ(d->Close(3), 0);
  EXPECT_EQ(d->CloseResult, 5);
}

TEST_F(DialogTest, WithoutAnOutTransitionCloseFinalisesAtOnce) {
  auto d = Make();
  d->SetTransitions(0, 0, 0, 0, 0, 0);
  d->Start();
  EXPECT_EQ(d->Transitioning, 0);
  // With an out time of 0 there is nothing to wait for, so Close itself publishes and returns the
  // result; with an out transition it returns 0.
  EXPECT_EQ(d->Close(-1), -1);
  EXPECT_EQ(d->Active, 0);
  EXPECT_EQ(d->CloseResult, -1);
  EXPECT_EQ(d->Manage(), 0);
}

TEST_F(DialogTest, TheSlideOutSoundPlaysOnceHoweverOftenCloseIsCalled) {
  auto d = Make();
  // The menu is made just to obtain a loaded click sound, which then serves as the slide-out sound
  // and can be counted by name.
  d->SlideOutSound = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0)->ClickSound;
  // An in time of 0 lets Close start the slide-out right after Start. The three calls cover the
  // first one, a repeat before any tick and a repeat 5 ticks into the 50.
  d->SetTransitions(0, 250, 0, 1, 0, 3);
  d->Start();
  d->Close(1);
  d->Close(1);
  Manage(*d, 5);
  d->Close(1);
  EXPECT_EQ(Played("BUTTONCLICK"), 1);
}

TEST_F(DialogTest, RandomSlideIsOneOfTheFourSidesDrawnPerTransition) {
  // Indexed by side number 1 to 4; index 0 stays unused.
  int seen[5] = {};
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    // Fixed seeds make the draws repeatable, so the check that all four sides turn up does not
    // depend on luck.
    SeedEngineRandom(seed);
    auto d = Make();
    d->SetTransitions(300, 250, 0, 0, 5, 5);
    d->Start();
    float dx = d->OffsetX, dy = d->OffsetY;
    // Exactly one axis may be displaced. No tick has run yet, so the offset is the full screen
    // width or height.
    ASSERT_TRUE((dx == 0) != (dy == 0)) << dx << ", " << dy;
    ASSERT_EQ(std::fabs(dx) + std::fabs(dy), dx != 0 ? 1024 : 768);
    // Turns the offset's sign back into a side: negative y is 1 (top), positive x is 2 (right),
    // positive y is 3 (bottom), and what is left is 4 (left).
    seen[dy < 0 ? 1 : dx > 0 ? 2 : dy > 0 ? 3 : 4]++;
  }
  for (int side = 1; side <= 4; ++side) EXPECT_GT(seen[side], 0) << side;
}

// The values of Game.IgnoreEscapeKey before Start, while open and after closing; restore goes to
// RestoreEscape.
struct EscCase {
  int before, restore, during, after;
};

TEST_F(DialogTest, StartTurnsTheFrameworkEscOffAndFinaliseRestoresItUnlessTold) {
  // The last row tells restoring from clearing: the flag was already 1 before the dialog opened,
  // so it has to be 1 again afterwards.
  for (const EscCase& c : {EscCase{0, 1, 1, 0}, EscCase{0, 0, 1, 1}, EscCase{1, 1, 1, 1}}) {
    SCOPED_TRACE(::testing::Message() << "before " << c.before << " RestoreEscape " << c.restore);
    Game.IgnoreEscapeKey = c.before;
    auto d = Make();
    d->RestoreEscape = c.restore;
    d->Start();
    EXPECT_EQ(Game.IgnoreEscapeKey, c.during);
    d->Close(1);
    EXPECT_EQ(Game.IgnoreEscapeKey, c.after);
  }
}

// A dialog puts back the value it found at Start. The child finds the 1 its parent set, so closing
// the child leaves Esc off until the parent closes as well.
TEST_F(DialogTest, NestedDialogsRestoreEscInTurnAndAKilledOpenDialogRestoresToo) {
  Game.IgnoreEscapeKey = 0;
  auto parent = Make();
  auto child = Make();
  parent->Start();
  child->Start();
  child->Close(1);
  EXPECT_EQ(Game.IgnoreEscapeKey, 1) << "the parent is still open";
  parent->Close(1);
  EXPECT_EQ(Game.IgnoreEscapeKey, 0);
  auto dropped = Make();
  dropped->Start();
  // Killing an open dialog without a Close must also give Esc back, or the flag would stay at 1
  // with no dialog left to reset it.
  dropped->Kill();
  EXPECT_EQ(Game.IgnoreEscapeKey, 0);
  EXPECT_EQ(dropped->Manage(), 0);
}

struct SizeCase {
  bool background;
  int w, h, centre, x, y;
  int expectW, expectH, expectX, expectY;
};

TEST_F(DialogTest, InitSizeAndPlace) {
  // Centring ignores the x and y passed in: a 200 x 100 dialog given (5, 5) lands at (1024 - 200)
  // / 2 = 412 and (768 - 100) / 2 = 334.
  const SizeCase cases[] = {
      {true, 350, 0, 1, 0, 0, 400, 300, 312, 234},  // the background's size wins
      {true, 0, 0, 0, 30, 40, 400, 300, 30, 40},    // not centred
      {false, 200, 100, 1, 5, 5, 200, 100, 412, 334},
      {false, 200, 100, 0, 10, 20, 200, 100, 10, 20},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "background " << c.background << " " << c.w << "x" << c.h);
    TDialog d;
    // Set before Init, because Init is what settles the position checked below.
    d.Centre = c.centre;
    ImagePtr bg;
    if (c.background) bg = TButton::LoadPicture(Game.ImagePath + "gui/dialog.png");
    d.Init("", bg, c.w, c.h, c.x, c.y);
    EXPECT_EQ(d.width, c.expectW);
    EXPECT_EQ(d.height, c.expectH);
    EXPECT_EQ(d.x, c.expectX);
    EXPECT_EQ(d.y, c.expectY);
  }
}

TEST_F(DialogTest, WithoutBackgroundOrSizeTheMenuAndGapSizeTheDialog) {
  TDialog d;
  // The menu, its button and Gap have to be in place before Init, which measures them when it gets
  // neither a picture nor a size. The width is the button plus a border on both sides; the height
  // is two borders, the gap and the button.
  d.Menu = NewMenu(0, 10);
  AddButton(*d.Menu, "OK", 200, 50);
  d.Gap = 15;
  d.Init("", nullptr, 0, 0, 0, 0);
  EXPECT_EQ(d.width, 200 + 2 * d.Border);
  EXPECT_EQ(d.height, 2 * d.Border + 15 + 50);
}

TEST_F(DialogTest, TheMenuSitsCentredOneBorderAboveTheBottomOrAtItsOffsets) {
  auto d = Make();
  d->Menu = NewMenu(0, 10);
  ButtonPtr ok = AddButton(*d->Menu, "OK", 200, 50);
  d->Start();
  // Centred in the dialog: 312 + (400 - 200) / 2 = 412. The button's top is the dialog's bottom
  // edge, 534, less a border of 20 and its height of 50, which is 464.
  EXPECT_EQ(d->MenuGetCentredX(), 312 + 100);
  EXPECT_EQ(ok->x, 412);
  EXPECT_EQ(ok->y, 234 + 300 - 20 - 50);
  d->Close(1);

  d->MenuOX = 100;
  d->MenuOY = 600;
  // Starting the closed dialog again places the menu afresh, this time at the screen position
  // given by the offsets.
  d->Start();
  EXPECT_EQ(ok->x, 100) << "offsets set after the menu was made take effect at Start";
  EXPECT_EQ(ok->y, 600);
}

TEST_F(DialogTest, MovesMadeAfterStartHold) {
  auto d = Make();
  d->Menu = NewMenu(0, 10);
  ButtonPtr ok = AddButton(*d->Menu, "OK", 200, 50);
  d->SetTransitions(300, 250, 0.5f, 1, 3, 3);
  d->Start();
  // These moves come after Start, which places the caption and the menu; a later tick that placed
  // them again would undo them.
  d->Caption->Y += 30;
  d->Menu->MoveBy(0, -15);
  ok->MoveBy(0, 30);
  float okY = ok->y;
  // 80 ticks run well past the 60 of the slide in, so both the sliding ticks and the resting ones
  // are covered.
  Manage(*d, 80);
  EXPECT_EQ(ok->y, okY);
  ClearDraws();
  d->Draw();
  int captions = 0;
  for (const DrawRecord& r : Draws()) {
    if (r.op == "text" && r.text == "Caption") {
      EXPECT_EQ(r.y, 234 + d->CaptionOffsetY + 30);
      ++captions;
    }
  }
  // The position check sits inside a condition, so without this count a caption that was not drawn
  // would pass unnoticed.
  EXPECT_EQ(captions, 1);
}

TEST_F(DialogTest, TheMenuTakesNoInputWhileTransitioningOrDisabled) {
  auto d = Make<TDialogOK>();
  d->Menu = NewMenu(0, 10);
  ButtonPtr ok = AddButton(*d->Menu, "OK", 200, 50);
  ok->OKButton = 1;
  d->SetTransitions(300, 250, 0.5f, 1, 0, 0);
  d->Start();
  // One click followed by one input tick in which the dialog runs. The button's position is read
  // at each click.
  auto clickOk = [&] {
    ClickAt(ok->x + 10, ok->y + 10);
    Tick([&] { d->Manage(); });
  };
  // 30 ticks are half of the 300 ms slide in; the 30 after the check finish it, so that what
  // follows tests Disabled alone.
  for (int i = 0; i < 30; ++i) clickOk();
  EXPECT_EQ(d->Transitioning, 1);
  EXPECT_EQ(Played("BUTTONCLICK"), 0);
  Manage(*d, 30);
  d->Disabled = 1;
  clickOk();
  Press(VK_RETURN);
  Tick([&] { d->Manage(); });
  EXPECT_EQ(d->Transitioning, 0) << "a disabled dialog ignores its menu";
  d->Disabled = 0;
  clickOk();
  EXPECT_EQ(d->Transitioning, 2) << "OK closes it";
  clickOk();
  EXPECT_EQ(Played("BUTTONCLICK"), 1) << "nothing is clickable while it slides out";
  // 250 ms is 50 ticks, enough to finish the slide-out that the clicks above could not disturb.
  Manage(*d, 50);
  EXPECT_EQ(d->CloseResult, 1);
}

TEST_F(DialogTest, EnterClosesAnOKDialogWhetherOrNotItsButtonIsMarked) {
  for (int marked : {1, 0}) {
    auto d = Make<TDialogOK>();
    d->Menu = NewMenu(0, 10);
    AddButton(*d->Menu, "OK", 200, 50)->OKButton = marked;
    Tick([&] { d->Start(); });
    // Keeps the pointer off the button, so that Enter alone can be the cause of the close.
    PointAt(0, 0);
    Press(VK_RETURN);
    Tick([&] {
      EXPECT_EQ(d->Manage(), 1);
      // The dialog consumes the Enter it acts on, so code running later in the same tick does not
      // react to it too.
      EXPECT_EQ(Game.Keys.KeyHit(VK_RETURN), 0);
    });
    EXPECT_EQ(d->Active, 0) << "marked " << marked;
    EXPECT_EQ(d->CloseResult, 1);
    EXPECT_EQ(Played("BUTTONCLICK"), marked) << "a marked button shows and sounds its click";
    // Both rounds share one sound record; without clearing it the unmarked round would count the
    // first round's click.
    ClearSounds();
  }
}

TEST_F(DialogTest, DrawOrder) {
  auto d = Make();
  d->SetTransitions(0, 0, 0.5f, 1, 0, 0);
  d->SetShadow(1, 3, 3, 0.4f);
  d->SetupHeader("Question?", Font(), TColor{255, 255, 255, 1}, std::nullopt, 512, 285);
  d->SetupCaption(Font(), TColor{255, 255, 0, 1});
  Picture("star.png", 10, 10);
  d->SetPicture(3, TButton::LoadPicture(Game.ImagePath + "star.png"), 100, 200, 0.75f);
  d->Menu = NewMenu(0, 10);
  AddButton(*d->Menu, "OK", 200, 50);
  d->Start();
  ClearDraws();
  d->Draw();
  std::vector<std::string> order;
  // Text records are named by their text and the others by their image, so the whole order can be
  // compared in one go.
  for (const DrawRecord& r : Draws()) order.push_back(r.op + ":" + (r.op == "text" ? r.text : r.image));
  const std::vector<std::string> expected = {
      "dim:",         "image:gui/dialog.png", "image:gui/dialog.png", "image:gui/dialog.png",
      "text:Caption", "text:Question?",       "image:star",           "image:OK"};
  EXPECT_EQ(order, expected);
  ASSERT_EQ(Draws().size(), expected.size());
  EXPECT_EQ(Draws()[1].r, 0) << "the shadow is the background in black";
  // The shadow's offset of 3 is added to the dialog's x: 312 + 3 = 315.
  EXPECT_EQ(Draws()[1].x, 315);
  EXPECT_FLOAT_EQ(Draws()[1].alpha, 0.4f);
  EXPECT_EQ(Draws()[3].blend, BLEND_LIGHT) << "the highlight";
  EXPECT_FLOAT_EQ(Draws()[3].alpha, 0.1f);
  EXPECT_FLOAT_EQ(Draws()[6].scaleX, 0.75f);
  EXPECT_EQ(GetAlpha(), 1) << "the drawing state is reset afterwards";
  EXPECT_EQ(TextAlpha, 1);

  d->DrawHighlight = 0;
  d->MenuShow = 0;
  ClearDraws();
  d->Draw();
  // Exactly two records go: the highlight, which is the third drawing of the background, and the
  // menu's one button.
  EXPECT_EQ(Draws().size(), expected.size() - 2);
}

TEST_F(DialogTest, KillDropsTheMenuOnlyWhenItOwnsIt) {
  auto shared = NewMenu(0, 10);
  AddButton(*shared, "OK", 200, 50);
  auto d = Make();
  d->Menu = shared;
  // With this at 0 the menu belongs to someone else and Kill leaves its buttons alone. The second
  // dialog keeps the default, which counts as owning.
  d->killMenuBoolean = 0;
  d->Kill();
  EXPECT_EQ(shared->Buttons.size(), 1u);
  auto owner = Make();
  owner->Menu = shared;
  owner->Kill();
  // The test still holds the menu, so what shows here is that Kill emptied the menu itself and did
  // not just drop the dialog's pointer.
  EXPECT_TRUE(shared->Buttons.empty());
  EXPECT_FALSE(owner->Menu);
  EXPECT_FALSE(owner->Background);
}

}  // namespace
