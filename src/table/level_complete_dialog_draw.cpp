// One frame of the level-complete dialog: its figures and menu, the stars' dark places and the
// stars flown in, the sign, and everything open over it.
#include <algorithm>

#include "core/achievement_popup.h"
#include "core/fonts.h"
#include "core/format_money.h"
#include "core/layout.h"
#include "platform/draw.h"
#include "platform/menu.h"
#include "platform/particle_list.h"
#include "table/game_screen.h"
#include "table/level_complete_dialog.h"

namespace {
// The most opaque a dark star place gets. DrawStars takes the smaller of this and the dialog's
// Alpha: at Alpha 0.1 the places show at 0.1, at Alpha 1 they stay at 0.25.
constexpr float kStarPlaceAlpha = 0.25f;
}  // namespace

// The calls run back to front, so their order is the layering: figures, menu, stars and sign, then
// popups and particles, and the sub-dialogs last with the confirmation on top.
void TLevelCompleteDialog::Draw() {
  if (!Active) return;
  TDialog::Draw();
  SetAlpha(Alpha);
  SetImageFont(XLargeButtonFont.get());
  DrawTexts(Alpha);
  ResetDrawState();
  Menu->Draw(OffsetX, OffsetY, Alpha);
  DrawStars();
  WellDone->Alpha = Alpha;
  WellDone->Draw();

  TAchievementPopup::DrawAll();
  Particles.Draw();
  if (TutorialDialog) TutorialDialog->Draw();
  if (DialogOK) DialogOK->Draw();
  if (FailedDialogOK) FailedDialogOK->Draw();
  if (DialogPowerUpSelect) DialogPowerUpSelect->Draw();
  if (DialogYesNo) DialogYesNo->Draw();
  ResetDrawState();
}

void TLevelCompleteDialog::DrawStars() {
  SetColor(0, 0, 0);
  SetAlpha(std::min(kStarPlaceAlpha, Alpha));
  for (const SpritePtr& star : starSprite) DrawImage(*bigStarImage, star->x, endYPosForStars, 0);
  SetColor(255, 255, 255);
  SetAlpha(1);
  if (!OutroAnim || !OutroAnim->Active) return;
  // Drawing lights the first star; FlyStars lights each later one when the star before it is past
  // half its flight, and skips a star whose flag is still 0.
  if (OutroAnim->CurrentPhase == 0) startStars[0] = 1;
  const int count = std::clamp(GameScreen.noOfBonusStars, 0, 3);
  for (int k = 0; k < count; ++k) {
    const auto slot = static_cast<size_t>(k);
    if (!startStars[slot]) continue;
    // Replaces the alpha FlyStars set from the flight, so a star fades with the dialog.
    starSprite[slot]->Alpha = Alpha;
    starSprite[slot]->Draw();
  }
}

void TLevelCompleteDialog::DrawTexts(float alpha) {
  const TPlayer& player = GameScreen.Player;
  const TSaveData& save = player.SaveData;
  const std::pair<const char*, std::string> values[] = {
      {"COINS", FormatMoney(roundScore)},
      {"MULTIPLIER", "x" + FormatNumber(player.bonus, 1, 0, 0)},
      {"ROUND_TOTAL", FormatMoney(save.levelScore)},
      {"TOTAL_CASH", FormatMoney(player.Score)},
      {"PERFECTS_THIS_LEVEL", std::to_string(save.noOfPerfectsThisLevel)},
      {"BIGGEST_COMBO", std::to_string(save.highestRun)},
      {"STAR_BONUS", std::to_string(bonus)},
      {"AMOUNT_OF_STARS", std::to_string(save.GetNoOfStars())},
  };
  // AddValues made the "_VALUE" labels, and only for figures the layout has; a figure without one
  // is passed over.
  for (const auto& [figure, text] : values)
    if (const LabelPtr value = layout->labels.Find(std::string(figure) + "_VALUE")) value->Text = text;
  for (const auto& [id, label] : layout->labels)
    if (label->displayInList) label->Draw(0, 0, alpha);
}
