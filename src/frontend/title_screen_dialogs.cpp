// The title screen's options and free-play dialogs, and its return from the credits.
#include "core/debug_log.h"
#include "core/fonts.h"
#include "core/session.h"
#include "frontend/mini_games_dialog.h"
#include "frontend/options_dialog.h"
#include "frontend/title_screen.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/screen_fade.h"

void TTitleScreen::CoreStart() {
  TScreen::CoreStart();
  // Back from the credits, held as it was left: only the fade-in.
  if (StopInit) FadeIn();
}

int TTitleScreen::ShowOptionsDialog() {
  optionsDialog = ::ShowOptionsDialog(this);
  Game.FixedRateLogic.Init();
  return 0;
}

int TTitleScreen::ShowMiniGamesDialog() {
  minigamesDialog = TMiniGamesDialog::Create();
  minigamesDialog->DrawHighlight = 0;
  minigamesDialog->SetupCaption(MainButtonFont.get(), TColor(255, 255, 255, 1.0f), TShadow(3, 3, 0.7f));
  minigamesDialog->Start();
  Game.FixedRateLogic.Init();
  return 0;
}

bool TTitleScreen::ManageOptionsDialog() {
  if (!optionsDialog) return false;
  optionsDialog->Manage();
  if (optionsDialog->CloseResult == 0) return optionsDialog->Active;
  optionsDialog->Kill();
  optionsDialog.reset();
  MenuStepWithoutSound();
  return false;
}

bool TTitleScreen::ManageMiniGamesDialog() {
  if (!minigamesDialog) return false;
  Session.miniGameMode = 0;
  minigamesDialog->Manage();
  const int result = minigamesDialog->CloseResult;
  if (result == 0) return minigamesDialog->Active;
  DebugLog("minigamesDialog.CloseResult = " + std::to_string(result));
  if (result >= TMiniGamesDialog::kTriPeaks && result <= TMiniGamesDialog::kFivePeaks) {
    // Free play deals outside the level progression: the variant is all the table needs.
    Session.miniGameMode = result - 1;
    Session.GameStart();
    FadeOutTo("game", true);
  }
  DebugLog("Session.miniGameMode = " + std::to_string(Session.miniGameMode));
  minigamesDialog->Kill();
  minigamesDialog.reset();
  MenuStepWithoutSound();
  return false;
}
