#pragma once
// The attribute words the menu and layout files share.
#include <string>

#include "platform/colour.h"

class TxmlNode;

// "LEFT" 0, "CENTRE" 1, "RIGHT" 2 in any case; any other word (or none) is centred.
int CaptionAlignment(const std::string& word);
// True only for "FALSE" in any case: the files' switches are on unless plainly turned off.
bool IsFalseWord(const std::string& word);
// The colour in the three attributes, each 0 when absent; `fallback` when all three are absent
// or empty.
TColor AttributeColour(const TxmlNode& node, const char* r, const char* g, const char* b, const TColor& fallback);
