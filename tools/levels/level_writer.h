#pragma once
// Writes a layout as a level file: root "level", the pile position in "deck", one element per
// slot in "cards" with the slot attributes in the order the loader reads them.
#include <string>

#include "layout.h"

class LevelWriter {
 public:
  // The shape family is noted in a comment at the top of the root; the loader skips comments.
  static const char* const kShapePrefix;

  static std::string Text(const Layout& layout);
  // False when the file cannot be written.
  static bool Write(const Layout& layout, const std::string& path);
};
