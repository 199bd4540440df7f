/*
 * Measures a menu from where its buttons now stand, and puts two buttons on one line, refitting
 * the menu after the move.
 */
#include "core/menu_layout.h"

#include <algorithm>
#include <limits>

#include "platform/menu.h"

void FitMenuToButtons(TMenu& menu) {
  if (menu.Buttons.empty()) return;
  // lowest() is needed because min() is a positive number for float and would win over a button
  // ending above y 0.
  float bottom = std::numeric_limits<float>::lowest();
  for (const ButtonPtr& b : menu.Buttons) bottom = std::max(bottom, b->y + static_cast<float>(b->height));
  menu.x = menu.Left();
  menu.y = menu.Top();
  menu.height = bottom - menu.y;
}

void PutBeside(TMenu& menu, const std::string& first, const std::string& second, int gap) {
  ButtonPtr a = menu.FindButton(first), b = menu.FindButton(second);
  if (!a || !b) return;
  b->MoveTo(a->x + static_cast<float>(a->width + gap), a->y);
  FitMenuToButtons(menu);
}
