/*
 * Shows the achievements in two columns under a heading picture, unlocked ones at full strength
 * and locked ones faded. Create loads the list if there is none yet, then builds the menu, whose
 * button position depends on the count. MenuCreate and Draw work out the rows separately from the
 * same constants, so a change to the row layout in one must be matched in the other.
 */
#include "core/achievement_dialog.h"

#include "core/achievement.h"
#include "core/dialog_background.h"
#include "core/fonts.h"
#include "core/menu_xml.h"
#include "core/session.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/input.h"
#include "platform/label.h"

namespace {
constexpr int kScreenWidth = 1024;
constexpr float kHeadingY = 80;
constexpr float kRowStep = 55;
constexpr float kDescriptionGap = 27;
constexpr float kDescriptionHeight = 22;  // the description line in SmallButtonFont
constexpr float kLockedAlpha = 0.25f;
// Integer division makes 1024 / 3 equal 341, so the columns are at 361 and 512 + 170 - 20 = 662,
// about 150 either side of the middle.
constexpr int kLeftColumn = kScreenWidth / 3 + 20;
constexpr int kRightColumn = kScreenWidth / 2 + (kScreenWidth / 3) / 2 - 20;
const TColor kWhite(255, 255, 255, 1.0f);

// A slot value of 0 means unlocked. An index outside the save data's slots counts as locked
// instead of reading past the array.
bool Unlocked(const TAchievement& a) {
  const auto& locked = Session.Player.SaveData.achievementsLocked;
  return a.index >= 0 && a.index < static_cast<int>(locked.size()) && locked[static_cast<size_t>(a.index)] == 0;
}
}  // namespace

std::shared_ptr<TAchievementDialog> TAchievementDialog::Create() {
  auto dialog = std::make_shared<TAchievementDialog>();
  dialog->textImage = TGameImage::Create(Game.ImagePath + "text/achievements.png", 0, 1);
  dialog->Init("", LoadDialogBackground("gui/achievement.png"), 0, 0, 0, 0);
  // Read first: where the button goes depends on how the rows end.
  if (!TAchievement::list) TAchievement::Load();
  dialog->MenuCreate(dialog->ButtonGap);
  dialog->CaptionOffsetY = -5;
  dialog->SetTransitions(300, 250, 0.7f, 1, SLIDE_BOTTOM, SLIDE_BOTTOM, 1);
  return dialog;
}

void TAchievementDialog::MenuCreate(int) {
  Menu = LoadMenuXML("achievementsDialog.xml");
  // An odd count leaves the last row's right cell free; at the dialog's foot the button stood
  // on that row's left entry (the eleventh row of 21 reaches the foot).
  const int count = TAchievement::list ? TAchievement::list->Count() : 0;
  if (count % 2 == 1) {
    // The same y that Draw reaches for the last row before OffsetY: 21 entries make 11 rows, and
    // 55 * (1 + 11) = 660.
    const float lastRow = kRowStep * static_cast<float>(1 + (count + 1) / 2);
    MenuOX = static_cast<int>(static_cast<float>(kRightColumn) - Menu->Width() / 2);
    // Centres the button on the 49 units from the title's y to the foot of the description line.
    MenuOY = static_cast<int>(lastRow + (kDescriptionGap + kDescriptionHeight - Menu->height) / 2);
  }
  MenuPosition();
}

int TAchievementDialog::Manage() {
  // No click may land while the list is still fading in.
  if (Alpha < 1) Game.FlushInput();
  if (!TDialog::Manage()) return 0;
  if (!TakesInput()) return 0;
  if (Game.ConsumeKeyHit(VK_ESCAPE) || Menu->Clicked("ok")) Close(1);
  return 0;
}

void TAchievementDialog::Draw() {
  TDialog::Draw();
  if (!Active) return;
  SetAlpha(Alpha);
  DrawImage(*textImage, kScreenWidth / 2.0f, OffsetY + kHeadingY);
  if (TAchievement::list) {
    const TShadow shadow{TextShadowSetting.x, TextShadowSetting.y, TextShadowSetting.alpha};
    float rowY = OffsetY + kRowStep;
    int k = 0;
    for (const std::shared_ptr<TAchievement>& a : *TAchievement::list) {
      // Even entries open a new row and odd ones share it, so the first two are both at OffsetY +
      // 110.
      if (k % 2 == 0) rowY += kRowStep;
      const float x = k % 2 == 0 ? kLeftColumn : kRightColumn;
      TextAlpha = Unlocked(*a) ? 1.0f : kLockedAlpha;
      SetImageFont(MainButtonFont.get());
      DrawTextShadowed(a->achievementTitle, x, rowY, 1, kWhite, shadow, Alpha);
      SetImageFont(SmallButtonFont.get());
      DrawTextShadowed(a->achievementString, x, rowY + kDescriptionGap, 1, kWhite, shadow, Alpha);
      ++k;
    }
  }
  // These settings outlive the call: without the reset, a locked last entry would leave TextAlpha
  // at 0.25 for whatever draws next.
  SetAlpha(1);
  TextAlpha = 1;
  SetColor(255, 255, 255);
}

std::shared_ptr<TAchievementDialog> ShowAchievementDialog() {
  auto dialog = TAchievementDialog::Create();
  dialog->DrawHighlight = 0;
  dialog->SetupCaption(XLargeButtonFont.get(), TColor(255, 255, 0, 1.0f), TShadow(1, 1, 0.7f));
  dialog->Start();
  return dialog;
}
