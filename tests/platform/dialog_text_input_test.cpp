// The text-input dialog and its field: the file-name filter, the limits, Backspace, confirming,
// the refusal sub-dialog, cancelling and the caret.
#include <gtest/gtest.h>

#include "platform/dialog_ok.h"
#include "platform/dialog_text_input.h"
#include "platform/file_name_safe.h"
#include "ui_fixture.h"

namespace {

// The typed character code, the text already in the field, and whether the character may be added
// to it.
struct CharCase {
  int c;
  const char* text;
  int allowed;
};

TEST(FileNameSafe, Characters) {
  // A space or a dot is refused as the first character but allowed after an \"a\". Control codes,
  // 127, codes above ASCII and the characters Windows forbids in file names are refused even then.
  const CharCase cases[] = {
      {'a', "", 1},  {'Z', "", 1},  {'0', "", 1},   {'~', "", 1},   {'-', "", 1},  {' ', "", 0},
      {'.', "", 0},  {' ', "a", 1}, {'.', "a", 1},  {'\\', "a", 0}, {'/', "a", 0}, {':', "a", 0},
      {'*', "a", 0}, {'?', "a", 0}, {'"', "a", 0},  {'<', "a", 0},  {'>', "a", 0}, {'|', "a", 0},
      {31, "a", 0},  {127, "a", 0}, {0xE9, "a", 0}, {8, "a", 0},    {13, "a", 0},  {0, "a", 0},
  };
  for (const CharCase& c : cases)
    EXPECT_EQ(MakeCharsFileNameSafe(c.c, c.text), c.allowed) << c.c << " after '" << c.text << "'";
}

class TextInputTest : public UiTest {
 protected:
  // Opens a dialog with all transitions at 0, so it takes input from the first Step and a
  // confirmed or cancelled one is finalised in that same Step.
  std::shared_ptr<TDialogTextInput> Open(bool withCancel) {
    auto d = std::make_shared<TDialogTextInput>();
    d->Init("Your name", nullptr, 500, 300, 0, 0);
    d->Menu = NewMenu(0, 10);
    AddButton(*d->Menu, "OK", 100, 40)->OKButton = 1;
    if (withCancel) AddButton(*d->Menu, "CANCEL", 100, 40);
    d->SetTransitions(0, 0, 0, 0, 0, 0);
    Tick([&] { d->Start(); });
    return d;
  }
  // One input tick with one Manage call, so a queued key press is offered to the dialog once.
  void Step(TDialog& d) {
    Tick([&] { d.Manage(); });
  }
  // The whole string is queued first and handled in a single Step, so the filter and the limits
  // must work character by character within one call.
  void Type(TDialog& d, const std::string& text) {
    TypeText(text);
    Step(d);
  }
};

TEST_F(TextInputTest, TypingPassesTheFilterAndTheLengthLimit) {
  struct Case {
    const char* typed;
    const char* text;
  };
  // Refused characters are dropped and the rest goes on: in \".x\" the dot is refused because the
  // text is still empty, then the x is taken. The twelve letters are cut to the default limit of
  // ten.
  for (const Case& c : {Case{"ab/c:d*e", "abcde"}, Case{".x", "x"}, Case{" x y", "x y"},
                        Case{"abcdefghijkl", "abcdefghij"}, Case{"a\r\x01", "a"}}) {
    auto d = Open(false);
    Type(*d, c.typed);
    EXPECT_EQ(d->Text, c.text) << c.typed;
  }
}

TEST_F(TextInputTest, MaxPixelWidthStopsTypingAtTheDrawnWidth) {
  auto d = Open(false);
  d->SetupText(Font(), TColor{});
  // 0 switches the character limit off, leaving the pixel width as the one limit under test.
  d->MaxLength = 0;
  // The limit is exactly three letters wide: a text that just fits is accepted, and the fourth W
  // would exceed it.
  d->MaxPixelWidth = Font()->TextWidth("WWW");
  Type(*d, "WWWWW");
  EXPECT_EQ(d->Text, "WWW");
}

TEST_F(TextInputTest, BackspaceTakesOneCharacterBackPerPress) {
  auto d = Open(false);
  Type(*d, "abcd");
  Press(VK_BACK);
  Step(*d);
  EXPECT_EQ(d->Text, "abc");
  Type(*d, "\b");
  EXPECT_EQ(d->Text, "ab");
  // The window may deliver Backspace both as a key and as a typed character: one press.
  Press(VK_BACK);
  Type(*d, "\b");
  EXPECT_EQ(d->Text, "a");
  // One character is left for three Backspaces; the two extra ones must do nothing to the empty
  // text.
  Type(*d, "\b\b\b");
  EXPECT_EQ(d->Text, "");
}

TEST_F(TextInputTest, EnterConfirmsAndTheTextStaysReadable) {
  auto d = Open(false);
  Type(*d, "Holly");
  Press(VK_RETURN);
  Step(*d);
  EXPECT_EQ(d->Active, 0);
  EXPECT_EQ(d->CloseResult, 1);
  // The owner may read the name after dropping the dialog, so Kill must leave Text alone.
  d->Kill();
  EXPECT_EQ(d->Text, "Holly");
}

TEST_F(TextInputTest, TrailingSpacesAndDotsGoAndAnEmptyTextIsNeverAccepted) {
  auto named = Open(false);
  // The filter lets these through because the text is no longer empty. Confirming then strips from
  // the end until neither a dot nor a space is last: dot, space, dot.
  Type(*named, "Holly. .");
  Press(VK_RETURN);
  Step(*named);
  EXPECT_EQ(named->CloseResult, 1);
  EXPECT_EQ(named->Text, "Holly");

  auto empty = Open(false);
  Press(VK_RETURN);
  Step(*empty);
  EXPECT_EQ(empty->Active, 1);
}

TEST_F(TextInputTest, ARefusedTextShowsTheErrorDialogAndKeepsTheInputOpen) {
  auto d = Open(false);
  std::string shownError;
  int checks = 0;
  // Called with the text on confirming. A result of -1 refuses it and error carries the reason on
  // to ErrorDialogFunc; 1 accepts it.
  d->ErrorCheckFunc = [&](const std::string& text, std::string& error) {
    ++checks;
    if (text == "Taken") {
      error = "PROFILE_ALREADY_EXISTS";
      return -1;
    }
    return 1;
  };
  // Builds the sub-dialog but does not start it; the input dialog does that, as the Active check
  // below shows.
  d->ErrorDialogFunc = [&](const std::string& error) -> DialogPtr {
    shownError = error;
    auto ok = std::make_shared<TDialogOK>();
    ok->Init(error, nullptr, 300, 200, 0, 0);
    ok->Menu = NewMenu(0, 10);
    AddButton(*ok->Menu, "OK", 100, 40)->OKButton = 1;
    return ok;
  };
  Type(*d, "Taken");
  Press(VK_RETURN);
  Step(*d);
  EXPECT_EQ(shownError, "PROFILE_ALREADY_EXISTS");
  ASSERT_TRUE(d->ErrorDialog);
  EXPECT_EQ(d->ErrorDialog->Active, 1);
  EXPECT_EQ(d->Disabled, 1);
  EXPECT_EQ(d->Active, 1);
  Type(*d, "x");
  EXPECT_EQ(d->Text, "Taken") << "no typing while the error shows";
  ClearDraws();
  d->Draw();
  bool errorDrawn = false;
  // Gathers over all records, since the error's text is drawn among those of the input dialog.
  for (const DrawRecord& r : Draws()) errorDrawn |= r.op == "text" && r.text == "PROFILE_ALREADY_EXISTS";
  EXPECT_TRUE(errorDrawn);

  Press(VK_RETURN);  // answers the error dialog, not the input
  Step(*d);
  EXPECT_FALSE(d->ErrorDialog);
  EXPECT_EQ(d->Disabled, 0);
  EXPECT_EQ(d->Active, 1);
  // Still one check: the Enter that answered the error did not also confirm \"Taken\" a second
  // time within that Step.
  EXPECT_EQ(checks, 1);

  // Five Backspaces remove exactly \"Taken\". Had the x typed during the error been kept or held
  // back, the result would not be \"Free\".
  Type(*d, "\b\b\b\b\bFree");
  Press(VK_RETURN);
  Step(*d);
  EXPECT_EQ(d->CloseResult, 1);
  EXPECT_EQ(d->Text, "Free");
}

TEST_F(TextInputTest, CancelOrEscCloseWithMinusOneOnlyWhenThereIsACancelButton) {
  auto cancelling = Open(true);
  Press(VK_ESCAPE);
  Step(*cancelling);
  EXPECT_EQ(cancelling->CloseResult, -1);

  auto clicked = Open(true);
  // The button was added as \"CANCEL\", so the lookup does not depend on case.
  ButtonPtr cancel = clicked->Menu->FindButton("cancel");
  ClickAt(cancel->x + 5, cancel->y + 5);
  Step(*clicked);
  EXPECT_EQ(clicked->CloseResult, -1);

  auto firstRun = Open(false);
  Press(VK_ESCAPE);
  Tick([&] {
    firstRun->Manage();
    // Without a Cancel button the dialog neither closes on Esc nor consumes it, so the key is
    // still there for the owner.
    EXPECT_EQ(Game.Keys.KeyHit(VK_ESCAPE), 1);
  });
  EXPECT_EQ(firstRun->Active, 1);
  EXPECT_EQ(firstRun->CloseResult, 0);
}

TEST_F(TextInputTest, TheCaretBlinksEvery250Ms) {
  auto d = Open(false);
  d->SetupText(Font(), TColor{});
  // The caret is recognised as a rectangle 2 pixels wide among the recorded draws.
  auto caretShown = [&] {
    ClearDraws();
    d->Draw();
    for (const DrawRecord& r : Draws())
      if (r.op == "rect" && r.w == 2) return true;
    return false;
  };
  EXPECT_TRUE(caretShown());
  for (int tick = 1; tick <= 200; ++tick) {
    Step(*d);
    // 250 ms is 50 ticks of 5 ms: on for ticks 0 to 49, off for 50 to 99, then again. 200 ticks
    // cover two full cycles.
    bool on = (tick % 100) < 50;
    ASSERT_EQ(caretShown(), on) << "tick " << tick;
  }
}

}  // namespace
