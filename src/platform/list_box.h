#pragma once
// A list of names centred on a point, one per line, with a box behind and a highlight under
// the selected name; a click on a name selects it.
#include <memory>
#include <string>
#include <vector>

#include "platform/colour.h"

class TImageFont;

class TListBox {
 public:
  void Add(const std::string& name) { Names.push_back(name); }
  void Clear();
  // Selects the name (any case); -1 when absent.
  int Select(const std::string& name);
  std::string SelectedName() const;
  // One tick at offset (ox, oy); 1 when a click changed the selection.
  int Manage(float ox = 0, float oy = 0);
  void Draw(float ox = 0, float oy = 0, float alpha = 1);

  int LineHeight() const;  // RowHeight, or the font's line height when 0
  float BoxWidth() const;  // the widest name + both horizontal borders
  float BoxHeight() const;
  float BoxLeft() const { return CentreX - BoxWidth() / 2; }
  // The row under the point, -1 when none.
  int RowAt(float px, float py, float ox, float oy) const;

  std::vector<std::string> Names;
  int Selected = -1;
  float CentreX = 512, Top = 0;
  int BorderX = 100, BorderY = 20;
  int RowHeight = 0;
  TImageFont* Font = nullptr;
  TColor TextColour;
  TColor BoxColour{255, 255, 255, 0};
  TColor HighlightColour{200, 200, 200, 0.25f};
};
using ListBoxPtr = std::shared_ptr<TListBox>;
