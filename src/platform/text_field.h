#pragma once
// A one-line text entry: the typed characters of each tick pass a filter and the limits, and
// Backspace takes the last character back. The text is kept as UTF-8.
#include <functional>
#include <optional>
#include <string>

#include "platform/colour.h"

class TImageFont;
class TKeyboard;

class TTextField {
 public:
  // Reads this tick's typed characters and Backspace; 1 when the text changed.
  int Manage(TKeyboard& keys);
  // Appends one character when the filter and the limits allow it; 1 when appended.
  int Type(int c);
  void Backspace();
  int Length() const;  // in characters
  int CaretVisible() const;
  // The text left-aligned at (x, y) and, while it blinks on, the caret after it.
  void Draw(float x, float y, float alpha);

  std::string Text;
  int MaxLength = 10;     // characters; 0 = no limit
  int MaxPixelWidth = 0;  // in Font; 0 = no limit
  // Which characters may be appended to the text; empty accepts printable Latin-1.
  std::function<int(int c, const std::string& text)> Filter;
  TImageFont* Font = nullptr;
  TColor Colour;
  std::optional<TShadow> Shadow;
  float CaretClock = 0;  // ticks
};
