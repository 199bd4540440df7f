#pragma once
// Reads a level file back the way the game's loader does (root "level" in any case, the
// slots of every "cards" child, attributes by name), but strictly: the generator writes
// whole numbers only, so anything else is reported instead of read as 0.
#include <string>

#include "layout.h"

class LayoutReader {
 public:
  static bool Read(const std::string& path, Layout& layout, std::string& error);
};
