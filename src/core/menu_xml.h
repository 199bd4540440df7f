#pragma once
// Every menu of the game is a file in "data/xml/menus/": a column of picture buttons with
// captions, read into the framework's menu.
#include <string>

#include "platform/menu.h"

// Reads Game.DataPrefix + "data/xml/menus/" + fileName into a new menu owned by the caller.
// A file that does not parse: RunTimeError "Can not load menu file: " + path; a root that is
// not "menu" (any case): RunTimeError "Not a menu file!". A missing picture or caption key is
// fatal. The button with the action "OK" (any case) becomes the Enter-key button.
MenuPtr LoadMenuXML(const std::string& fileName);
