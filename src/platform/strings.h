#pragma once
// Text helpers shared by the framework and the game. Case folding is ASCII-only and never
// depends on the locale, because bank names, text keys and tester names are compared this way.
#include <string>
#include <string_view>
#include <vector>

std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Trims ASCII spaces, tabs, CR and LF at both ends.
std::string Trim(std::string_view s);
// Plain replacement of every occurrence (never a format string).
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
bool ContainsNoCase(std::string_view haystack, std::string_view needle);

// Leading spaces skipped, optional sign, digits up to the first non-digit; nothing gives 0.
int StrToInt(std::string_view s);
// strtof in the C locale; no number gives 0.
float StrToFloat(std::string_view s);
double StrToDouble(std::string_view s);
// "TRUE"/"FALSE" in any case; anything else gives the default.
bool StrToBool(std::string_view s, bool defaultValue);
// The shortest text that reads back to the same value ("52.5", "0.009").
std::string FloatToText(float v);
std::string DoubleToText(double v);

// File-name helpers: the extension is the text after the last "." of the last component.
std::string ExtractExtension(std::string_view path);
std::string StripExtension(std::string_view path);
std::string StripFolder(std::string_view path);

// Splits at "\r\n" or "\n".
std::vector<std::string> SplitLines(std::string_view text);

// UTF-8 helpers: decode one code point at i (advancing i); invalid bytes give '?'.
char32_t NextCodePoint(std::string_view s, size_t& i);
std::string CodePointToUtf8(char32_t c);
