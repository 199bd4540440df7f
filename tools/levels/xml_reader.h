#pragma once
// A strict reader for the plain XML the generator and the hand-authored level list use:
// elements, attributes, text, comments, CDATA and the predefined and numeric entities. It
// refuses anything that is not well-formed, and document type declarations altogether, so a
// file it accepts is one the game's reader accepts too.
#include <string>

#include "xml_element.h"

class XmlReader {
 public:
  static bool Parse(const std::string& text, XmlElement& root, std::string& error);
  static bool ParseFile(const std::string& path, XmlElement& root, std::string& error);
};
