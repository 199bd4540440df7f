#pragma once
// A text label in an image font: one or more lines (split at line breaks, optionally wrapped
// to a width), aligned at X, with an optional black drop shadow.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/colour.h"

class TImageFont;

// The font a widget draws with when it was given none: the game's default font, else the
// font currently set for drawing.
TImageFont* FontOrDefault(TImageFont* font);

// One line in the current font: the shadow (black, at shadow alpha x alpha) first, then the
// text at colour alpha x alpha; both rounded to whole pixels and scaled by TextAlpha.
void DrawTextShadowed(const std::string& text, float x, float y, int alignment, const TColor& colour,
                      const std::optional<TShadow>& shadow, float alpha);

class TLabel {
 public:
  static std::shared_ptr<TLabel> Create(const std::string& text, float x, float y, int alignment = 0);
  // wrapWidth 0 = no wrapping; centreVertically centres the block of lines on Y.
  static std::shared_ptr<TLabel> CreateSpecial(const std::string& text, float x, float y, int alignment, int wrapWidth,
                                               int centreVertically);
  // Font none = the default font; shadow none = no shadow.
  void Init(TImageFont* font, const TColor& colour, std::optional<TShadow> shadow = std::nullopt);
  void RemoveShadow() { Shadow.reset(); }

  // Works the line breaks out now (Draw does it too whenever the text, font or width changed).
  void PreCalcWordWrap();
  // Each line at (X + dx, Y + dy + line x line gap), at colour alpha x alpha x TextAlpha.
  void Draw(float dx = 0, float dy = 0, float alpha = 1);
  void Kill();

  int EffectiveLineGap();  // LineGap, or the font's line height when LineGap is 0
  int Height();            // lines x line gap

  std::string Text;
  float X = 0, Y = 0;
  TColor Colour;
  TImageFont* Font = nullptr;
  int Alignment = 0;  // 0 left, 1 centre, 2 right
  int WrapWidth = 0;
  int CentreVertically = 0;
  std::optional<TShadow> Shadow;
  int LineGap = 0;
  int NumberOfLines = 0;
  int Width = 0;  // of the widest line
  std::vector<std::string> Lines;

  // Kept for the game's own bookkeeping.
  std::string id;
  std::string textStore;
  int displayInList = 0;

 private:
  void EnsureWrapped();
  std::string wrappedText_;
  TImageFont* wrappedFont_ = nullptr;
  int wrappedWidth_ = -1;
};
using LabelPtr = std::shared_ptr<TLabel>;
