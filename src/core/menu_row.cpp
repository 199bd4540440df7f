#include "core/menu_row.h"

#include <algorithm>

#include "platform/menu.h"

void PutBeside(TMenu& menu, const std::string& first, const std::string& second, int gap) {
  ButtonPtr a = menu.FindButton(first), b = menu.FindButton(second);
  if (!a || !b) return;
  b->MoveTo(a->x + static_cast<float>(a->width + gap), a->y);
  // The stacked column's height went with the column: counting it would lift the row into
  // the dialog's text when the menu is placed.
  menu.height = static_cast<float>(std::max(a->height, b->height));
}
