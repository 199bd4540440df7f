// Menus and buttons: layout, clicks only in their tick, the enabled-state combinations, Enter
// on the OK button, the silent update swallowing a click, sounds, glow and the pressed look.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/menu.h"
#include "ui_fixture.h"

namespace {

// Gives each test a menu at y 100 with gaps of 10 and three buttons of different sizes, so that a
// mix-up of widths, heights or order shows in the numbers.
class MenuTest : public UiTest {
 protected:
  MenuTest() {
    menu = NewMenu(100, 10);
    play = AddButton(*menu, "Play", 200, 50);
    options = AddButton(*menu, "Options", 100, 40);
    quit = AddButton(*menu, "Quit", 300, 60);
  }
  // Centre of a button on the screen.
  void Over(const TButton& b) { PointAt(b.x + b.width / 2.0f, b.y + b.height / 2.0f); }
  // Unlike Over, this also presses the mouse button; the click takes effect in the next Tick that
  // manages the menu.
  void ClickOn(const TButton& b) { ClickAt(b.x + b.width / 2.0f, b.y + b.height / 2.0f); }
  void Manage() {
    Tick([&] { menu->Manage(0, 0); });
  }
  MenuPtr menu;
  ButtonPtr play, options, quit;
};

TEST_F(MenuTest, AddNewStacksCentredButtonsAndTheMenuMovesAsAWhole) {
  struct Expect {
    ButtonPtr b;
    float x, y;
  };
  // Each x centres the button on the 1024-wide screen: (1024 - 200) / 2 = 412 for Play. Each y is
  // the previous bottom plus the gap: 100 + 50 + 10 = 160, then 160 + 40 + 10 = 210.
  for (const Expect& e : {Expect{play, 412, 100}, Expect{options, 462, 160}, Expect{quit, 362, 210}}) {
    EXPECT_EQ(e.b->x, e.x) << e.b->name;
    EXPECT_EQ(e.b->y, e.y) << e.b->name;
  }
  // 50 + 10 + 40 + 10 + 60 = 170: gaps count between buttons but not after the last. The width is
  // that of the widest button.
  EXPECT_EQ(menu->height, 170);
  EXPECT_EQ(menu->Width(), 300);
  EXPECT_EQ(play->name, "PLAY");

  // SetX places the left edge of the whole menu, which is Quit's at 362. Everything shifts by
  // -312, so Play goes from 412 to 100.
  menu->SetX(50);
  menu->SetY(300);
  EXPECT_EQ(quit->x, 50);
  EXPECT_EQ(play->x, 100) << "buttons keep their places relative to each other";
  EXPECT_EQ(play->y, 300);
  EXPECT_EQ(quit->y, 410);
  EXPECT_EQ(menu->height, 170);
}

TEST_F(MenuTest, FindButtonInAnyCase) {
  for (const char* name : {"play", "PLAY", "Play", "pLaY"}) EXPECT_EQ(menu->FindButton(name), play) << name;
  EXPECT_EQ(menu->FindButton("map"), nullptr);
}

TEST_F(MenuTest, MakeRowPlacesUnequalButtonsSideBySideAndCentred) {
  menu->MakeRow(10, 500);
  // 200 + 10 + 100 + 10 + 300 = 620 wide, so the row starts at (1024 - 620) / 2 = 202.
  EXPECT_EQ(play->x, 202);
  EXPECT_EQ(options->x, 412);
  EXPECT_EQ(quit->x, 522);
  for (const ButtonPtr& b : menu->Buttons) EXPECT_EQ(b->y, 500);
  // In a row the height is that of the tallest button, Quit.
  EXPECT_EQ(menu->height, 60);
}

TEST_F(MenuTest, RemovedButtonsCloseUpWhenLaidOutAgainAsAColumn) {
  EXPECT_EQ(menu->RemoveButton("options"), 1);
  EXPECT_EQ(menu->RemoveButton("options"), 0);
  menu->MakeColumn(10);
  // Quit now follows Play directly: 100 + 50 + 10 = 160.
  EXPECT_EQ(quit->y, 160);
  EXPECT_EQ(quit->x, 362);
  EXPECT_EQ(menu->height, 120);
}

TEST_F(MenuTest, CentreOnScreen) {
  menu->CentreOnScreen();
  EXPECT_EQ(menu->Left(), 362);
  EXPECT_EQ(menu->Top(), (768 - 170) / 2);
}

TEST_F(MenuTest, MissingPicturesAndSoundsAreFatalWithTheirPaths) {
  StartedFlag = 1;  // reported in game, then the process ends
  // Here the fatal error arrives as an exception, so the test can go on and read its message.
  try {
    menu->AddNew("nothing", "nothingMO", "x", 0, 0, 1, "", 1);
    FAIL() << "no fatal error";
  } catch (const FatalErrorSeen& e) {
    EXPECT_EQ(std::string(e.what()), "Error loading bitmap " + Game.MenuPath + "nothing.png");
  }
  try {
    TMenu::Create("nosuch", "buttonclick", 0, 0, 10);
    FAIL() << "no fatal error";
  } catch (const FatalErrorSeen& e) {
    EXPECT_EQ(std::string(e.what()), "Error loading sample " + Game.SoundPath + "nosuch.ogg");
  }
  // The flag is global, so it is reset for the tests that follow.
  StartedFlag = 0;
}

TEST_F(MenuTest, OptionalDisabledAndCheckPicturesLoadWhenPresent) {
  MenuPicture("box", 40, 40);
  MenuPicture("box_disabled", 40, 40);
  MenuPicture("tick", 40, 40);
  ButtonPtr box = menu->AddNew("box", "", "box", 0, 0, 1, "tick", 1);
  // An ASSERT, because the next line dereferences the picture. It was found by adding "_disabled"
  // to the button's picture name; Play has no such file and simply goes without.
  ASSERT_TRUE(box->disabledImage);
  EXPECT_EQ(box->disabledImage->name, "box_disabled");
  ASSERT_TRUE(box->checkImage);
  EXPECT_FALSE(box->mouseOverImage);
  EXPECT_FALSE(play->disabledImage);
}

TEST_F(MenuTest, AClickIsReportedByNameInAnyCaseOnlyInItsTick) {
  ClickOn(*play);
  Tick([&] {
    menu->Manage(0, 0);
    EXPECT_EQ(menu->Clicked("play"), 1);
    EXPECT_EQ(menu->Clicked("PLAY"), 1);
    EXPECT_EQ(menu->Clicked("Play"), 1);
    EXPECT_EQ(menu->Clicked("options"), 0);
  });
  // Asking Clicked several times neither uses up the click nor plays the sound again.
  EXPECT_EQ(Played("BUTTONCLICK"), 1);
  // The next tick, whether or not the menu is managed again, reports nothing.
  Tick([&] { EXPECT_EQ(menu->Clicked("play"), 0); });
  Tick([&] {
    menu->Manage(0, 0);
    EXPECT_EQ(menu->Clicked("play"), 0);
  });
}

TEST_F(MenuTest, ASecondManageInTheSameTickDoesNotClickAgain) {
  ClickOn(*play);
  Tick([&] {
    menu->Manage(0, 0);
    // The mouse hit stays set for the whole tick, so the menu has to remember that it has already
    // used it. Otherwise the sound would play twice, and a check box would flip back.
    menu->Manage(0, 0);
    EXPECT_EQ(menu->Clicked("play"), 1);
  });
  EXPECT_EQ(Played("BUTTONCLICK"), 1);
}

TEST_F(MenuTest, ClicksAreTestedAtTheMenusDrawOffset) {
  ClickAt(play->x + 5, play->y + 5);
  Tick([&] {
    // Drawn 300 lower, Play covers y 400 to 450, so a click at 105 misses and one at 405 hits.
    menu->Manage(0, 300);
    EXPECT_EQ(menu->Clicked("play"), 0);
  });
  ClickAt(play->x + 5, play->y + 305);
  Tick([&] {
    menu->Manage(0, 300);
    EXPECT_EQ(menu->Clicked("play"), 1);
  });
  // The right edge and the bottom edge are outside.
  ClickAt(play->x + play->width, play->y + 5);
  // Play covers x 412 up to but not including 612, and the click is at exactly 612.
  Tick([&] {
    menu->Manage(0, 0);
    EXPECT_EQ(menu->Clicked("play"), 0);
  });
}

// The four ints are set on the button; the four bools are what must follow from them.
struct StateCase {
  int active, alwaysDraw, disabled, clickDisabled;
  bool drawn, dimmed, highlighted, clicked;
};

TEST_F(MenuTest, EnabledStateCombinations) {
  // Active = 0 rules out hover and click whatever the other flags say, and AlwaysDraw then just
  // keeps the button visible. Disabled dims it and blocks both, unless ClickDisabled lets an
  // active button take them anyway.
  const StateCase cases[] = {
      {1, 0, 0, 0, true, false, true, true},   {1, 0, 1, 0, true, true, false, false},
      {1, 0, 1, 1, true, true, true, true},    {0, 0, 0, 0, false, false, false, false},
      {0, 1, 0, 0, true, false, false, false}, {0, 1, 1, 0, true, true, false, false},
      {0, 1, 1, 1, true, true, false, false},  {0, 0, 1, 1, false, false, false, false},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Active " << c.active << " AlwaysDraw " << c.alwaysDraw << " Disabled "
                                      << c.disabled << " ClickDisabled " << c.clickDisabled);
    play->Active = c.active;
    play->AlwaysDraw = c.alwaysDraw;
    play->Disabled = c.disabled;
    play->ClickDisabled = c.clickDisabled;
    // A click in an earlier case leaves the pressed look running, which would show the mouse-over
    // picture in this one.
    play->PressedTicks = 0;
    ClickOn(*play);
    Tick([&] {
      menu->Manage(0, 0);
      EXPECT_EQ(menu->Clicked("play"), c.clicked);
      EXPECT_EQ(menu->MouseOver("play"), c.highlighted);
    });
    ClearDraws();
    menu->Draw(0, 0);
    std::vector<DrawRecord> faces = DrawsOf("Play");
    std::vector<DrawRecord> hovered = DrawsOf("PlayMO");
    // The mouse-over picture can stand in for the normal face, so either one counts as drawn.
    EXPECT_EQ(!faces.empty() || !hovered.empty(), c.drawn);
    if (!faces.empty()) {
      EXPECT_EQ(faces[0].r, c.dimmed ? 128 : 255);
    }
    // A disabled button can be highlighted and clicked through ClickDisabled, yet it keeps its
    // dimmed face.
    EXPECT_EQ(!hovered.empty(), c.highlighted && !c.disabled);
    // Takes the pointer off and manages once, so that no hover carries over into the next case.
    PointAt(0, 0);
    Manage();
  }
}

TEST_F(MenuTest, ADisabledPictureReplacesTheHalfBrightLook) {
  MenuPicture("box", 40, 40);
  MenuPicture("box_disabled", 40, 40);
  ButtonPtr box = menu->AddNew("box", "", "box", 0, 0, 1, "", 1);
  box->Disabled = 1;
  menu->Draw(0, 0);
  ASSERT_EQ(DrawsOf("box_disabled").size(), 1u);
  // Full brightness: the picture itself carries the disabled look, so dimming it to 128 as well
  // would be too much.
  EXPECT_EQ(DrawsOf("box_disabled")[0].r, 255);
  EXPECT_TRUE(DrawsOf("box").empty());
}

TEST_F(MenuTest, EnterClicksTheEnabledOKButtonAndIsConsumed) {
  struct Case {
    bool marked;
    int disabled;
    bool clicked;
  };
  for (const Case& c : {Case{true, 0, true}, Case{false, 0, false}, Case{true, 1, false}}) {
    SCOPED_TRACE(::testing::Message() << "marked " << c.marked << " disabled " << c.disabled);
    quit->OKButton = c.marked;
    quit->Disabled = c.disabled;
    // With the pointer away from the buttons, a click can come from Enter alone.
    PointAt(0, 0);
    Press(VK_RETURN);
    Tick([&] {
      menu->Manage(0, 0);
      EXPECT_EQ(menu->Clicked("quit"), c.clicked);
      EXPECT_EQ(Game.Keys.KeyHit(VK_RETURN), c.clicked ? 0 : 1) << "consumed only when it clicked";
    });
  }
}

TEST_F(MenuTest, ManageNoSoundSwallowsTheClickOfItsTick) {
  ClickOn(*play);
  Press(VK_RETURN);
  play->OKButton = 1;
  Tick([&] {
    // Both a mouse click and Enter on the OK button are pending here, and neither may get through.
    menu->ManageNoSound(0, 0);
    EXPECT_EQ(menu->Clicked("play"), 0);
    EXPECT_EQ(menu->MouseOver("play"), 1) << "the hover is still updated";
    menu->Manage(0, 0);
    EXPECT_EQ(menu->Clicked("play"), 0) << "the hit of this tick is used up for this menu";
    EXPECT_EQ(Game.Mouse.GetMh(0), 1) << "but left for everyone else";
    EXPECT_EQ(Game.Keys.KeyHit(VK_RETURN), 1);
  });
  EXPECT_EQ(Played("BUTTONCLICK"), 0);
  EXPECT_EQ(Played("BUTTONMO"), 0) << "the pointer was already over the button when the sounds came back";
  ClickOn(*play);
  Manage();
  EXPECT_EQ(Played("BUTTONCLICK"), 1) << "the next tick clicks as usual";
}

TEST_F(MenuTest, ManageNoSoundForgetsAClickAlreadyMade) {
  ClickOn(*play);
  Tick([&] {
    menu->Manage(0, 0);
    // The order matters: the click was already reported by Manage, and the silent update has to
    // take it back.
    menu->ManageNoSound(0, 0);
    EXPECT_EQ(menu->Clicked("play"), 0);
  });
  ClickOn(*play);
  Tick([&] {
    menu->Manage(0, 0);
    menu->ClearMouseClick();
    EXPECT_EQ(menu->Clicked("play"), 0);
  });
}

TEST_F(MenuTest, TheMouseOverSoundPlaysOnceEachTimeThePointerEnters) {
  // The pointer goes from outside to inside twice in this sequence, so two sounds are due; staying
  // inside adds none.
  const bool inside[] = {false, true, true, true, false, true, true};
  for (bool in : inside) {
    if (in)
      Over(*play);
    else
      PointAt(0, 0);
    Manage();
  }
  EXPECT_EQ(Played("BUTTONMO"), 2);
  // ClickOn below enters the button afresh and clicks it, so without NoSound both counts would
  // rise.
  menu->NoSound = 1;
  PointAt(0, 0);
  Manage();
  ClickOn(*play);
  Manage();
  EXPECT_EQ(Played("BUTTONMO"), 2);
  EXPECT_EQ(Played("BUTTONCLICK"), 0);
}

TEST_F(MenuTest, SimulateClickIsReportedInItsTickAndShowsThePressedLookFor100Ms) {
  Tick([&] {
    // No Manage is needed: the click is reported at once, and it makes no sound.
    play->SimulateClick();
    EXPECT_EQ(menu->Clicked("PLAY"), 1);
  });
  EXPECT_EQ(menu->Clicked("PLAY"), 0);
  EXPECT_TRUE(Audio.Events.empty());
  // Pressed for 20 ticks of 5 ms: the mouse-over picture shows although the pointer is away.
  for (int tick = 1; tick <= 20; ++tick) {
    // Drawing comes before Manage because Manage counts the pressed ticks down. The 20th draw
    // still shows the look, and the 20th Manage ends it.
    ClearDraws();
    menu->Draw(0, 0);
    EXPECT_EQ(DrawsOf("PlayMO").size(), 1u) << "tick " << tick;
    Manage();
  }
  ClearDraws();
  menu->Draw(0, 0);
  EXPECT_TRUE(DrawsOf("PlayMO").empty());
  EXPECT_EQ(DrawsOf("Play").size(), 1u);
}

TEST_F(MenuTest, FixedGlowRisesHoldsAndFallsAtItsRate) {
  // The glow rises by 0.005 a tick up to 0.25, so 10 ticks give 0.05.
  play->SetFixedGlowOnMO(0.25f, 0.005f, 0);
  Over(*play);
  for (int i = 0; i < 10; ++i) Manage();
  EXPECT_NEAR(play->Glow, 0.05f, 1e-6);
  // ManageFixedGlowOnly keeps the highlighted button glowing although the pointer left it.
  PointAt(0, 0);
  // 40 more ticks are enough to reach 0.25; the other 20 show that it holds there and does not
  // overshoot.
  for (int i = 0; i < 60; ++i) Tick([&] { menu->ManageFixedGlowOnly(); });
  EXPECT_EQ(play->Glow, 0.25f);
  EXPECT_EQ(menu->MouseOver("play"), 1);
  ClearDraws();
  menu->Draw(0, 0);
  std::vector<DrawRecord> glow = DrawsOf("PlayMO");
  // The mouse-over picture is drawn twice: first as the button's face, then again in the light
  // blend with Glow as its alpha.
  ASSERT_EQ(glow.size(), 2u);
  EXPECT_EQ(glow[1].blend, BLEND_LIGHT);
  EXPECT_FLOAT_EQ(glow[1].alpha, 0.25f);
  for (int i = 0; i < 20; ++i) Manage();
  // A normal Manage sees that the pointer has gone, so the glow falls: 0.25 - 20 x 0.005 = 0.15.
  EXPECT_NEAR(play->Glow, 0.15f, 1e-6);
}

TEST_F(MenuTest, ACheckBoxFlipsBeforeItsClickIsReported) {
  MenuPicture("box", 40, 40);
  MenuPicture("tick", 40, 40);
  ButtonPtr box = menu->AddNew("box", "", "box", 0, 0, 1, "tick", 1);
  ClickOn(*box);
  Tick([&] {
    menu->Manage(0, 0);
    EXPECT_EQ(menu->Clicked("box"), 1);
    // Code that reacts to Clicked can read the new state straight away, because the flip has
    // already happened.
    EXPECT_EQ(box->checked, 1);
  });
  menu->Draw(0, 0);
  EXPECT_EQ(DrawsOf("tick").size(), 1u);
  ClickOn(*box);
  Manage();
  EXPECT_EQ(box->checked, 0);
}

TEST_F(MenuTest, DrawAppliesOffsetAlphasAndTheMenuShadow) {
  menu->SetShadow(1, 4, 5, 0.5f);
  // A button can opt out of the shadow that the menu sets for its buttons.
  options->SpriteShadow = 0;
  play->Alpha = 0.5f;
  menu->SetAlpha(0.8f);
  menu->Draw(10, 20, 0.5f);
  std::vector<DrawRecord> p = DrawsOf("Play");
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].r, 0) << "the shadow first, in black";
  // The draw offset 10 plus the shadow offset 4; in y it is 20 + 5.
  EXPECT_EQ(p[0].x, play->x + 14);
  EXPECT_EQ(p[0].y, play->y + 25);
  // Shadow 0.5 x button 0.5 x menu 0.8 x this call's 0.5 = 0.1. The button itself lacks the shadow
  // factor and gets 0.2.
  EXPECT_FLOAT_EQ(p[0].alpha, 0.5f * 0.5f * 0.8f * 0.5f);
  EXPECT_EQ(p[1].x, play->x + 10);
  EXPECT_FLOAT_EQ(p[1].alpha, 0.5f * 0.8f * 0.5f);
  EXPECT_EQ(DrawsOf("Options").size(), 1u) << "its own shadow switched off";
}

TEST_F(MenuTest, CaptionsAreCentredOrAlignedWithTheirOffsetsAndMouseOverColour) {
  struct Case {
    int alignment;
    float anchorX;
  };
  // Play spans x 412 to 612, so alignment 0 anchors the caption at its left edge, 1 at its centre
  // and 2 at its right edge.
  for (const Case& c : {Case{0, 412}, Case{1, 512}, Case{2, 612}}) {
    play->SetupCaption("Go", Font(), TColor{10, 20, 30, 1}, std::nullopt, TColor{200, 210, 220, 1}, c.alignment);
    play->CaptionOffsetX = 3;
    play->CaptionOffsetY = -5;
    PointAt(0, 0);
    Manage();
    ClearDraws();
    menu->Draw(0, 0);
    std::vector<DrawRecord> text;
    for (const DrawRecord& r : Draws())
      if (r.op == "text") text.push_back(r);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].text, "Go");
    EXPECT_EQ(text[0].alignment, c.alignment);
    EXPECT_FLOAT_EQ(text[0].x, c.anchorX + 3);
    // 125 is Play's middle, 100 + 50 / 2, and -5 is the caption's own offset.
    EXPECT_FLOAT_EQ(text[0].y, 125 - 5 - Font()->Height() / 2.0f) << "vertically centred on the button";
    EXPECT_EQ(text[0].r, 10);
  }
  Over(*play);
  // The hover is worked out in Manage, so the colour changes after this call and not when the
  // pointer moves.
  Manage();
  ClearDraws();
  menu->Draw(0, 0);
  for (const DrawRecord& r : Draws()) {
    if (r.op == "text") {
      EXPECT_EQ(r.r, 200) << "mouse-over colour";
    }
  }
}

}  // namespace
