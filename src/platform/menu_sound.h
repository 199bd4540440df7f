#pragma once
// The sounds of menus ("buttonMO", "buttonclick"): every menu of the game asks for the same
// two files, so each is decoded once and shared while any menu holds it.
#include <string>

#include "platform/sound.h"

// Loads Game.SoundPath + name + Game.MenuSoundExtension; a failure is fatal
// "Error loading sample " + path.
SoundPtr LoadMenuSound(const std::string& name);
