/*
 * Assembles the yes/no dialog: Init comes first, then the question as header and the caption's
 * drop, and last the menu if it is wanted.
 */
#include "core/my_dialog_yes_no.h"

#include "core/fonts.h"
#include "core/menu_layout.h"
#include "core/menu_xml.h"
#include "core/program_globals.h"

namespace {
constexpr float kQuestionY = 285.0f;
constexpr int kCaptionDrop = 30;
}  // namespace

std::shared_ptr<TMyDialogYesNo> TMyDialogYesNo::CreateSpecial(const std::string& caption, ImagePtr background, int a,
                                                              int b, int c, int withMenu, const std::string& question) {
  auto dialog = std::make_shared<TMyDialogYesNo>();
  dialog->Init(caption, std::move(background), a, b, c, 0);
  dialog->SetupHeader(question, MainButtonFont.get(), TColor(255, 255, 255, 1.0f), std::nullopt, ScreenWidth / 2.0f,
                      kQuestionY);
  dialog->CaptionOffsetY += kCaptionDrop;
  if (withMenu) dialog->MenuCreate(dialog->ButtonGap);
  return dialog;
}

void TMyDialogYesNo::MenuCreate(int gap) {
  Menu = LoadMenuXML("dialogYesNo.xml");
  // This changes the menu's height, so it has to come before MenuPosition places the menu.
  PutBeside(*Menu, "Yes", "No", gap);
  // LoadMenuXML marks only a button found as "OK", so this menu marks its own.
  if (ButtonPtr yes = Menu->FindButton("Yes")) yes->OKButton = 1;
  MenuPosition();
}
