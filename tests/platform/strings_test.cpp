/*
 * Pins down how the text helpers treat ordinary and awkward input: case folding, trimming,
 * replacing, number reading and writing, path splitting, line splitting and UTF-8. Most checks are
 * tables of input and expected result, and a failing row prints its input. Bad input is expected
 * to give a plain fallback value, such as 0 or "?", not an error. The tests stand alone, but the
 * locale test changes a process-wide setting and must put it back.
 */
#include "platform/strings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

TEST(Strings, CaseFoldingIsAsciiOnly) {
  EXPECT_EQ(UpperCase("mapletub ok-9"), "MAPLETUB OK-9");
  EXPECT_EQ(LowerCase("GUI\\Pointer.PNG"), "gui\\pointer.png");
  // Bytes of UTF-8 text pass through untouched: "é" is C3 A9, "É" is C3 89.
  EXPECT_EQ(UpperCase("caf\xC3\xA9"), "CAF\xC3\xA9");
  EXPECT_EQ(LowerCase("CAF\xC3\x89"), "caf\xC3\x89");
  EXPECT_TRUE(EqualsNoCase("ButtonClick", "BUTTONCLICK"));
  EXPECT_FALSE(EqualsNoCase("abc", "abcd"));
  EXPECT_FALSE(EqualsNoCase("\xC3\xA9", "\xC3\x89"));
  EXPECT_TRUE(ContainsNoCase("data/Splash/Portal1.png", "PORTAL"));
  // An empty search text is found in any text.
  EXPECT_TRUE(ContainsNoCase("abc", ""));
  EXPECT_FALSE(ContainsNoCase("ab", "abc"));
}

TEST(Strings, TrimReplaceAndAffixes) {
  EXPECT_EQ(Trim(" \t\r\n x y \r\n"), "x y");
  EXPECT_EQ(Trim("\v x"), "\v x");  // only space, tab, CR and LF are trimmed
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(ReplaceAll("Level @1 of @1", "@1", "25"), "Level 25 of 25");
  // The replacement is never read as a format or re-scanned.
  EXPECT_EQ(ReplaceAll("@1", "@1", "%s @1"), "%s @1");
  // The scan goes left to right without overlap: the first two letters become "b" and the third
  // stays.
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  // An empty search text leaves the input alone; taken as a match, it would fit at every position
  // without moving the scan on.
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_TRUE(StartsWith("portal2.jpg", "portal"));
  EXPECT_FALSE(StartsWith("port", "portal"));
  EXPECT_TRUE(EndsWith("song.ogg", ".ogg"));
  // The affix checks respect case, unlike the NoCase helpers.
  EXPECT_FALSE(EndsWith("song.OGG", ".ogg"));
}

// Reading skips leading blanks, takes one sign and the digits right after it, and stops at the
// first other character. That is why "1e3" gives 1, "0x10" gives 0 and "- 5" gives 0. Values
// outside the int range stick to its nearest end: 2147483648 gives 2147483647. The lowest int is
// written as a subtraction because 2147483648 does not fit an int literal.
TEST(Strings, StrToIntTable) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"12.7", 12},
      {"", 0},
      {"fast", 0},
      {"  42", 42},
      {"\t-7x", -7},
      {"+5", 5},
      {"- 5", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-99999999999", -2147483647 - 1},
      {"1e3", 1},
      {"0x10", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << '"' << c.text << '"';
}

// Unlike StrToInt, this accepts a fraction and an exponent, so "1e2" is 100. A comma ends the
// number: "1,5" reads as 1. Results are compared exactly, so they must be the nearest float.
TEST(Strings, StrToFloatTable) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"0.009", 0.009f}, {"52.5", 52.5f}, {" -1.25", -1.25f}, {"3", 3.0f},     {"1e2", 100.0f},
      {".5", 0.5f},      {"", 0.0f},      {"fast", 0.0f},     {"7.5px", 7.5f}, {"1,5", 1.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToFloat(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(StrToDouble("0.1"), 0.1);
  EXPECT_EQ(StrToDouble("x"), 0.0);
}

// A desktop locale with a decimal comma must not change how data files read.
TEST(Strings, NumbersIgnoreTheProcessLocale) {
  const char* chosen = nullptr;
  // Systems name and install locales differently, so several are tried. A failed setlocale returns
  // null and leaves the locale as it was.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
    if ((chosen = std::setlocale(LC_ALL, name))) break;
  }
  if (!chosen) GTEST_SKIP() << "no locale with a decimal comma installed";
  const float parsed = StrToFloat("0.75");
  const std::string printed = FloatToText(0.75f);
  // Both results are taken under the foreign locale, and "C" is restored before the checks so that
  // neither a failure nor a later test runs with it.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(parsed, 0.75f);
  EXPECT_EQ(printed, "0.75");
}

TEST(Strings, BoolsAndNumberTexts) {
  EXPECT_TRUE(StrToBool("true", false));
  EXPECT_FALSE(StrToBool("FaLsE", true));
  // Text that is neither "true" nor "false" in any case returns the second argument, so "yes"
  // gives true here and the empty text below gives false.
  EXPECT_TRUE(StrToBool("yes", true));
  EXPECT_FALSE(StrToBool("", false));

  EXPECT_EQ(FloatToText(52.5f), "52.5");
  EXPECT_EQ(FloatToText(0.009f), "0.009");
  EXPECT_EQ(FloatToText(1.2f), "1.2");
  EXPECT_EQ(FloatToText(3.0f), "3");
  EXPECT_EQ(FloatToText(-0.5f), "-0.5");
  EXPECT_EQ(DoubleToText(0.1), "0.1");
  // Shortest text still reads back bit for bit, including a 32-bit sum that is not 1.3.
  for (float v : {1.2f + 0.1f, 100 * 0.01f, 0.99999934f, 1.0f / 3.0f, 1e-7f, 3.4e38f}) {
    EXPECT_EQ(StrToFloat(FloatToText(v)), v) << FloatToText(v);
  }
}

// The extension starts after the last dot of the last path part: "archive.tar.gz" gives "gz",
// while the dot in "a.b/readme" belongs to a folder and does not count. A name that begins with
// its only dot, ".dat", is all extension. Both "/" and "\\" separate folders, and a path ending in
// one has an empty name.
TEST(Strings, FileNameHelpers) {
  const struct {
    const char* path;
    const char* extension;
    const char* stripped;
    const char* name;
  } cases[] = {
      {"music/game/track1.ogg", "ogg", "music/game/track1", "track1.ogg"},
      {"profiles/.dat", "dat", "profiles/", ".dat"},
      {"a.b/readme", "", "a.b/readme", "readme"},
      {"gui\\dialog.PNG", "PNG", "gui\\dialog", "dialog.PNG"},
      {"archive.tar.gz", "gz", "archive.tar", "archive.tar.gz"},
      {"noext", "", "noext", "noext"},
      {"folder/", "", "folder/", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractExtension(c.path), c.extension) << c.path;
    EXPECT_EQ(StripExtension(c.path), c.stripped) << c.path;
    EXPECT_EQ(StripFolder(c.path), c.name) << c.path;
  }
}

TEST(Strings, SplitLinesTable) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (Lines{"a", "b", "c"}));
  // A line break ends a line and does not open a new one, so the final one adds no empty entry,
  // while two in a row do.
  EXPECT_EQ(SplitLines("a\n\nb\n"), (Lines{"a", "", "b"}));
  EXPECT_EQ(SplitLines("\r\n"), (Lines{""}));
  EXPECT_EQ(SplitLines(""), Lines{});
  EXPECT_EQ(SplitLines("a\rb"), (Lines{"a\rb"}));  // a lone CR is not a line break
}

TEST(Strings, Utf8DecodeTable) {
  const struct {
    const char* bytes;
    std::u32string points;
  } cases[] = {
      {"A\xC3\xA9", U"A\u00E9"},
      {"\xE2\x82\xAC", U"\u20AC"},
      {"\xF0\x9F\x8E\x84", U"\U0001F384"},
      {"\xC3", U"?"},  // truncated
      {"\x80"
       "A",
       U"?A"},                        // stray continuation byte
      {"\xC0\xAF", U"??"},            // overlong "/"
      {"\xE0\x80\xAF", U"???"},       // overlong, three bytes
      {"\xED\xA0\x80", U"???"},       // encoded surrogate
      {"\xF4\x90\x80\x80", U"????"},  // beyond U+10FFFF
      {"\xE2\x82"
       "A",
       U"??A"},  // sequence cut by an ASCII byte
  };
  for (const auto& c : cases) {
    const std::string_view s = c.bytes;
    std::u32string decoded;
    // The loop has no step of its own: NextCodePoint moves `i` past what it read, and must advance
    // on bad bytes too or this would never end.
    for (size_t i = 0; i < s.size();) decoded += NextCodePoint(s, i);
    EXPECT_EQ(decoded, c.points) << c.bytes;
  }
}

TEST(Strings, Utf8EncodeRoundTrip) {
  // The values sit on the edges of the encoded lengths: U+07FF is the last with two bytes, U+0800
  // the first with three, U+10000 the first with four and U+10FFFF the last of all.
  for (char32_t c : {U'\0', U'A', U'\u00E9', U'\u07FF', U'\u0800', U'\uFFFD', U'\U00010000', U'\U0010FFFF'}) {
    const std::string bytes = CodePointToUtf8(c);
    size_t i = 0;
    EXPECT_EQ(NextCodePoint(bytes, i), c);
    EXPECT_EQ(i, bytes.size());
  }
  // A surrogate and a value past U+10FFFF have no valid UTF-8 form.
  EXPECT_EQ(CodePointToUtf8(0xD800), "?");
  EXPECT_EQ(CodePointToUtf8(0x110000), "?");
}
