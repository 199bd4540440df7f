// Word wrapping by measured widths.
#include "platform/word_wrap.h"

#include "platform/image_font.h"

namespace {
void WrapParagraph(const std::string& paragraph, int width, TImageFont& font, std::vector<std::string>& out) {
  std::string line;
  bool lineHasWord = false;
  size_t start = 0;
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
}  // namespace

std::vector<std::string> WordWrap(const std::vector<std::string>& lines, int width, TImageFont* font) {
  if (width <= 0 || !font) return lines;
  std::vector<std::string> out;
  for (const std::string& paragraph : lines) WrapParagraph(paragraph, width, *font, out);
  return out;
}
