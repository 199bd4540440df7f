/*
 * Connects the game's menu, dialogs and profile actions to the framework's player manager, which
 * holds them as callbacks.
 */
#include "core/player_manager_hooks.h"

#include "core/menu_xml.h"
#include "core/profile_prompts.h"
#include "platform/player_manager.h"

int PlayerManagerMenuCreate(TPlayerManager& manager) {
  manager.Menu = LoadMenuXML("playerManager.xml");
  // Lays out the buttons the file has just supplied, so it must follow the loading.
  manager.LayOutMenuRow();
  return 1;
}

void InstallPlayerManagerHooks(TPlayerManager& manager) {
  manager.MenuCreateFunc = PlayerManagerMenuCreate;
  manager.EnterNamePromptFunc = CreateEnterNameDialog;
  manager.CreateProfileFunc = CreateProfile;
  manager.ErrorDialogFunc = ProfileErrorDialog;
  manager.DialogYesNoFunc = ShowYesNoDialog;
  manager.DeleteProfileUserFunction = DeleteSaveFile;
}
