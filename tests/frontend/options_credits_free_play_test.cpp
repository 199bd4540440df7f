// The title screen's options and free-play dialogs: every option read, changed, applied and
// written (or not, after Esc), the road to the credits and back to the same title, the
// credits' file and scroll, and the three free-play variants.
#include <filesystem>
#include <fstream>

#include "core/profile_hooks.h"
#include "front_end_fixture.h"
#include "frontend/credits_screen.h"
#include "frontend/mini_games_dialog.h"
#include "frontend/options_dialog.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/image_bank.h"
#include "platform/settings.h"
#include "table/game_screen.h"

namespace {

// Works the title screen's options and free-play dialogs and the credits through real clicks,
// drags and keys. An option changes the running game at once, while the player's file and the
// volumes in the settings file wait for ok; the screen switches write their settings immediately.
// The tests therefore compare three places: the save data in memory, the player's file read again,
// and the settings file. Clicks count only after the menu's or dialog's delay, so each step runs
// the ticks named here first. The last tests read credits files directly and move the credits by
// calling Logic themselves.
constexpr int kMenuLive = 100;    // ticks until the title menu takes clicks
constexpr int kTransition = 61;   // a dialog's fade in or out, and one tick more
// At 5 ms a tick, 450 ms are 90 ticks, which leaves five to spare. It is longer than kTransition,
// so a dialog that has finished fading in may still ignore clicks.
constexpr int kOptionsLive = 95;  // past the options' 450 ms input delay
constexpr int kScreenFade = 62;   // a screen's 300 ms fade and the change

class TitleDialogs : public FrontEnd {
 protected:
  TCreditsScreen credits;

  // The player is written and then dropped from memory, so the title has to find Bob by
  // Game.ProfileName, as it would when the game starts.
  void SetUp() override {
    FrontEnd::SetUp();
    CreditsScreenPtr = &credits;
    SavedPlayer("Bob", [](TSaveData& d, TProfile&) { d.gameMode = 2; });
    Game.ProfileName = "Bob";
    title->Load();
    Game.CurrentTScreen = &intro;
    Game.LastTScreen = &intro;
    title->Load();
    title->Start();
    Run(kMenuLive);
  }
  void TearDown() override {
    // The pointer leads to a member of this fixture, so it is cleared before the fixture goes.
    CreditsScreenPtr = nullptr;
    FrontEnd::TearDown();
  }
  // Uses EXPECT because the ASSERT macros need a function that returns nothing. The reference
  // holds only while the title keeps the dialog, so it must not be used after the dialog has
  // closed.
  TOptionsDialog& OpenOptions() {
    ClickButton(*title->Menu, "OPTIONS");
    EXPECT_TRUE(title->optionsDialog);
    Run(kOptionsLive);
    return *title->optionsDialog;
  }
  void ClickIn(const TDialog& dialog, const std::string& name) {
    ClickButton(*dialog.Menu, name, dialog.OffsetX, dialog.OffsetY);
  }
  // The save data as the file holds it; the one in memory is left as it was.
  TSaveData Reread() {
    // Loading fills the same save data the game is using, hence the copy before it and the
    // restoring after.
    const TSaveData now = data();
    auto profile = TProfile::Create("Bob");
    profile->LoadUserFunction = LoadUserData;
    profile->Load();
    TSaveData onDisk = data();
    data() = now;
    return onDisk;
  }
  // Reads into settings of its own, so a value on disk can be told from the one the game is
  // running with.
  TSettings SettingsOnDisk() {
    TSettings settings;
    settings.Load(Game.SettingsPath());
    return settings;
  }
  // Drags the knob of the slider to the share t of its run, holding the button for a tick.
  void Drag(TSlider& slider, float t) {
    // Ticks are run through h and not Run, which would release the button after the first tick and
    // end the drag. The press gets a tick of its own at the knob before the mouse moves.
    Game.Mouse.MoveTo(slider.KnobX(), slider.KnobY);
    Game.Mouse.Press(1);
    h.Ticks(1);
    Game.Mouse.MoveTo(slider.Left() + (slider.Right() - slider.Left()) * t, slider.KnobY);
    h.Ticks(1);
    Game.Mouse.Release(1);
    h.Ticks(1);
  }
};

TEST_F(TitleDialogs, TheOptionsShowTheCurrentValuesAndIgnoreClicksForTheirFirst450Ms) {
  // The values are fixed before the dialog opens, since it takes them over as it opens.
  Game.WideScreen = 0;
  data().allowSnow = 1;
  data().cursor = 0;
  ClickButton(*title->Menu, "OPTIONS");
  ASSERT_TRUE(title->optionsDialog);
  TOptionsDialog& options = *title->optionsDialog;
  EXPECT_EQ(options.SoundSlider->Value(), Game.SoundVolume);
  EXPECT_EQ(options.MusicSlider->Value(), Game.MusicVolume);
  EXPECT_EQ(options.Menu->FindButton("ENABLE_SNOW")->checked, 1);
  EXPECT_EQ(options.Menu->FindButton("systemcursor")->checked, 0);
  EXPECT_EQ(options.Menu->FindButton("widescreen")->checked, 0);
  // 61 ticks end the fade in but fall short of the 90 of the delay, so the first click must do
  // nothing. The 34 ticks after it carry the dialog past the delay.
  Run(kTransition);
  ClickIn(options, "ENABLE_SNOW");
  EXPECT_EQ(data().allowSnow, 1) << "still inside the input delay";
  Run(kOptionsLive - kTransition);
  ClickIn(options, "ENABLE_SNOW");
  EXPECT_EQ(data().allowSnow, 0);
  EXPECT_EQ(options.Menu->FindButton("ENABLE_SNOW")->checked, 0);
}

TEST_F(TitleDialogs, OkWritesThePlayersChoicesAndTheVolumes) {
  TOptionsDialog& options = OpenOptions();
  // Kept to tell a switch that was flipped from one that already had the value, and to show that
  // the file still holds the old card back.
  const TSaveData before = data();
  for (const char* name : {"ENABLE_SNOW", "ALLOW_MINIGAMES", "systemcursor", "front2", "back11", "MOUSE3"})
    ClickIn(options, name);
  EXPECT_EQ(data().allowSnow, before.allowSnow ? 0 : 1);
  EXPECT_EQ(data().allowMinigames, before.allowMinigames ? 0 : 1);
  EXPECT_EQ(data().cursor, 1);
  EXPECT_EQ(Game.Mouse.useSystemPointer, 1) << "the system pointer shows at once";
  EXPECT_EQ(data().cardsImage, 2);
  EXPECT_EQ(data().backcardImage, 11);
  EXPECT_EQ(data().mouseImage, 3);
  // The bank keeps the name backcard and puts another picture behind it, so the path shows which
  // one is loaded.
  EXPECT_NE(images.Find("backcard")->image->path.find("backcard11"), std::string::npos);
  EXPECT_EQ(Reread().backcardImage, before.backcardImage) << "nothing written before ok";

  Drag(*options.SoundSlider, 0.25f);
  Drag(*options.MusicSlider, 0.75f);
  const int sound = options.SoundSlider->Value(), music = options.MusicSlider->Value();
  // A quarter of the slider's run should read about 25 of 100; the 2 either way allows for
  // rounding.
  EXPECT_NEAR(sound, 25, 2);
  EXPECT_EQ(Game.SoundVolume, sound) << "heard while dragging";
  EXPECT_EQ(Game.MusicVolume, music);
  EXPECT_NE(SettingsOnDisk().SoundVolume, sound) << "not written while dragging";

  // One click writes both files: the player's choices go to the profile and the volumes to the
  // settings.
  ClickIn(options, "ok");
  Run(kTransition);
  EXPECT_FALSE(title->optionsDialog);
  const TSaveData onDisk = Reread();
  EXPECT_EQ(onDisk.allowSnow, data().allowSnow);
  EXPECT_EQ(onDisk.allowMinigames, data().allowMinigames);
  EXPECT_EQ(onDisk.cursor, 1);
  EXPECT_EQ(onDisk.cardsImage, 2);
  EXPECT_EQ(onDisk.backcardImage, 11);
  EXPECT_EQ(onDisk.mouseImage, 3);
  EXPECT_EQ(SettingsOnDisk().SoundVolume, sound);
  EXPECT_EQ(SettingsOnDisk().MusicVolume, music);
  // Game outlives the test, so the system pointer turned on above is switched back.
  Game.ToggleSystemPointer();
}

TEST_F(TitleDialogs, DraggingTheSoundPlaysOneFeedbackClickAtATime) {
  TOptionsDialog& options = OpenOptions();
  TSlider& slider = *options.SoundSlider;
  Audio.Record = true;
  Audio.Events.clear();
  Game.Mouse.MoveTo(slider.KnobX(), slider.KnobY);
  Game.Mouse.Press(1);
  h.Ticks(1);
  // The knob moves a tenth of its run on each tick with the button held, so the value changes
  // eight times in one drag.
  for (int step = 1; step <= 8; ++step) {
    Game.Mouse.MoveTo(slider.Left() + (slider.Right() - slider.Left()) * step / 10.0f, slider.KnobY);
    h.Ticks(1);
  }
  Game.Mouse.Release(1);
  int plays = 0;
  for (const SoundEvent& e : Audio.Events) plays += e.op == "play";
  // Audio is shared too, so recording is switched off and its list emptied for the tests that
  // follow.
  Audio.Record = false;
  Audio.Events.clear();
  // Eight changes within a few milliseconds of wall time: one click, or two should the machine
  // stall past the click's end, never one a change.
  EXPECT_GE(plays, 1);
  EXPECT_LE(plays, 2);
}

TEST_F(TitleDialogs, EscKeepsTheChangesInMemoryAndWritesNothing) {
  TOptionsDialog& options = OpenOptions();
  const TSaveData before = data();
  const int volume = SettingsOnDisk().SoundVolume;
  // One change belongs to the player's file and the next to the settings file, so Esc is tested
  // against both.
  ClickIn(options, "back7");
  Drag(*options.SoundSlider, 0.1f);
  Key(VK_ESCAPE);
  Run(kTransition);
  EXPECT_FALSE(title->optionsDialog);
  EXPECT_EQ(data().backcardImage, 7) << "the change stays in memory";
  EXPECT_EQ(Reread().backcardImage, before.backcardImage);
  EXPECT_EQ(SettingsOnDisk().SoundVolume, volume);
  EXPECT_FALSE(Game.Fading()) << "Esc closed the options, not the game";
}

TEST_F(TitleDialogs, FullAndWideScreenSwitchAtOnceAndWriteTheSettings) {
  TOptionsDialog& options = OpenOptions();
  // Kept from before the clicks, because the expected values are the opposites of these.
  const int full = Game.FullScreen, wide = Game.WideScreen;
  ClickIn(options, "fullscreen");
  EXPECT_EQ(Game.FullScreen, !full);
  EXPECT_EQ(options.Menu->FindButton("fullscreen")->checked, !full);
  EXPECT_EQ(SettingsOnDisk().FullScreen, !full);
  ClickIn(options, "widescreen");
  Run();
  EXPECT_EQ(Game.WideScreen, !wide);
  // In wide screen the 1024-wide picture is centred in 1366: (1366 - 1024) / 2 = 171.
  EXPECT_EQ(WideScreenOffSetX, !wide ? 171 : 0);
  EXPECT_EQ(options.Menu->FindButton("widescreen")->checked, !wide);
  EXPECT_EQ(SettingsOnDisk().WideScreen, !wide);
  ClickIn(options, "AspectRatio");
  EXPECT_EQ(SettingsOnDisk().AspectRatioMode, Game.AspectRatioMode);
  // The switches act on the shared Game, so each is thrown a second time before the test ends.
  Game.ToggleFullScreen();
  Game.ToggleWideScreen();
  Game.ToggleAspectRatioMode();
}

TEST_F(TitleDialogs, WithoutTheAspectDriverItsSwitchGoesAndFullScreenAndPointerMoveUp) {
  const int driver = Game.Driver;
  // The driver is looked at when the dialog is created, so two dialogs made one after the other
  // can differ. The real value is put back before anything is compared.
  Game.Driver = 0;
  auto without = TOptionsDialog::Create();
  Game.Driver = 1;
  auto with = TOptionsDialog::Create();
  Game.Driver = driver;
  EXPECT_EQ(without->showAspectRatio, 0);
  EXPECT_EQ(with->showAspectRatio, 1);
  EXPECT_FALSE(without->Menu->FindButton("AspectRatio"));
  // Each dialog's own offset is taken away, which compares places within the dialogs. Full screen
  // takes the pointer switch's row, and the pointer switch takes the row that the aspect switch
  // left.
  EXPECT_FLOAT_EQ(without->Menu->FindButton("fullscreen")->y - without->OffsetY,
                  with->Menu->FindButton("systemcursor")->y - with->OffsetY);
  EXPECT_FLOAT_EQ(without->Menu->FindButton("systemcursor")->y - without->OffsetY,
                  with->Menu->FindButton("AspectRatio")->y - with->OffsetY);
}

TEST_F(TitleDialogs, TheCreditsLeaveTheTitleHeldAndHandBackToItWithTheOptionsOpen) {
  TOptionsDialog& options = OpenOptions();
  // Copies of the dialog and the greeting are held to show later that the title came back with the
  // same objects and not with new ones like them.
  const auto dialog = title->optionsDialog;
  const auto greeting = title->welcome;
  ClickIn(options, "credits");
  // With both flags up the title is neither torn down when the credits take over nor set up again
  // on return, which is what keeps the options open.
  EXPECT_EQ(title->StopKill, 1);
  EXPECT_EQ(title->StopInit, 1);
  Run(kScreenFade);
  ASSERT_EQ(Game.CurrentTScreen, &credits);
  EXPECT_EQ(credits.Destination, title.get());
  const float y = credits.scrollY;
  Run(4);
  EXPECT_FLOAT_EQ(credits.scrollY, y - 4 * TCreditsScreen::kScrollSpeed);
  // The fade in has to finish before the key can count; the same wait comes before Esc on the
  // title below.
  Run(kScreenFade);
  Key(VK_SPACE);
  Run(kScreenFade);
  ASSERT_EQ(Game.CurrentTScreen, title.get());
  EXPECT_EQ(title->welcome, greeting) << "not loaded again";
  EXPECT_EQ(title->optionsDialog, dialog) << "the options are still open";
  Run(kScreenFade);
  Key(VK_ESCAPE);
  Run(kTransition);
  EXPECT_FALSE(title->optionsDialog);
  // Closing the options is what lowers the two flags. Left up, they would keep holding the title
  // at its next change of screen.
  EXPECT_EQ(title->StopKill, 0) << "the title is whole again";
  EXPECT_EQ(title->StopInit, 0);
  EXPECT_EQ(Game.IgnoreEscapeKey, 0) << "Esc on the title leaves the game again";
}

TEST_F(TitleDialogs, AClickLeavesTheCreditsToo) {
  OpenOptions();
  ClickIn(*title->optionsDialog, "credits");
  Run(kScreenFade);
  ASSERT_EQ(Game.CurrentTScreen, &credits);
  // As with the key, the click is held back until the credits have faded in.
  Run(kScreenFade);
  Click(100, 100);
  EXPECT_TRUE(Game.Fading());
  EXPECT_EQ(Game.DestinationTScreen, title.get());
}

TEST_F(TitleDialogs, FreePlayOffersTheThreeVariantsAndBack) {
  struct Case {
    const char* button;  // "" for Esc
    int result, mode;
  };
  for (const Case& c :
       {Case{"BACK", 1, 0}, Case{"", 1, 0}, Case{"TRIPEAKS", 2, 1}, Case{"FREEPLAY", 3, 2}, Case{"FIVEPEAKS", 4, 3}}) {
    SCOPED_TRACE(c.result);
    // The cases share one title, so a fade begun by the case before is wiped here, or it would be
    // taken for this one's.
    Game.GameFade = TGameFade{};
    const TSaveData before = data();
    ClickButton(*title->Menu, "minigames");
    ASSERT_TRUE(title->minigamesDialog);
    TMiniGamesDialog& dialog = *title->minigamesDialog;
    // A button that would start a game is clicked too early on purpose: had it counted, the fade
    // would have begun.
    ClickIn(dialog, "TRIPEAKS");
    EXPECT_FALSE(Game.Fading()) << "clicks while it slides in count for nothing";
    Run(kTransition);
    if (*c.button)
      ClickIn(dialog, c.button);
    else
      Key(VK_ESCAPE);
    Run(kTransition);
    EXPECT_FALSE(title->minigamesDialog);
    EXPECT_EQ(Session.miniGameMode, c.mode);
    // Modes 1 to 3 leave for the table; mode 0 means the dialog closed and the title stays.
    EXPECT_EQ(Game.Fading() != 0, c.mode != 0);
    if (c.mode) {
      EXPECT_EQ(Game.DestinationTScreen, &GameScreen);
    }
    EXPECT_EQ(data().levelBought, before.levelBought) << "free play opens no level";
    Game.GameFade = TGameFade{};
    // Lets the title menu take clicks again before the next case opens the dialog.
    Run(kMenuLive);
  }
}

class Credits : public FrontEnd {
 protected:
  // The stream is a temporary that closes at the end of its statement, so the text is complete on
  // disk before the path is returned.
  std::string WriteFile(const std::string& text) {
    const std::string path = Game.SubPath + "credits_test.xml";
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(Credits, EachCreditGivesItsTitleItsMainTitleAndItsTextEvenWhenEmpty) {
  const std::string path = WriteFile(
      "<Credits><credit title=\"T\" maintitle=\"M\">X</credit><credit>plain</credit><credit/>"
      "<other>no</other><credit maintitle=\"only\"/></Credits>");
  // One star marks a title and two a main title, in that order whatever is present, followed by
  // the text. The first credit gives three lines, an empty one still gives its empty text, and the
  // element other gives none.
  EXPECT_EQ(ReadCreditLines(path), (std::vector<std::string>{"*T", "**M", "X", "plain", "", "**only", ""}));
}

TEST_F(Credits, AWrongRootOrBrokenXmlIsAnError) {
  struct Case {
    const char* text;
    std::string error;
  };
  // Must be the same path that WriteFile uses, as the second message quotes it.
  const std::string path = Game.SubPath + "credits_test.xml";
  for (const Case& c :
       {Case{"<credit>x</credit>", "Not a credits file!"}, Case{"<credits><credit>", "Can not load file: " + path}}) {
    WriteFile(c.text);
    try {
      ReadCreditLines(path);
      ADD_FAILURE() << c.text;
    } catch (const RunTimeError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

TEST_F(Credits, EveryLineIsKeptHoweverLongTheFile) {
  std::string text = "<credits>";
  for (int i = 0; i < 150; ++i) text += "<credit>line " + std::to_string(i) + "</credit>";
  // 150 credits without titles give a line each, so a fixed limit on the lines would show up as a
  // smaller count.
  EXPECT_EQ(ReadCreditLines(WriteFile(text + "</credits>")).size(), 150u);
}

TEST_F(Credits, TheShippedFileScrollsUpAndStartsAgainOnceItsLastLineHasLeft) {
  TCreditsScreen screen;
  CreditsScreenPtr = &screen;
  screen.Load();
  EXPECT_GT(screen.maxindex, 20);
  EXPECT_FLOAT_EQ(screen.scrollY, 768);
  // The list and maxindex are cut together, so that the count keeps matching the lines there are.
  screen.credits.resize(20);
  screen.maxindex = 20;
  // One step is 0.25, so the first Logic takes -759.9 to -760.15, past the limit of -760 for these
  // 20 lines, and the scroll starts again at 768 within the same call. The second takes an
  // ordinary step to 767.75.
  screen.scrollY = -759.9f;
  Delta = 1;
  screen.Logic();
  EXPECT_FLOAT_EQ(screen.scrollY, 768) << "the top line was above -760";
  screen.Logic();
  EXPECT_FLOAT_EQ(screen.scrollY, 767.75f);
  // The screen is a local of this test, so the global pointer to it is cleared before it is
  // destroyed.
  CreditsScreenPtr = nullptr;
}

}  // namespace
