#pragma once
// Dialog pictures named by their path under the image folder.
#include <string>

#include "platform/game_image.h"

// Game.ImagePath + relative, drawn from its top-left corner; a missing file is fatal
// "Error loading bitmap " + path.
ImagePtr LoadDialogBackground(const std::string& relative);
