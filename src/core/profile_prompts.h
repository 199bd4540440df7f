#pragma once
// What the player manager calls back: the name prompt, making a profile, checking a new name,
// the error and yes/no dialogs, and removing a player's extra file.
#include <memory>
#include <string>

#include "core/my_dialog_ok.h"
#include "core/my_dialog_text_input.h"
#include "core/my_dialog_yes_no.h"

// The name prompt (not started): 10 characters that are safe in a file name, OK alone or OK
// and CANCEL, names checked by CheckProfileName and refused through ProfileErrorDialog.
std::shared_ptr<TMyDialogTextInput> CreateEnterNameDialog(int withCancel);
// Makes the named profile current with the game's save hooks and loads it (a missing file is
// written with the new player's values), then rewrites the settings with the name. A name that cannot be a file
// name makes nothing. Always 0.
int CreateProfile(const std::string& name);
// 1 with an empty error when the name is free; -1 with the text to show when it is not a
// usable file name or a profile of that name exists (case does not count: "Bob" and "bob"
// are one player).
int CheckProfileName(const std::string& name, std::string& error);
// A started red message dialog.
std::shared_ptr<TMyDialogOK> ProfileErrorDialog(const std::string& text);
// A started yes/no dialog on the picture Game.ImagePath + pictureName ("gui/dialogYesNo.png"
// when empty).
std::shared_ptr<TMyDialogYesNo> ShowYesNoDialog(const std::string& caption, const std::string& question,
                                                const std::string& pictureName);
// Removes Game.SubPath + name + ".save" when there is one. Always 0.
int DeleteSaveFile(const std::string& name);
