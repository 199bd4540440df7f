#pragma once
// Moves a layout so that its card pictures are centred on the table area.
#include "layout.h"

void CentreOnTable(Layout& layout);
