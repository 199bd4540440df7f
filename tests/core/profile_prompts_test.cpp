// The profile prompts: the one name check (through the name prompt), the prompt's two layouts,
// making a profile, the red error box, the yes/no box and removing a save marker.
#include "core/profile_prompts.h"

#include <set>

#include "core/fonts.h"
#include "core/particle_image.h"
#include "core/profile_hooks.h"
#include "game_ui_fixture.h"
#include "platform/files.h"
#include "platform/profile_names.h"
#include "platform/strings.h"

namespace {

// Checks the dialogs that ask for, refuse and confirm profile names, along with the files that
// creating a profile or deleting a save marker changes. Tests queue keys or clicks, then let
// Manage consume them in ticks; RunUntilClosed carries a dialog through its closing and yields its
// result. Save puts a profile on disk without making it current, which gives the name check
// something to collide with.
class ProfilePrompts : public GameUi {
 protected:
  // Manages the dialog until it has gone (its close result) or `limit` ticks have passed (0).
  int RunUntilClosed(TDialog& dialog, int limit = 400) {
    for (int i = 0; i < limit && dialog.Active; ++i) Tick([&] { dialog.Manage(); });
    return dialog.Active ? 0 : dialog.CloseResult;
  }
  void Save(const std::string& name) { TProfile::Create(name)->Save(); }
};

TEST_F(ProfilePrompts, ANameIsCheckedOnceForBeingAFileNameAndForBeingTaken) {
  Save("bob");
  // The argument chooses the layout: 0 gives OK alone, 1 adds CANCEL. The name check hangs on the
  // prompt as ErrorCheckFunc, so it can be called here without typing.
  auto prompt = CreateEnterNameDialog(0);
  ASSERT_TRUE(prompt->ErrorCheckFunc);
  const std::string notAllowed = Text.Find("PROFILE_NAME_NOT_ALLOWED"), taken = Text.Find("PROFILE_ALREADY_EXISTS");
  struct Case {
    std::string name;
    int result;
    std::string error;
  };
  // Eleven letters are refused and ten are accepted, which pins the length limit. Only "bob" is
  // saved, so the refusal of "Bob" and "BOB" shows that taken names are compared without regard to
  // case. The control character case is split into two literals because a hex escape would
  // otherwise swallow the following b as another digit.
  const Case cases[] = {
      {"../x", -1, notAllowed},
      {"a/b", -1, notAllowed},
      {"a\\b", -1, notAllowed},
      {"", -1, notAllowed},
      {"a\x01"
       "b",
       -1, notAllowed},
      {"tab\there", -1, notAllowed},
      {"abcdefghijk", -1, notAllowed},
      {"abcdefghij", 1, ""},
      {".hidden", -1, notAllowed},
      {"Bob", -1, taken},
      {"bob", -1, taken},
      {"BOB", -1, taken},
      {"Holly", 1, ""},
  };
  for (const Case& c : cases) {
    // Starting from a leftover text makes the comparison fail if the check returns without setting
    // the error itself.
    std::string error = "stale";
    EXPECT_EQ(prompt->ErrorCheckFunc(c.name, error), c.result) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
}

TEST_F(ProfilePrompts, TheTypedNameIsFilteredAndATakenOneIsRefusedInRed) {
  Save("Bob");
  auto prompt = CreateEnterNameDialog(0);
  prompt->Start();
  // Of the eight typed characters only b, o and b survive, which spells the saved name in another
  // case and so leads to the refusal below.
  Type("../b:o*b");
  Tick([&] { prompt->Manage(); });
  EXPECT_EQ(prompt->Text, "bob") << "separators, a leading dot and reserved characters are not taken";
  Press(VK_RETURN);
  Tick([&] { prompt->Manage(); });
  ASSERT_TRUE(prompt->Active) << "a taken name is refused";
  ASSERT_TRUE(prompt->ErrorDialog);
  // The error box belongs to the prompt's current state, so everything read through this reference
  // comes before the loop that dismisses it.
  TDialog& error = *prompt->ErrorDialog;
  EXPECT_EQ(error.Caption->Text, Text.Find("PROFILE_ALREADY_EXISTS"));
  EXPECT_EQ(std::tie(error.Caption->Colour.r, error.Caption->Colour.g, error.Caption->Colour.b),
            std::make_tuple(255, 0, 0));
  EXPECT_EQ(std::make_pair(error.width, error.height), std::make_pair(600, 260)) << "gui/dialogError.png";

  // The error's OK, then a name that is free and longer than ten characters.
  for (int i = 0; i < 100 && prompt->ErrorDialog; ++i) {
    Press(VK_RETURN);
    Tick([&] { prompt->Manage(); });
  }
  ASSERT_FALSE(prompt->ErrorDialog);
  // Three backspaces, one per tick, remove the refused "bob" so that the next name starts from an
  // empty field.
  for (int i = 0; i < 3; ++i) {
    Press(VK_BACK);
    Tick([&] { prompt->Manage(); });
  }
  // Twelve letters are typed and the field keeps the first ten, so the overlong name is cut while
  // typing and never reaches the check at full length.
  Type("Hollyberries");
  Tick([&] { prompt->Manage(); });
  EXPECT_EQ(prompt->Text, "Hollyberri");
  Press(VK_RETURN);
  EXPECT_EQ(RunUntilClosed(*prompt), 1);
  EXPECT_EQ(prompt->Text, "Hollyberri");
}

TEST_F(ProfilePrompts, ThePromptShowsOkAloneOrOkAndCancelSideBySideAndHigher) {
  auto alone = CreateEnterNameDialog(0);
  alone->Start();
  auto both = CreateEnterNameDialog(1);
  both->Start();
  EXPECT_FALSE(alone->Menu->FindButton("CANCEL"));
  ButtonPtr okAlone = alone->Menu->FindButton("OK"), ok = both->Menu->FindButton("OK"),
            cancel = both->Menu->FindButton("CANCEL");
  ASSERT_TRUE(okAlone && ok && cancel);
  EXPECT_EQ(cancel->x, ok->x + ok->width + 50);
  EXPECT_EQ(cancel->y, ok->y);
  // The row with two buttons stands 30 pixels higher than the single OK, and both its buttons
  // share that height.
  EXPECT_EQ(ok->y, okAlone->y - 30);
  EXPECT_EQ(ok->OKButton, 1);
  EXPECT_EQ(std::make_pair(both->width, both->height), std::make_pair(520, 260)) << "gui/dialogEnterName.png";
  EXPECT_EQ(both->MaxLength, 10);
  EXPECT_EQ(both->Caption->Text, Text.Find("ENTER_NAME"));
  EXPECT_EQ(std::make_tuple(both->TextX, both->TextY, both->BoxBorderX, both->DrawHighlight),
            std::make_tuple(102.0f, 75.0f, 90, 0));
  // The name once started left of its field and the caption sat on the box's snowy edge.
  for (const auto& dialog : {alone, both}) {
    // TextX is 102 and the field begins at 90, so the name starts 12 pixels in, where at least 8
    // are wanted.
    EXPECT_GE(dialog->TextX, dialog->BoxBorderX + 8) << "the name and the caret start inside the field";
    const float captionHeight = static_cast<float>(dialog->Caption->Height());
    // Caption positions are relative to the box. A vertically centred caption has its Y at its
    // middle, so half its height is taken off to get the top edge.
    const float captionTop = static_cast<float>(dialog->CaptionOffsetY) + dialog->Caption->Y -
                             (dialog->Caption->CentreVertically ? captionHeight / 2 : 0);
    EXPECT_GE(captionTop, 30) << "below the snow along the top";
    // With the text at 75, the caption has to end at 70 or higher up.
    EXPECT_LE(captionTop + captionHeight, dialog->TextY - 5) << "above the field";
    const ButtonPtr firstButton = dialog->Menu->FindButton("OK");
    // TextY counts from the top of the box while button positions are on the screen, so the box's
    // own y is added before the two are compared.
    EXPECT_LE(dialog->y + dialog->TextY + MainButtonFont->Height() + 5, firstButton->y) << "above the buttons";
  }

  Press(VK_ESCAPE);
  Tick([&] { alone->Manage(); });
  EXPECT_TRUE(alone->Active) << "the first-run prompt cannot be left without a name";
  Press(VK_ESCAPE);
  EXPECT_EQ(RunUntilClosed(*both), -1);
}

TEST_F(ProfilePrompts, CreatingAProfileMakesItCurrentWithItsSaveBlockAndRemembersTheName) {
  EXPECT_EQ(CreateProfile("Holly"), 0);
  ASSERT_TRUE(Game.CurrentProfile);
  EXPECT_EQ(Game.CurrentProfile->Name, "Holly");
  EXPECT_EQ(Game.ProfileName, "Holly");
  EXPECT_EQ(ReadFileBytes(Game.ProfilePath + "Holly.dat").value_or("").size(),
            TProfile::kHeaderSize + TSaveData::BLOCK_SIZE);
  // The settings are read back from disk into a fresh object, which proves that the name was
  // written and not just set in memory.
  TSettings written;
  ASSERT_TRUE(written.Load(Game.SettingsPath()));
  EXPECT_EQ(written.ProfileName, "Holly");

  // A name that cannot be a file name makes nothing and leaves the current player alone.
  for (const char* bad : {"../evil", "", "a/b"}) {
    // A refused name returns 0 just as a created one does, so the return value cannot tell them
    // apart; the unchanged current profile and the listing show the refusal.
    EXPECT_EQ(CreateProfile(bad), 0);
    EXPECT_EQ(Game.CurrentProfile->Name, "Holly") << bad;
  }
  EXPECT_FALSE(FileExists(Game.SubPath + "evil.dat"));
  EXPECT_EQ(ListProfiles(), std::vector<std::string>{"Holly"});
}

TEST_F(ProfilePrompts, DeletingASaveMarkerTouchesOnlyThatPlayersFile) {
  WriteFileAtomic(Game.SubPath + "Holly.save", "x");
  WriteFileAtomic(Game.SubPath + "Ivy.save", "x");
  // This marker is reachable only by climbing out of the folder. It has to exist beforehand, or
  // its survival at the end would prove nothing.
  WriteFileAtomic(Game.SubPath + "../escape.save", "x");
  // The result is 0 whether the marker was deleted, was not there or had a name that is refused;
  // only the files show which happened.
  EXPECT_EQ(DeleteSaveFile("Holly"), 0);
  EXPECT_EQ(DeleteSaveFile("Nobody"), 0);
  EXPECT_EQ(DeleteSaveFile("../escape"), 0);
  EXPECT_FALSE(FileExists(Game.SubPath + "Holly.save"));
  EXPECT_TRUE(FileExists(Game.SubPath + "Ivy.save"));
  EXPECT_TRUE(FileExists(Game.SubPath + "../escape.save"));
}

TEST_F(ProfilePrompts, TheYesNoBoxPutsNoBesideYesAndAnswersToTheKeys) {
  auto box = ShowYesNoDialog("Leave?", "Really?", "");
  ASSERT_TRUE(box->Active);
  EXPECT_EQ(std::make_pair(box->width, box->height), std::make_pair(560, 300)) << "gui/dialogYesNo.png";
  ButtonPtr yes = box->Menu->FindButton("Yes"), no = box->Menu->FindButton("No");
  ASSERT_TRUE(yes && no);
  EXPECT_EQ(no->x, yes->x + yes->width + box->ButtonGap);
  EXPECT_EQ(no->y, yes->y);
  // The usual foot of a row is the box's bottom edge less its border; this one ends 15 pixels
  // higher.
  EXPECT_EQ(yes->y + yes->height, box->y + box->height - box->Border - 15)
      << "the row stands 15 pixels above its place";
  EXPECT_EQ(yes->OKButton, 1);
  EXPECT_EQ(box->CaptionOffsetY, 20 + 30 + 80);
  ASSERT_TRUE(box->Header);
  EXPECT_EQ(std::make_tuple(box->Header->Text, box->Header->X, box->Header->Y),
            std::make_tuple(std::string("Really?"), 512.0f, 285.0f));
  // Y answers 1 without the mouse, and Esc on the second box answers -1, the same value the name
  // prompt gives when it is cancelled.
  Press('Y');
  EXPECT_EQ(RunUntilClosed(*box), 1);

  auto small = ShowYesNoDialog("", "Sure?", "gui/dialogSmall.png");
  EXPECT_EQ(std::make_pair(small->width, small->height), std::make_pair(480, 220));
  Press(VK_ESCAPE);
  EXPECT_EQ(RunUntilClosed(*small), -1);
}

TEST_F(ProfilePrompts, TheErrorBoxIsStartedWithItsTextAndButtonLowered) {
  std::shared_ptr<TMyDialogOK> box;
  Tick([&] { box = ProfileErrorDialog("Oops"); });  // as the game does, inside a tick
  ASSERT_TRUE(box->Active);
  EXPECT_EQ(box->CaptionOffsetY, 60 + 30);
  ButtonPtr ok = box->Menu->FindButton("OK");
  ASSERT_TRUE(ok);
  // The button's bottom edge lies 30 pixels below the usual line at the border, and the caption
  // offset is likewise increased by 30.
  EXPECT_EQ(ok->y + ok->height, box->y + box->height - box->Border + 30);
  EXPECT_EQ(box->DialogShadow.alpha, 0.4f);
  EXPECT_EQ(box->ShadowOn, 1);
  ClickOn(*ok);
  EXPECT_EQ(RunUntilClosed(*box), 1);
}

class ParticlePicture : public GameUi {};

TEST_F(ParticlePicture, IsParticle1OrParticle2AndBothComeUp) {
  std::set<std::string> seen;
  // The set drops repeats and upper-casing hides differences in how names are stored. If both
  // pictures are equally likely, 50 picks miss one of them about once in 2^49 runs.
  for (int i = 0; i < 50; ++i) seen.insert(UpperCase(RandomParticleImage()->name));
  EXPECT_EQ(seen, (std::set<std::string>{"PARTICLE1", "PARTICLE2"}));
}

}  // namespace
