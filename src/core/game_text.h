#pragma once
// The game's text tables: every visible text is looked up by key in the merged table `Text`.
#include <string>

#include "platform/text_map.h"

extern TTextMap Text;

// Reads DataPrefix + "data/text/" + fileName. Throws RunTimeError on an unreadable file, a
// wrong root or a key given twice in the file.
TTextMap LoadGameText(const std::string& fileName);
// Reloads the fonts, then merges the six text files; a later file's key wins.
TTextMap LoadAllText();
