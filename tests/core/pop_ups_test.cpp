// Tutorial, goals and text pop-ups: a tutorial once per profile, texts and titles, input during
// the fade-in, and text boxes that only their owner closes.
#include "core/dialog_text.h"
#include "core/objective_dialog.h"
#include "core/tutorial_once.h"
#include "game_ui_fixture.h"

namespace {

// Drives pop-up dialogs tick by tick against a real profile and checks what they show and what
// Manage returns as they close. Each test starts with a fresh current profile, whose HintsShown
// the tutorial test reads. Boxes are started inside Tick, input is queued first with Press or the
// click helpers, and Step or TickUntil then lets Manage consume it.
class PopUps : public GameUi {
 protected:
  void SetUp() override {
    GameUi::SetUp();
    UseProfile("Holly");
  }
  void UseProfile(const std::string& name) { Game.CurrentProfile = TProfile::Create(name); }
  // Runs one request for tutorial n inside a tick and hands back the dialog, or null when the
  // tutorial is refused, so tests can use the pointer as a yes or no.
  std::shared_ptr<TTutorialDialog> Once(int n) {
    std::shared_ptr<TTutorialDialog> d;
    Tick([&] { d = ShowTutorialOnce(n, "", "", 1); });
    return d;
  }
  template <typename D>
  int Step(D& d) {
    int result = 0;
    Tick([&] { result = d.Manage(); });
    return result;
  }
};

TEST_F(PopUps, ATutorialShowsOncePerProfileAndNotAtAllWhenSwitchedOff) {
  auto first = Once(3);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Active) << "started";
  EXPECT_EQ(Game.CurrentProfile->HintsShown[3], 1) << "marked before it is seen";
  EXPECT_FALSE(Once(3));
  EXPECT_TRUE(Once(4));

  UseProfile("Ivy");
  EXPECT_TRUE(Once(3)) << "a new profile sees it again";

  UseProfile("Juniper");
  // Juniper has seen nothing yet, so the refusal below can only come from the switch and not from
  // an earlier mark.
  data().tutorial = 0;
  EXPECT_FALSE(Once(3));
  EXPECT_EQ(Game.CurrentProfile->HintsShown[3], 0) << "nothing is marked while tutorials are off";
  data().tutorial = 1;
  // The number indexes HintsShown directly, so values past the end or below zero must be refused
  // before the lookup.
  EXPECT_FALSE(Once(100)) << "no HintsShown entry, no tutorial";
  EXPECT_FALSE(Once(-1));
  Game.CurrentProfile.reset();
  EXPECT_FALSE(Once(3));
}

TEST_F(PopUps, TutorialTitlesAndTheInsertedText) {
  auto plain = TTutorialDialog::CreateTutorial(2, "", "");
  EXPECT_EQ(plain->Caption->Text, Text.Find("TUTORIAL"));
  EXPECT_EQ(plain->textCaption->Text, Text.Find("TUTORIAL_2")) << "no insert text leaves @1 as it is";
  EXPECT_EQ(plain->textNo, 2);
  // The second argument takes the place of @1 in the text, and the third is the title's text key,
  // which matches here although it is written in lower case.
  auto inserted = TTutorialDialog::CreateTutorial(2, "Three", "tutorial_17_title");
  EXPECT_EQ(inserted->Caption->Text, Text.Find("TUTORIAL_17_TITLE"));
  EXPECT_EQ(inserted->textCaption->Text.rfind("Three cards in a row", 0), 0u) << inserted->textCaption->Text;
  EXPECT_EQ(std::make_pair(inserted->width, inserted->height), std::make_pair(640, 440)) << "the bank's dialogYesNo";
  EXPECT_GT(inserted->textCaption->NumberOfLines, 0) << "the line breaks are worked out at once";
}

TEST_F(PopUps, InputDuringTheFadeInIsThrownAwayThenEscClosesIt) {
  auto d = Once(5);
  ASSERT_TRUE(d);
  ButtonPtr ok = d->Menu->FindButton("ok");
  ASSERT_TRUE(ok);
  // Both ways of closing are tried on each of 20 ticks. The Alpha check after the loop proves that
  // all of them fell within the fade-in.
  for (int i = 0; i < 20; ++i) {
    Press(VK_ESCAPE);
    ClickOn(*ok);
    EXPECT_EQ(Step(*d), 0);
  }
  EXPECT_LT(d->Alpha, 1.0f);
  // The limit of 60 stops the test from hanging if the fade never ends; the assertion after it
  // then reports the failure.
  for (int i = 0; i < 60 && d->Alpha < 1; ++i) Step(*d);
  ASSERT_EQ(d->Alpha, 1.0f);
  EXPECT_EQ(d->Transitioning, 0) << "nothing closed it while it came in";
  Press(VK_ESCAPE);
  EXPECT_EQ(Step(*d), 0) << "closing starts the 250 ms out-transition";
  int result = TickUntil([&] { return d->Manage(); });
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(d->Active);
  EXPECT_EQ(d->CloseResult, 1);
}

TEST_F(PopUps, TheGoalsSayOneStarOrTheNumberOfStars) {
  auto one = TObjectiveDialog::CreateObjective(1), three = TObjectiveDialog::CreateObjective(3);
  EXPECT_EQ(one->textCaption->Text, Text.Find("COLLECT_CHEFS") + "\n" + Text.Find("OBTAIN_STAR") + "\n");
  EXPECT_EQ(three->textCaption->Text, Text.Find("COLLECT_CHEFS") + "\nLight 3 stars\n");
  EXPECT_EQ(one->textCaption1->Text, Text.Find("OBJECTIVES"));
  EXPECT_EQ(one->CaptionOffsetY, 140);
  Tick([&] { one->Start(); });
  ClickOn(*one->Menu->FindButton("ok"));
  EXPECT_EQ(Step(*one), 0) << "fading in";
  EXPECT_EQ(TickUntil([&] {
              // An earlier click would be thrown away, so it waits for full opacity with no
              // transition running. The second condition also prevents another click while the box
              // is closing.
              if (one->Alpha >= 1 && one->Transitioning == 0) ClickOn(*one->Menu->FindButton("ok"));
              return one->Manage();
            }),
            1);
}

TEST_F(PopUps, ATextBoxWithoutAMenuWaitsForItsOwnerAndOneWithAMenuClosesOnOk) {
  std::shared_ptr<TDialogText> box;
  Tick([&] { box = ShowTextDialog("Once upon a frost", 100, 200, "TextDialog.png", 0); });
  EXPECT_EQ(std::make_tuple(box->x, box->y, box->width, box->height), std::make_tuple(100, 200, 490, 175))
      << "placed where asked, sized by its picture";
  EXPECT_EQ(std::make_tuple(box->Border, box->Caption->WrapWidth), std::make_tuple(39, 350));
  // The click lands inside the box, which spans x 100 to 590 and y 200 to 375, so even a direct
  // hit must not close it.
  for (int i = 0; i < 200; ++i) {
    Press(VK_ESCAPE);
    Press(VK_RETURN);
    ClickAt(150, 250);
    Step(*box);
  }
  EXPECT_TRUE(box->Active);
  EXPECT_EQ(box->CloseResult, 0);

  // The last argument, 1, adds the menu with OK. This box reports -1 when closed by OK, whereas
  // the tutorial and the goals report 1.
  Tick([&] { box = ShowTextDialog("The end", 100, 200, "TextDialog.png", 1); });
  EXPECT_EQ(TickUntil([&] {
              if (box->Alpha >= 1 && box->Transitioning == 0) ClickOn(*box->Menu->FindButton("OK"));
              return box->Manage();
            }),
            -1);
}

TEST_F(PopUps, ATextBoxWithoutAPictureIsAsTallAsItsText) {
  auto box = TDialogText::Create("One line", nullptr, 300, 10, 20, 1);
  Tick([&] { box->Start(); });
  // The height is known only after Start: caption, a 50 pixel gap, a border above and below, and
  // the menu.
  EXPECT_EQ(box->height, box->CaptionHeight() + 50 + 2 * box->Border + static_cast<int>(box->Menu->height));
  EXPECT_EQ(std::make_pair(box->x, box->y), std::make_pair(10, 20));
}

}  // namespace
