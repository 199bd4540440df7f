#pragma once
// The game's side of the framework's player manager.
class TPlayerManager;

// The manager's menu from "playerManager.xml" in one row, "OK" the Enter-key button. Always 1.
int PlayerManagerMenuCreate(TPlayerManager& manager);
// The game's menu, name prompt, profile making, error and yes/no dialogs and save-file removal.
void InstallPlayerManagerHooks(TPlayerManager& manager);
