/*
 * Builds the opening dialog for the player's level and runs it until it closes. The owner creates
 * it, starts it, then calls Manage each tick until that returns 1.
 */
#include "minigames/ho_dialog.h"

#include <string>

#include "core/fonts.h"
#include "core/game_text.h"
#include "core/menu_xml.h"
#include "core/pop_up_manage.h"
#include "core/session.h"
#include "platform/draw.h"
#include "platform/image_bank.h"

namespace {
constexpr int kTextWrap = 520;
constexpr float kTextY = 350;  // below the dialog's top as it slides
}  // namespace

std::shared_ptr<THODialog> THODialog::CreateDialog() {
  const std::string level = std::to_string(Session.Player.Level);
  auto dialog = std::make_shared<THODialog>();
  dialog->Init(Text.Find("HO_LEVEL_TITLE_" + level), ImageBank.Find("dialogYesNo", 0), 0, 0, 0, 0);
  dialog->SetupCaption(XXLargeButtonFont.get(), TColor(255, 255, 255, 1.0f), std::nullopt);
  dialog->textCaption = TLabel::CreateSpecial(Text.Find("HO_" + level), 0, 0, 1, kTextWrap, 0);
  dialog->textCaption->Init(MainButtonFont.get(), TColor(255, 255, 255, 1.0f), std::nullopt);
  // The wrap comes after Init, which supplies the font.
  dialog->textCaption->PreCalcWordWrap();
  dialog->Menu = LoadMenuXML("hiddenObjectDialog.xml");
  dialog->x = dialog->y = 0;
  dialog->CaptionOffsetY = 20;
  dialog->SetTransitions(300, 250, 0.25f, 1, SLIDE_BOTTOM, SLIDE_TOP);
  return dialog;
}

int THODialog::Manage() {
  ManagePopUp(*this);
  return Active ? 0 : 1;
}

void THODialog::Draw() {
  TDialog::Draw();
  if (!Active) return;
  // OffsetY and Alpha make the description slide and fade with the dialog, centred on its width.
  textCaption->Draw(static_cast<float>(x) + static_cast<float>(width) / 2, OffsetY + kTextY, Alpha);
  // Resets colour and alpha for whatever is drawn next.
  SetColor(255, 255, 255);
  SetAlpha(1);
}
