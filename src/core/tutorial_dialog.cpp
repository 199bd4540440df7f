/*
 * Builds and draws the tutorial pop-up: a framed dialog with a title, a menu and a word-wrapped
 * body label. CreateTutorial assembles all of it and leaves starting to the caller. Manage passes
 * its work to the shared ManagePopUp, and Draw adds the body on top of what the base dialog draws.
 */
#include "core/tutorial_dialog.h"

#include "core/fonts.h"
#include "core/game_text.h"
#include "core/menu_xml.h"
#include "core/pop_up_manage.h"
#include "platform/draw.h"
#include "platform/image_bank.h"
#include "platform/strings.h"

namespace {
constexpr int kBodyWrap = 530;
constexpr float kBodyCentreY = 380.0f;  // on the screen, before the slide
}  // namespace

std::shared_ptr<TTutorialDialog> TTutorialDialog::CreateTutorial(int number, const std::string& insertText,
                                                                 const std::string& titleKey) {
  auto dialog = std::make_shared<TTutorialDialog>();
  std::string title = Text.Find(titleKey.empty() ? "TUTORIAL" : UpperCase(titleKey));
  dialog->Init(title, ImageBank.Find("dialogYesNo"), 0, 0, 0, 0);
  dialog->MenuCreate();
  dialog->textNo = number;
  std::string body = Text.Find("TUTORIAL_" + std::to_string(number));
  // With no insertText the body is left alone, so an "@1" in it stays as written.
  if (!insertText.empty()) body = ReplaceAll(body, "@1", insertText);
  dialog->textCaption = TLabel::CreateSpecial(body, 0, 0, 1, kBodyWrap, 0);
  dialog->textCaption->Init(SmallButtonFont.get(), TColor(255, 255, 255, 1.0f), std::nullopt);
  dialog->textCaption->PreCalcWordWrap();
  dialog->x = dialog->y = 0;
  dialog->CaptionOffsetY = 20;
  dialog->SetTransitions(300, 250, 0.5f, 1, SLIDE_BOTTOM, SLIDE_TOP);
  dialog->DrawHighlight = 0;
  dialog->SetupCaption(XXLargeButtonFont.get(), TColor(255, 255, 0, 1.0f), TShadow{1, 1, 0.7f});
  return dialog;
}

void TTutorialDialog::MenuCreate() { Menu = LoadMenuXML("tutorialDialog.xml"); }

int TTutorialDialog::Manage() { return ManagePopUp(*this); }

void TTutorialDialog::Draw() {
  TDialog::Draw();
  if (!Active) return;
  float lines = static_cast<float>(textCaption->EffectiveLineGap() * textCaption->NumberOfLines);
  // Half the text's height is taken off the centre, so short and long bodies both sit around y
  // 380: four lines with a gap of 30 are 120 high and start at 320.
  textCaption->Draw(static_cast<float>(x) + static_cast<float>(width) / 2, OffsetY + kBodyCentreY - lines / 2, Alpha);
  SetColor(255, 255, 255);
  SetAlpha(1);
}
