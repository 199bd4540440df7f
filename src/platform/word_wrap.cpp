// Word wrapping by measured widths.
#include "platform/word_wrap.h"

#include "platform/image_font.h"

namespace {
// Adds words while the measured line still fits. With room for "aa bb", the text "aa bb cc" gives
// "aa bb" and "cc"; the space at the break is dropped, other spaces are kept.
void WrapParagraph(const std::string& paragraph, int width, TImageFont& font, std::vector<std::string>& out) {
  std::string line;
  // A flag rather than line.empty(), because a leading space makes an empty first word that still
  // counts.
  bool lineHasWord = false;
  size_t start = 0;
  // With <=, a trailing space counts as one more, empty word and is not lost.
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string::npos) end = paragraph.size();
    std::string word = paragraph.substr(start, end - start);
    std::string candidate = lineHasWord ? line + " " + word : word;
    if (lineHasWord && font.TextWidth(candidate) > width) {
      out.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    lineHasWord = true;
    start = end + 1;
  }
  out.push_back(line);
}

// The length of the longest UTF-8 prefix of `line` that fits, preferring one ending after a
// folder separator; at least one character, so every piece makes progress.
size_t FittingPrefix(const std::string& line, int width, TImageFont& font) {
  size_t fits = 0, separator = 0;
  for (size_t end = 1; end <= line.size(); ++end) {
    if (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) continue;  // inside a character
    if (font.TextWidth(line.substr(0, end)) > width) break;
    fits = end;
    if (line[end - 1] == '/' || line[end - 1] == '\\') separator = end;
  }
  if (fits == 0) {
    // Not even one character fits: take it whole, continuation bytes included, so that no
    // character is split.
    fits = 1;
    while (fits < line.size() && (static_cast<unsigned char>(line[fits]) & 0xC0) == 0x80) ++fits;
    return fits;
  }
  // In "ab/cdef" with room for five characters, fits is 5 and separator 3, so the cut falls after
  // "ab/".
  return fits == line.size() || separator == 0 ? fits : separator;
}
}  // namespace

std::vector<std::string> WordWrap(const std::vector<std::string>& lines, int width, TImageFont* font) {
  if (width <= 0 || !font) return lines;
  std::vector<std::string> out;
  for (const std::string& paragraph : lines) WrapParagraph(paragraph, width, *font, out);
  return out;
}

std::vector<std::string> WrapBreakingWords(const std::vector<std::string>& lines, int width, TImageFont* font) {
  if (width <= 0 || !font) return lines;
  std::vector<std::string> out;
  for (std::string line : WordWrap(lines, width, font)) {
    while (font->TextWidth(line) > width) {
      const size_t cut = FittingPrefix(line, width, *font);
      // Leaving here lets the push below add the character; cutting it off would leave an empty
      // string to be added as an extra line.
      if (cut >= line.size()) break;  // one character wider than the width
      out.push_back(line.substr(0, cut));
      line.erase(0, cut);
    }
    out.push_back(line);
  }
  return out;
}
