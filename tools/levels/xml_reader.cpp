/*
 * Parses XML text into a tree of XmlElement by recursive descent, using one string and one read
 * position. The parsing methods move the position past what they recognise, and the first error is
 * thrown with its line number. Parse turns the exception into false and a message, and ParseFile
 * adds loading and puts the path before the message. Element and Content call each other for each
 * nesting level, so call depth follows document depth.
 */
#include "xml_reader.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

class Cursor {
 public:
  explicit Cursor(const std::string& text) : s_(text) {}

  void Document(XmlElement& root) {
    // A UTF-8 byte order mark is stepped over first, or the tests for a leading "<" would miss.
    if (s_.compare(0, 3, "\xEF\xBB\xBF") == 0) i_ = 3;
    if (Starts("<?xml")) Instruction();
    Misc();
    if (Starts("<!DOCTYPE")) Fail("document type declarations are not accepted");
    if (!Starts("<")) Fail("no root element");
    Element(root);
    Misc();
    if (i_ != s_.size()) Fail("content after the root element");
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("line " + std::to_string(Line()) + ": " + what);
  }
  // Counted from the start of the text on each call, so methods that jump ahead need no line
  // bookkeeping.
  int Line() const {
    int line = 1;
    for (size_t k = 0; k < i_ && k < s_.size(); ++k) line += s_[k] == '\n';
    return line;
  }
  // At the end of the text this compares with an empty remainder and is false. The position must
  // not pass the end, where compare throws.
  bool Starts(const char* p) const { return s_.compare(i_, std::strlen(p), p) == 0; }
  bool End() const { return i_ >= s_.size(); }
  static bool Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  // The result tells Element whether anything separated two attributes.
  bool SkipSpace() {
    size_t from = i_;
    while (!End() && Space(s_[i_])) ++i_;
    return i_ > from;
  }
  static bool NameStart(unsigned char c) {
    // Bytes from 0x80 up are accepted undecoded, which lets UTF-8 names through.
    return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80;
  }
  static bool NameChar(unsigned char c) {
    return NameStart(c) || std::isdigit(c) || c == '-' || c == '.';
  }
  std::string Name() {
    if (End() || !NameStart(static_cast<unsigned char>(s_[i_]))) Fail("a name was expected");
    size_t from = i_;
    while (!End() && NameChar(static_cast<unsigned char>(s_[i_]))) ++i_;
    return s_.substr(from, i_ - from);
  }
  void Expect(const char* p) {
    if (!Starts(p)) Fail(std::string("'") + p + "' was expected");
    i_ += std::strlen(p);
  }
  void SkipPast(const char* end, const char* what) {
    size_t at = s_.find(end, i_);
    if (at == std::string::npos) Fail(std::string("unterminated ") + what);
    i_ = at + std::strlen(end);
  }
  void Instruction() { SkipPast("?>", "processing instruction"); }
  std::string Comment() {
    i_ += 4;
    size_t at = s_.find("--", i_);
    // The first "--" must belong to the closing "-->", so a comment like "a--b" is refused.
    if (at == std::string::npos || s_.compare(at, 3, "-->") != 0) Fail("bad comment");
    std::string body = s_.substr(i_, at - i_);
    i_ = at + 3;
    return body;
  }
  void Misc() {
    for (;;) {
      SkipSpace();
      if (Starts("<!--")) Comment();
      else if (Starts("<?")) Instruction();
      else return;
    }
  }
  static void Utf8(std::string& out, unsigned long c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // Two-byte case: 0xE9 gives 0xC3 (0xC0 | 3) and then 0xA9 (0x80 | 0x29).
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  void Entity(std::string& out) {
    size_t semi = s_.find(';', i_);
    // Names are limited to 11 characters, so a stray "&" is not paired with a semicolon far off in
    // the text.
    if (semi == std::string::npos || semi - i_ > 12) Fail("bad entity reference");
    std::string name = s_.substr(i_ + 1, semi - i_ - 1);
    i_ = semi + 1;
    if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "amp") out += '&';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      const std::string digits = name.substr(hex ? 2 : 1);
      // Checked before the conversion because stoul alone would take a sign or leading space and
      // stop quietly at the first wrong character.
      if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
        Fail("bad character reference");
      unsigned long c = std::stoul(digits, nullptr, hex ? 16 : 10);
      if (c == 0 || c > 0x10FFFF) Fail("bad character reference");
      Utf8(out, c);
    } else {
      Fail("unknown entity '" + name + "'");
    }
  }
  std::string AttributeValue() {
    if (End() || (s_[i_] != '"' && s_[i_] != '\'')) Fail("a quoted attribute value was expected");
    const char quote = s_[i_++];
    std::string value;
    while (!End() && s_[i_] != quote) {
      if (s_[i_] == '<') Fail("'<' in an attribute value");
      if (s_[i_] == '&') Entity(value);
      else value += s_[i_++];
    }
    if (End()) Fail("unterminated attribute value");
    ++i_;
    return value;
  }
  void Element(XmlElement& e) {
    e.line = Line();
    Expect("<");
    e.name = Name();
    for (;;) {
      bool spaced = SkipSpace();
      if (Starts("/>")) {
        i_ += 2;
        return;
      }
      if (Starts(">")) {
        ++i_;
        break;
      }
      // Tested after both tag endings, so <a> and <a/> need no space but a="1"b="2" is refused.
      if (!spaced) Fail("space expected between attributes");
      std::string key = Name();
      SkipSpace();
      Expect("=");
      SkipSpace();
      if (e.Attribute(key)) Fail("attribute '" + key + "' given twice");
      e.attributes.emplace_back(key, AttributeValue());
    }
    // Content stops in front of "</" without consuming it; the end tag is read here, where the
    // name to match is known.
    Content(e);
    Expect("</");
    if (Name() != e.name) Fail("end tag does not match <" + e.name + ">");
    SkipSpace();
    Expect(">");
  }
  // Plain text, CDATA and entities all go into the same string, so a<b/>c leaves "ac" in text. The
  // bare "<" test must come after the longer markers that begin with it.
  void Content(XmlElement& e) {
    for (;;) {
      if (End()) Fail("element <" + e.name + "> is not closed");
      if (Starts("</")) return;
      if (Starts("<!--")) e.comments.push_back(Comment());
      else if (Starts("<![CDATA[")) {
        i_ += 9;
        size_t at = s_.find("]]>", i_);
        if (at == std::string::npos) Fail("unterminated CDATA");
        e.text += s_.substr(i_, at - i_);
        i_ = at + 3;
      } else if (Starts("<?")) Instruction();
      else if (Starts("<")) {
        e.children.emplace_back();
        // The reference stays valid during the recursion, which adds to the child's own children
        // and not to this vector.
        Element(e.children.back());
      } else if (s_[i_] == '&') Entity(e.text);
      else if (Starts("]]>")) Fail("']]>' in text");
      else e.text += s_[i_++];
    }
  }

  // Borrowed, so the text must outlive the cursor.
  const std::string& s_;
  size_t i_ = 0;
};

}  // namespace

bool XmlReader::Parse(const std::string& text, XmlElement& root, std::string& error) {
  try {
    // Clears what an earlier parse left. After a failure root may hold the part read before the
    // error.
    root = XmlElement();
    Cursor(text).Document(root);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

bool XmlReader::ParseFile(const std::string& path, XmlElement& root, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (!Parse(text.str(), root, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}
