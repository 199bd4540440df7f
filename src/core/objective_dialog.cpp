/*
 * Builds, ticks and draws the pop-up that states a round's goals. CreateObjective loads the
 * picture and menu, prepares the two labels and sets the slide, Manage hands each tick to
 * ManagePopUp, and Draw works out the labels' places afresh on each call.
 */
#include "core/objective_dialog.h"

#include <string>

#include "core/fonts.h"
#include "core/game_text.h"
#include "core/menu_xml.h"
#include "core/pop_up_manage.h"
#include "core/program_globals.h"
#include "platform/draw.h"
#include "platform/image_bank.h"
#include "platform/image_font.h"
#include "platform/strings.h"

namespace {
constexpr float kTitleY = 267.0f + 25.0f;  // on the screen, before the slide
constexpr int kTitleGap = 5;
const TColor kWhite(255, 255, 255, 1.0f);
}  // namespace

std::shared_ptr<TObjectiveDialog> TObjectiveDialog::CreateObjective(int stars) {
  auto dialog = std::make_shared<TObjectiveDialog>();
  dialog->Init("", ImageBank.Find("dialogObjectives"), 0, 0, 0, 0);
  dialog->MenuCreate();
  dialog->textCaption1 = TLabel::CreateSpecial(Text.Find("OBJECTIVES"), 0, -17, 1, 350, 0);
  dialog->textCaption1->Init(XXLargeButtonFont.get(), kWhite, TShadow{1, 1, 0.7f});
  // For 3 stars the plural text is taken and its "@1" becomes "3"; 1 or less takes the singular.
  std::string starsText =
      ReplaceAll(Text.Find(stars > 1 ? "OBTAIN_STARS" : "OBTAIN_STAR"), "@1", std::to_string(stars));
  dialog->textCaption = TLabel::CreateSpecial(Text.Find("COLLECT_CHEFS") + "\n" + starsText + "\n", 0, 0, 1, 370, 0);
  dialog->textCaption->Init(MainButtonFont.get(), kWhite, std::nullopt);
  dialog->x = dialog->y = 0;
  dialog->CaptionOffsetY = 140;
  dialog->SetTransitions(300, 250, 0.65f, 1, SLIDE_TOP, SLIDE_TOP);
  return dialog;
}

void TObjectiveDialog::MenuCreate() { Menu = LoadMenuXML("objectivesDialog.xml"); }

int TObjectiveDialog::Manage() { return ManagePopUp(*this); }

void TObjectiveDialog::Draw() {
  TDialog::Draw();
  if (!Active) return;
  SetImageFont(MainButtonFont.get());
  // Adding OffsetY makes the text travel with the sliding dialog; at an OffsetY of 0 the title is
  // drawn at 292.
  float top = OffsetY + kTitleY;
  textCaption1->Draw(static_cast<float>(x) + static_cast<float>(width) / 2, top, Alpha);
  // The goals start below the title's font height plus the gap, so a taller title font pushes them
  // down.
  top += static_cast<float>(XXLargeButtonFont->Height() + kTitleGap);
  textCaption->Draw(ScreenWidth / 2.0f, top, Alpha);
  // Leaves the drawing colour white and opaque, so the fade does not carry over into what is drawn
  // next.
  SetColor(255, 255, 255);
  SetAlpha(1);
}
