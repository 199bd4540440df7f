#pragma once
// Button placement the game does on the framework's menus after building them.
#include <string>

class TMenu;

// The menu's x, y and height become those of the box around its buttons as they stand now.
// Buttons the game moves after adding them would otherwise leave the column's old height
// behind, and a dialog placing the menu by its height would push it out of place.
void FitMenuToButtons(TMenu& menu);
// Puts `second` right of `first` with `gap` between, on first's line, and fits the menu to
// the row.
void PutBeside(TMenu& menu, const std::string& first, const std::string& second, int gap);
