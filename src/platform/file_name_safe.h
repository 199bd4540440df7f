#pragma once
// Names typed by the player become file names (profiles), so only characters that are safe in
// a path on every system are accepted: printable ASCII except \ / : * ? " < > |, and neither
// a space nor a dot may start the name (no hidden files, no "." or "..").
#include <string>

// The typing filter: 1 when `c` may be appended to `text`.
int MakeCharsFileNameSafe(int c, const std::string& text);
// 1 when the whole name is non-empty and every character passes the filter in turn.
int IsFileNameSafe(const std::string& name);
