#pragma once
// Two buttons of a dialog's menu side by side (OK and CANCEL, Yes and No).
#include <string>

class TMenu;

// Puts `second` right of `first` with `gap` between, on first's line. The menu is one row
// then, as tall as the taller of the two.
void PutBeside(TMenu& menu, const std::string& first, const std::string& second, int gap);
