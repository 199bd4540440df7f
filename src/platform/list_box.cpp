// List boxes.
#include "platform/list_box.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/draw_state_scope.h"
#include "platform/game.h"
#include "platform/image_font.h"
#include "platform/label.h"
#include "platform/strings.h"

void TListBox::Clear() {
  Names.clear();
  Selected = -1;
}

int TListBox::Select(const std::string& name) {
  // Cleared first, so an absent name also drops the previous selection. Among duplicates the first
  // one wins.
  Selected = -1;
  for (size_t i = 0; i < Names.size(); ++i)
    if (EqualsNoCase(Names[i], name)) {
      Selected = static_cast<int>(i);
      break;
    }
  return Selected;
}

std::string TListBox::SelectedName() const {
  // Selected is a public field and may lie outside the list, hence the check at both ends.
  return Selected >= 0 && Selected < static_cast<int>(Names.size()) ? Names[Selected] : "";
}

int TListBox::LineHeight() const {
  if (RowHeight > 0) return RowHeight;
  TImageFont* font = FontOrDefault(Font);
  return font ? font->Height() : 0;
}

float TListBox::BoxWidth() const {
  TImageFont* font = FontOrDefault(Font);
  int widest = 0;
  if (font)
    for (const std::string& name : Names) widest = std::max(widest, font->TextWidth(name));
  // An empty list still has the width of its two borders, 200 with the default BorderX.
  return static_cast<float>(widest + 2 * BorderX);
}

float TListBox::BoxHeight() const {
  return static_cast<float>(LineHeight() * static_cast<int>(Names.size()) + 2 * BorderY);
}

// A row reaches across the whole box, side borders included, but the top and bottom borders belong
// to no row. With Top 0, BorderY 20 and lines of 30, a point at y 85 gives 65 / 30, so row 2.
int TListBox::RowAt(float px, float py, float ox, float oy) const {
  float left = BoxLeft() + ox, firstRow = Top + oy + BorderY;
  int lineH = LineHeight();
  // Points above the first row must go here: the cast below truncates towards zero and would turn
  // a small negative quotient into row 0. A line height of 0 would divide by zero.
  if (lineH <= 0 || px < left || px >= left + BoxWidth() || py < firstRow) return -1;
  int row = static_cast<int>((py - firstRow) / lineH);
  return row < static_cast<int>(Names.size()) ? row : -1;
}

int TListBox::Manage(float ox, float oy) {
  // The press is read without clearing it, so other widgets can still see it in this tick.
  if (!Game.Mouse.GetMh(0)) return 0;
  int row = RowAt(Game.Mouse.GetX(), Game.Mouse.GetY(), ox, oy);
  if (row < 0 || row == Selected) return 0;
  Selected = row;
  return 1;
}

void TListBox::Draw(float ox, float oy, float alpha) {
  DrawStateScope keep;
  SetBlend(BLEND_ALPHA);
  SetRotation(0);
  SetScale(1, 1);
  float left = BoxLeft() + ox, top = Top + oy;
  int lineH = LineHeight();
  if (BoxColour.alpha > 0) {
    SetColor(BoxColour.r, BoxColour.g, BoxColour.b);
    SetAlpha(BoxColour.alpha * alpha);
    DrawRect(left, top, BoxWidth(), BoxHeight());
  }
  // Drawn after the box and before the names, so the highlight tints the box and the text stays on
  // top.
  if (Selected >= 0 && Selected < static_cast<int>(Names.size())) {
    SetColor(HighlightColour.r, HighlightColour.g, HighlightColour.b);
    SetAlpha(HighlightColour.alpha * alpha);
    DrawRect(left, top + BorderY + static_cast<float>(lineH * Selected), BoxWidth(), static_cast<float>(lineH));
  }
  SetImageFont(FontOrDefault(Font));
  SetColor(TextColour.r, TextColour.g, TextColour.b);
  SetAlpha(TextColour.alpha * alpha);
  for (size_t i = 0; i < Names.size(); ++i)
    DrawTextAligned(Names[i], CentreX + ox, top + BorderY + static_cast<float>(lineH * static_cast<int>(i)), 1, 1);
}
