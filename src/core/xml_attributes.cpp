/*
 * Maps attribute strings to alignment numbers, switches and colours, with a default for what is
 * missing.
 */
#include "core/xml_attributes.h"

#include "platform/strings.h"
#include "platform/xml.h"

int CaptionAlignment(const std::string& word) {
  if (EqualsNoCase(word, "LEFT")) return 0;
  if (EqualsNoCase(word, "RIGHT")) return 2;
  return 1;
}

bool IsFalseWord(const std::string& word) { return EqualsNoCase(word, "FALSE"); }

TColor AttributeColour(const TxmlNode& node, const char* r, const char* g, const char* b, const TColor& fallback) {
  std::string red = node.getAttribute(r), green = node.getAttribute(g), blue = node.getAttribute(b);
  if (red.empty() && green.empty() && blue.empty()) return fallback;
  // One attribute is enough to leave the fallback: red "200" alone gives 200, 0, 0, fully opaque.
  return TColor(StrToInt(red), StrToInt(green), StrToInt(blue), 1.0f);
}
