#include "core/fonts.h"

#include <optional>
#include <thread>
#include <vector>

#include "core/game_text.h"
#include "platform/errors.h"
#include "platform/files.h"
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

struct PendingFont {
  std::shared_ptr<TImageFont>* global;
  std::string name;
  std::pair<std::string, int> source;  // the path as an error names it, and the size
  std::string resolvedPath;            // empty: the font already made from that source serves
  std::shared_ptr<TImageFont> font;
  bool loaded = true;
};

// A load begun and not yet finished: its fonts are rendered on `worker` and reach the globals
// only when it finishes, so nothing can draw with a font still being rendered.
struct PendingLoad {
  std::vector<PendingFont> fonts;
  TColor colour, mouseOverColour;
  std::jthread worker;
};
std::optional<PendingLoad> pending;

PendingFont Plan(std::shared_ptr<TImageFont>& global, const std::string& file, int size, const std::string& name) {
  PendingFont plan{&global, name, {Game.FontPath + file, size}, "", nullptr};
  const std::string key = UpperCase(name);
  auto known = FontMap.find(key);
  if (known != FontMap.end() && madeFrom[key] == plan.source) {
    plan.font = known->second;
  } else {
    // Paths are resolved here: the file look-ups share a cache with the main thread.
    plan.resolvedPath = ResolvePath(plan.source.first);
    plan.font = std::make_shared<TImageFont>();
  }
  return plan;
}

void RenderFonts(std::vector<PendingFont>& fonts) {
  for (PendingFont& f : fonts) {
    if (f.resolvedPath.empty()) continue;
    f.loaded = f.font->LoadResolved(f.resolvedPath, f.source.second, kBoldSmoothed);
    // The first failure ends the game; the fonts after it would go unused.
    if (!f.loaded) return;
  }
}
}  // namespace

void StartLoadingFonts() {
  FinishLoadingFonts();
  TTextMap table = LoadGameText("fontSize.xml");
  std::string file = table.Find("FILENAME");
  PendingLoad& load = pending.emplace();
  load.fonts.push_back(Plan(XXLargeButtonFont, file, StrToInt(table.Find("XXLargeButtonFont")), "XXLargeButtonFont"));
  load.fonts.push_back(Plan(XLargeButtonFont, file, StrToInt(table.Find("XLargeButtonFont")), "XLargeButtonFont"));
  load.fonts.push_back(Plan(MainButtonFont, file, StrToInt(table.Find("MainButtonFont")), "MainButtonFont"));
  load.fonts.push_back(Plan(SmallButtonFont, file, StrToInt(table.Find("SmallButtonFont")), "SmallButtonFont"));
  load.fonts.push_back(Plan(WildcardFont, "wild.ttf", StrToInt(table.Find("WILDFONT")), "WildcardFont"));
  load.colour = TColor(StrToInt(table.Find("red")), StrToInt(table.Find("green")), StrToInt(table.Find("blue")), 1.0f);
  load.mouseOverColour = TColor(StrToInt(table.Find("mouseOverRed")), StrToInt(table.Find("mouseOverGreen")),
                                StrToInt(table.Find("mouseOverBlue")), 1.0f);
  bool anyToRender = false;
  for (const PendingFont& f : load.fonts) anyToRender = anyToRender || !f.resolvedPath.empty();
  if (anyToRender) load.worker = std::jthread([&fonts = load.fonts] { RenderFonts(fonts); });
}

void FinishLoadingFonts() {
  if (!pending) return;
  if (pending->worker.joinable()) pending->worker.join();
  PendingLoad load = std::move(*pending);
  pending.reset();
  for (const PendingFont& f : load.fonts)
    if (!f.loaded) ccRunTimeError("Error loading font " + f.source.first, 1);
  for (PendingFont& f : load.fonts) {
    const std::string key = UpperCase(f.name);
    f.font->name = f.name;
    madeFrom[key] = f.source;
    *f.global = f.font;
    FontMap[key] = f.font;
  }
  FontColour = load.colour;
  FontMouseOverColour = load.mouseOverColour;
  // The framework's default font is the main button font: a reload (the text tables reload the
  // fonts) must hand it the new one, not leave it on the font just freed.
  if (GamePtr && Game.DefaultFont) Game.DefaultFont = MainButtonFont.get();
}

int LoadFonts() {
  StartLoadingFonts();
  FinishLoadingFonts();
  return 0;
}

std::shared_ptr<TImageFont> FindFont(const std::string& name) {
  auto found = FontMap.find(UpperCase(name));
  return found == FontMap.end() ? nullptr : found->second;
}

void ReleaseFonts() {
  // A load still rendering is waited for: its fonts hold FreeType sizes of the shared faces.
  pending.reset();
  XXLargeButtonFont = XLargeButtonFont = MainButtonFont = SmallButtonFont = WildcardFont = nullptr;
  FontMap.clear();
  madeFrom.clear();
}
