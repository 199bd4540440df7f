/*
 * Reads the credits file into a flat list of display lines and scrolls them up the screen in a
 * loop. The style of a line travels inside its text as leading asterisks, which ReadCreditLines
 * writes and StyleOf takes off again at each draw. Load must run before the first Draw, because it
 * fills the list and sets maxindex to match. Logic then moves scrollY, from which Draw works out
 * the place of each line.
 */
#include "frontend/credits_screen.h"

#include "core/fonts.h"
#include "frontend/title_screen.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/game.h"
#include "platform/screen_fade.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace {

struct LineStyle {
  TImageFont* font;
  int r, g, b;
  std::string text;
};

// "**" anywhere makes a main title, a single "*" a title; the marker and what precedes it
// are not drawn.
LineStyle StyleOf(const std::string& line) {
  // The double marker is looked for first, since a search for one asterisk would find it too:
  // "**Art" gives the main title "Art", "*Music" the title "Music".
  if (const size_t at = line.find("**"); at != std::string::npos)
    return {XXLargeButtonFont.get(), 255, 255, 255, line.substr(at + 2)};
  if (const size_t at = line.find('*'); at != std::string::npos)
    return {XLargeButtonFont.get(), 255, 255, 0, line.substr(at + 1)};
  return {MainButtonFont.get(), 230, 230, 230, line};
}

}  // namespace

std::vector<std::string> ReadCreditLines(const std::string& path) {
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load file: " + path);
  const TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "credits") throw RunTimeError("Not a credits file!");
  std::vector<std::string> lines;
  for (const TxmlNode& credit : root.getChildren()) {
    if (credit.getName() != "credit") continue;
    if (const std::string title = credit.getAttribute("title"); !title.empty()) lines.push_back("*" + title);
    if (const std::string main = credit.getAttribute("maintitle"); !main.empty()) lines.push_back("**" + main);
    // Pushed even when empty, so a credit without text leaves a blank line of one pitch.
    lines.push_back(credit.getContent());
  }
  return lines;
}

int TCreditsScreen::LoadCreditText() {
  credits = ReadCreditLines(Game.DataPrefix + "data/text/credits_text.xml");
  // Draw indexes credits up to maxindex, so the two must change together.
  maxindex = static_cast<int>(credits.size());
  return 0;
}

void TCreditsScreen::Load() {
  name = "credits";
  LoadCreditText();
  scrollY = kRestartY;
  Game.FlushInput();
}

void TCreditsScreen::Start() {
  TScreen::Start();
  FadeIn();
  Game.FixedRateLogic.Init();
  // Esc comes to this screen, which hands back instead of quitting.
  Game.IgnoreEscapeKey = 1;
}

void TCreditsScreen::Kill() { TScreen::Kill(); }

void TCreditsScreen::Logic() {
  TScreen::Logic();
  // The single | evaluates all three calls; with || a first hit would leave the other inputs
  // unasked in this tick.
  const bool leave = Game.ConsumeKeyHit(VK_ESCAPE) | Game.Mouse.MouseHit(1) | Game.ConsumeKeyHit(VK_SPACE);
  // A fade already running blocks a second request to leave.
  if (leave && !Game.GameFade.Active) FadeOutTo(Destination ? *Destination : TitleScreen, false);
  scrollY -= kScrollSpeed * Delta;
  // Starts over once the whole list has passed the top: with 100 lines that is below y -3800.
  if (scrollY < -kLinePitch * maxindex) scrollY = kRestartY;
}

void TCreditsScreen::Draw() {
  Cls();
  SetBlend(BLEND_ALPHA);
  SetAlpha(1);
  SetColor(0, 0, 0);
  int w = 0, h = 0;
  Game.GetResolution(w, h);
  DrawRect(static_cast<float>(-WideScreenOffSetX), 0, static_cast<float>(w), static_cast<float>(h));
  for (int i = 0; i < maxindex; ++i) {
    const float y = scrollY + kLinePitch * i;
    // Only the lines on the screen cost a draw.
    if (y < -2 * kLinePitch || y > kRestartY + kLinePitch) continue;
    const LineStyle style = StyleOf(credits[static_cast<size_t>(i)]);
    SetImageFont(style.font);
    SetColor(style.r, style.g, style.b);
    DrawTextAligned(style.text, 512, y, 1, 0);
  }
  SetColor(255, 255, 255);
  SetAlpha(1);
}
