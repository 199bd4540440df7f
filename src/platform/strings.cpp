/*
 * Implements the text helpers as free functions that keep no state between calls, apart from one
 * cached C locale. Inputs are views and results are new strings, so a result never points into its
 * argument. The comparisons fold case one byte at a time and only for ASCII letters, which leaves
 * the bytes of longer UTF-8 characters untouched. Malformed numbers and bytes give a fallback
 * value rather than an error, so callers that must tell "0" from bad text have to check it
 * themselves.
 */
#include "platform/strings.h"

#include <locale.h>
#include <charconv>
#include <climits>
#include <cstdlib>

namespace {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsTrimmed(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// The same set strtol and strtof skip in the C locale.
bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Parsing must not follow whatever locale a library or the desktop set, so every number reads
// with "." as the decimal point.
locale_t CLocale() {
  // Made once, on the first call, and kept; handing it to strtof_l and strtod_l leaves the process
  // locale alone.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

template <typename Float>
std::string ShortestText(Float v) {
  // The shortest form of a double needs at most 24 characters, so the buffer cannot run out.
  // to_chars writes no terminator, hence the pointer pair below.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

size_t LastComponentStart(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? 0 : slash + 1;
}

size_t ExtensionDot(std::string_view path) {
  // A dot in a folder name does not count: "a.b/c" has no extension.
  const size_t dot = path.rfind('.');
  return (dot == std::string_view::npos || dot < LastComponentStart(path)) ? std::string_view::npos : dot;
}

}  // namespace

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

std::string Trim(std::string_view s) {
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && IsTrimmed(s[begin])) ++begin;
  while (end > begin && IsTrimmed(s[end - 1])) --end;
  return std::string(s.substr(begin, end - begin));
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  // An empty pattern would match at pos without moving it, and the loop would never end.
  if (from.empty()) return std::string(s);
  std::string out;
  size_t pos = 0;
  // The search runs on in the input, so inserted text is not scanned again: "aaa" with "aa" to "b"
  // gives "ba".
  for (size_t hit; (hit = s.find(from, pos)) != std::string_view::npos; pos = hit + from.size()) {
    out.append(s.substr(pos, hit - pos));
    out.append(to);
  }
  out.append(s.substr(pos));
  return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view s, std::string_view suffix) {
  // The size test must come first, as the unsigned subtraction would wrap for a suffix longer than
  // s.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool ContainsNoCase(std::string_view haystack, std::string_view needle) {
  if (needle.size() > haystack.size()) return false;
  // An empty needle matches at once, even in an empty haystack.
  for (size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
    if (EqualsNoCase(haystack.substr(i, needle.size()), needle)) return true;
  }
  return false;
}

int StrToInt(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsCSpace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // Accumulate negatively so INT_MIN is reachable; saturate like strtol does.
  long long value = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    value = value * 10 - (s[i] - '0');
    // Pinning the value one below INT_MIN keeps the next multiplication by ten within long long,
    // however many digits follow. "2147483648" then ends as INT_MAX.
    if (value < INT_MIN) value = INT_MIN - 1LL;
  }
  if (negative) return value < INT_MIN ? INT_MIN : static_cast<int>(value);
  return value < -INT_MAX ? INT_MAX : static_cast<int>(-value);
}

float StrToFloat(std::string_view s) {
  // A view need not end in a zero byte, which strtof_l relies on, so the text is copied.
  const std::string text(s);
  return strtof_l(text.c_str(), nullptr, CLocale());
}

double StrToDouble(std::string_view s) {
  const std::string text(s);
  return strtod_l(text.c_str(), nullptr, CLocale());
}

bool StrToBool(std::string_view s, bool defaultValue) {
  const std::string t = Trim(s);
  if (EqualsNoCase(t, "TRUE")) return true;
  if (EqualsNoCase(t, "FALSE")) return false;
  return defaultValue;
}

std::string FloatToText(float v) { return ShortestText(v); }
std::string DoubleToText(double v) { return ShortestText(v); }

std::string ExtractExtension(std::string_view path) {
  const size_t dot = ExtensionDot(path);
  return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot + 1));
}

// Without an extension the length is npos, and substr returns the whole path.
std::string StripExtension(std::string_view path) { return std::string(path.substr(0, ExtensionDot(path))); }

std::string StripFolder(std::string_view path) { return std::string(path.substr(LastComponentStart(path))); }

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  // A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b", and empty text gives no
  // lines.
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    size_t lineEnd = end;
    // A CR is dropped only in front of a real newline; one at the very end of the text stays.
    if (end < text.size() && lineEnd > pos && text[lineEnd - 1] == '\r') --lineEnd;
    lines.emplace_back(text.substr(pos, lineEnd - pos));
    pos = end + 1;
  }
  return lines;
}

// Returns 0 at the end without moving i; otherwise i advances by at least one byte, so a decoding
// loop always ends.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  if (i >= s.size()) return 0;
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  size_t length = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, minimum = 0x10000;
  }
  // The length is checked before the continuation bytes are read, so a sequence cut off at the end
  // is not read past.
  bool valid = length != 0 && i + length <= s.size();
  for (size_t k = 1; valid && k < length; ++k) {
    valid = (byte(i + k) & 0xC0) == 0x80;
    // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // The minimum rejects overlong forms such as E0 80 80. Only the lead byte is skipped, so C3 41
  // gives '?' and then 'A'.
  if (!valid || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return U'?';
  }
  i += length;
  return c;
}

std::string CodePointToUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c >= 0xD800 && c <= 0xDFFF) {
    // Surrogates are caught before the three-byte range that would otherwise encode them.
    out += '?';
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c <= 0x10FFFF) {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += '?';
  }
  return out;
}
