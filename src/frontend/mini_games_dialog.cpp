/*
 * Turns a click on one of four buttons, or Esc, into a close result. Create prepares the dialog,
 * and its owner starts it. Manage then looks for a choice only while the dialog is active and at
 * rest, and Draw puts the title over what the base class drew.
 */
#include "frontend/mini_games_dialog.h"

#include <cmath>

#include "core/dialog_background.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/menu_xml.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/label.h"

namespace {
constexpr float kTitleY = 223;
const TColor kYellow(255, 255, 0, 1.0f);
const TShadow kBlackUnder(1, 1, 1.0f);

struct Choice {
  const char* button;
  int result;
};
const Choice kChoices[] = {{"BACK", TMiniGamesDialog::kBack},
                           {"TRIPEAKS", TMiniGamesDialog::kTriPeaks},
                           {"FREEPLAY", TMiniGamesDialog::kFreePlay},
                           {"FIVEPEAKS", TMiniGamesDialog::kFivePeaks}};
}  // namespace

std::shared_ptr<TMiniGamesDialog> TMiniGamesDialog::Create() {
  auto dialog = std::make_shared<TMiniGamesDialog>();
  dialog->Init("", LoadDialogBackground("gui/minidialog.png"), 0, 0, 0, 0);
  dialog->MenuCreate(10);
  dialog->CaptionOffsetY = 35;
  dialog->SetTransitions(300, 250, 0.7f, 1, SLIDE_BOTTOM, SLIDE_BOTTOM, 1);
  return dialog;
}

int TMiniGamesDialog::MenuCreate(int) {
  Menu = LoadMenuXML("minigames.xml");
  MenuPosition();
  return 0;
}

int TMiniGamesDialog::Manage() {
  // Nothing counts while the dialog slides in or out.
  if (Alpha < 1) Game.FlushInput();
  TDialog::Manage();
  // Tested after the base class has run, since that call may change either state.
  if (!Active || Transitioning) return 0;
  if (Game.ConsumeKeyHit(VK_ESCAPE)) {
    Close(kBack);
    // Leaving here keeps a button click in the same pass from closing the dialog a second time.
    return 0;
  }
  for (const Choice& choice : kChoices)
    if (Menu->Clicked(choice.button)) {
      Close(choice.result);
      return 0;
    }
  return 0;
}

void TMiniGamesDialog::Draw() {
  TDialog::Draw();
  if (!Active) return;
  // The font is set before TextWidth, which measures with it.
  SetImageFont(XXLargeButtonFont.get());
  const std::string title = Text.Find("MINI-GAMES");
  // Adding 0.5 before the floor rounds to a whole pixel: a width of 301 gives 361.5 and then 362.
  const float x = std::floor((1024 - TextWidth(title)) / 2.0f + 0.5f);
  DrawTextShadowed(title, x, OffsetY + kTitleY, 0, kYellow, kBlackUnder, Alpha);
  SetColor(255, 255, 255);
  SetAlpha(1);
}
