// The title screen's tick: its dialogs in a fixed order, the tester keys, the logo and the menu.
#include <algorithm>

#include "core/debug_log.h"
#include "core/fonts.h"
#include "core/profile_prompts.h"
#include "core/session.h"
#include "core/tester_names.h"
#include "frontend/intro_screen.h"
#include "frontend/level_select_screen.h"
#include "frontend/outro_screen.h"
#include "frontend/title_screen.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/profile.h"
#include "platform/screen_fade.h"

namespace {
// In alpha per unit of Delta: a fade from 0 to 1 takes 100 units, and a menu fading in from 0
// passes kMenuLiveAlpha after about 80.
constexpr float kMenuFadeSpeed = 0.01f;
// The menu takes clicks only once it has nearly faded in.
constexpr float kMenuLiveAlpha = 0.8f;
}  // namespace

void TTitleScreen::MenuStepWithoutSound() { Menu->ManageNoSound(); }

// Clamps menuAlpha to 0..1. Logic calls this before any dialog can end the tick, so the fade and
// the snow go on behind an open dialog.
void TTitleScreen::ManageMenuFade() {
  if (fadeMenu)
    menuAlpha = std::max(0.0f, menuAlpha - kMenuFadeSpeed * Delta);
  else
    menuAlpha = std::min(1.0f, menuAlpha + kMenuFadeSpeed * Delta);
  Menu->SetAlpha(menuAlpha);
  if (snowList) snowList->Move();
}

// True while the prompt is open, which ends the tick in Logic. An accepted name drops the prompt,
// so the last line gives false and the tick goes on.
bool TTitleScreen::ManagePrompt() {
  if (!firstEnterName) return false;
  firstEnterName->Manage();
  if (firstEnterName->Active) return true;
  if (firstEnterName->CloseResult == 1) {
    CreateProfile(firstEnterName->Text);
    SetupWelcome();
    firstEnterName->Kill();
    firstEnterName.reset();
    PlayGreetingSound();
  } else {
    // The game cannot go on without a player, so the prompt comes back until it has a name.
    firstEnterName->Start();
  }
  MenuStepWithoutSound();
  return firstEnterName && firstEnterName->Active;
}

// oldProfile holds the name greeted last, so the sound plays on a change of player: A is greeted
// once, then B, and A again after B. Without a profile nothing is played or remembered.
int TTitleScreen::PlayGreetingSound() {
  if (!Game.CurrentProfile || Game.CurrentProfile->Name == oldProfile) return 0;
  Audio.Channels.PlayGameSound(greetingSound, nullptr, 1.0f);
  oldProfile = Game.CurrentProfile->Name;
  return 0;
}

// For a player who is not a tester the keys are left unconsumed.
void TTitleScreen::ManageTesterKeys() {
  if (!Game.CurrentProfile || !IsTesterName(Game.CurrentProfile->Name, TesterRole::Cheats)) return;
  if (Game.ConsumeKeyHit('1')) FadeOutTo(IntroScreen, true);
  if (Game.ConsumeKeyHit('2')) FadeOutTo(OutroScreen, true);
  if (!snowList) return;
  if (Game.ConsumeKeyHit('A')) snowList->StopSnowing();
  if (Game.ConsumeKeyHit('Z')) snowList->StartSnowing();
}

bool TTitleScreen::ManagePlayerManager() {
  if (!playerManager) return false;
  // A true result from Manage means the manager is finished. It is dropped here and false
  // returned, so the same tick goes on to the logo and the other dialogs.
  if (playerManager->Manage()) {
    playerManager->Kill();
    playerManager.reset();
    SetupWelcome();
    MenuStepWithoutSound();
    return false;
  }
  return playerManager->Active;
}

bool TTitleScreen::ManagePlayerDialog() {
  if (!playerDialog) return false;
  playerDialog->Manage();
  if (playerDialog->Active) return true;
  // Copied before reset() lets go of the dialog, because the branches below still need it.
  const int result = playerDialog->CloseResult;
  playerDialog->Kill();
  playerDialog.reset();
  MenuStepWithoutSound();
  if (Game.CurrentProfile) Game.CurrentProfile->Save();
  // Result 1 with gameMode at 0 starts nothing and leaves the player at the menu.
  if (Session.Player.SaveData.gameMode > 0 && result == 1 && Game.CurrentProfile) {
    // A saved round waiting for the player goes straight to the table.
    StartGame(FileExists(Game.SubPath + Game.CurrentProfile->Name + ".save") ? 1 : 0);
  } else if (result == 2) {
    // Opens a fresh dialog, so the return below reports that one and Logic stops for this tick.
    ShowPlayerDialog();
  }
  return playerDialog && playerDialog->Active;
}

// Each manager returns true while its dialog is open, and that ends the tick, keeping the menu
// underneath from taking clicks. The place of UpdateLogo matters: the logo stands still behind the
// name prompt and the player manager but moves behind the other three dialogs.
void TTitleScreen::Logic() {
  ManageMenuFade();
  if (ManagePrompt()) return;
  ManageTesterKeys();
  if (ManagePlayerManager()) return;
  UpdateLogo();
  if (ManageOptionsDialog()) return;
  if (ManagePlayerDialog()) return;
  if (ManageMiniGamesDialog()) return;
  if (menuAlpha > kMenuLiveAlpha) {
    TScreen::Logic();
    ManageMenu();
  }
}

int TTitleScreen::ManageMenu() {
  if (Menu->Clicked("play")) {
    ShowPlayerDialog();
  } else if (Menu->Clicked("OPTIONS")) {
    ShowOptionsDialog();
  } else if (Menu->Clicked("minigames")) {
    ShowMiniGamesDialog();
  } else if (Menu->Clicked("changeplayer")) {
    ShowPlayerManager();
  } else if (Menu->Clicked("exitgame")) {
    FadeOutTo(Game.ExitScreen, true);
  }
  return 0;
}

int TTitleScreen::StartGame(int where) {
  // Cleared before GameStart, so a variant chosen earlier in the mini-games dialog does not carry
  // over into this game.
  Session.miniGameMode = 0;
  if (where == 0)
    FadeOutTo(LevelSelectScreen, false);
  else
    FadeOutTo("game", true);
  DebugLog(std::to_string(where));
  Session.loadMusic = 1;
  Session.GameStart();
  return 0;
}

int TTitleScreen::ShowPlayerDialog() {
  playerDialog = TPlayerDialog::Create();
  playerDialog->DrawHighlight = 0;
  playerDialog->SetupCaption(MainButtonFont.get(), TColor(255, 255, 255, 1.0f), TShadow(1, 1, 0.7f));
  playerDialog->DialogYesNoFunc = ShowYesNoDialog;
  playerDialog->Start();
  Game.FixedRateLogic.Init();
  return 0;
}
