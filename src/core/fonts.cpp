#include "core/fonts.h"

#include "core/game_text.h"
#include "platform/game.h"
#include "platform/strings.h"

std::shared_ptr<TImageFont> XXLargeButtonFont, XLargeButtonFont, MainButtonFont, SmallButtonFont, WildcardFont;
TColor FontColour, FontMouseOverColour;
std::map<std::string, std::shared_ptr<TImageFont>> FontMap;

namespace {
constexpr int kBoldSmoothed = FONT_BOLD | FONT_SMOOTH;

// What each font of FontMap was made from: the start-up loads the fonts and the text tables
// load them again, and rendering a font's Latin-1 glyphs anew costs tens of milliseconds.
std::map<std::string, std::pair<std::string, int>> madeFrom;

std::shared_ptr<TImageFont> MakeFont(const std::string& file, int size, const std::string& name) {
  const std::string key = UpperCase(name);
  const std::pair<std::string, int> source{Game.FontPath + file, size};
  auto known = FontMap.find(key);
  if (known != FontMap.end() && madeFrom[key] == source) return known->second;
  auto font = TImageFont::LoadOrExit(source.first, size, kBoldSmoothed);
  font->name = name;
  madeFrom[key] = source;
  return font;
}
}  // namespace

int LoadFonts() {
  TTextMap table = LoadGameText("fontSize.xml");
  std::string file = table.Find("FILENAME");
  XXLargeButtonFont = MakeFont(file, StrToInt(table.Find("XXLargeButtonFont")), "XXLargeButtonFont");
  XLargeButtonFont = MakeFont(file, StrToInt(table.Find("XLargeButtonFont")), "XLargeButtonFont");
  MainButtonFont = MakeFont(file, StrToInt(table.Find("MainButtonFont")), "MainButtonFont");
  SmallButtonFont = MakeFont(file, StrToInt(table.Find("SmallButtonFont")), "SmallButtonFont");
  WildcardFont = MakeFont("wild.ttf", StrToInt(table.Find("WILDFONT")), "WildcardFont");
  FontColour = TColor(StrToInt(table.Find("red")), StrToInt(table.Find("green")), StrToInt(table.Find("blue")), 1.0f);
  FontMouseOverColour = TColor(StrToInt(table.Find("mouseOverRed")), StrToInt(table.Find("mouseOverGreen")),
                               StrToInt(table.Find("mouseOverBlue")), 1.0f);
  for (const auto& font : {XXLargeButtonFont, XLargeButtonFont, MainButtonFont, SmallButtonFont, WildcardFont})
    FontMap[UpperCase(font->name)] = font;
  // The framework's default font is the main button font: a reload (the text tables reload the
  // fonts) must hand it the new one, not leave it on the font just freed.
  if (GamePtr && Game.DefaultFont) Game.DefaultFont = MainButtonFont.get();
  return 0;
}

std::shared_ptr<TImageFont> FindFont(const std::string& name) {
  auto found = FontMap.find(UpperCase(name));
  return found == FontMap.end() ? nullptr : found->second;
}

void ReleaseFonts() {
  XXLargeButtonFont = XLargeButtonFont = MainButtonFont = SmallButtonFont = WildcardFont = nullptr;
  FontMap.clear();
  madeFrom.clear();
}
