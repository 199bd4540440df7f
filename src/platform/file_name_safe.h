#pragma once
// The typing filter of name prompts: a typed name becomes a file name, so only the characters
// of IsFileNameSafeChar are taken, and neither a space nor a dot may start the name (no hidden
// files, no "." or "..").
#include <string>

// 1 when `c` may be appended to `text`.
int MakeCharsFileNameSafe(int c, const std::string& text);
