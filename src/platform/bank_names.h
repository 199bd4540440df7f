#pragma once
// The naming rules the image and sound banks share. Bank names are compared without regard to
// case, so they are kept upper-cased.
#include <string>

// The upper-cased name, or when it is empty the upper-cased file name without its folder
// (either slash) and extension.
std::string BankEntryName(const std::string& file, const std::string& name);
// The path with the extension (".png", ".ogg") added when its file name has none.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);
