// The table's side of the achievements: reading them at each load, checking them every tick of
// the level game, their pop-ups, and the list dialog opened from the table's button.
#include "core/achievement.h"
#include "core/achievement_dialog.h"
#include "core/achievement_popup.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "table/game_screen.h"

void TGameScreen::LoadAchievements() { TAchievement::Load(); }

int TGameScreen::showAchievementDialog() {
  achievementDialog = ShowAchievementDialog();
  // The time spent opening it is not caught up afterwards.
  Game.FixedRateLogic.Init();
  return 0;
}

int TGameScreen::ManageAchievementDialog() {
  if (!achievementDialog) return 0;
  achievementDialog->Manage();
  if (achievementDialog->CloseResult != 0) {
    achievementDialog->Kill();
    achievementDialog.reset();
    if (Menu) Menu->ManageNoSound(0, 0);
    return 0;
  }
  return achievementDialog->Active ? 1 : 0;
}

// The tick calls this in the level game only.
void TGameScreen::ManageAchievements() {
  TAchievementPopup::UpdateAll();
  if (!OutroAnimRunning()) CheckAchievements();
}

void TGameScreen::CheckAchievements() {
  Session.roundAdvanced = LevelCompleteFlag();
  TAchievement::ManageAll();
}

void TGameScreen::ClearAchievementPopups() { TAchievementPopup::KillAll(); }

void TGameScreen::DrawAchievementPopups() { TAchievementPopup::DrawAll(); }

void TGameScreen::DrawAchievementDialog() {
  if (achievementDialog) achievementDialog->Draw();
}
