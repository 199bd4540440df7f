#pragma once
// The look the map's and the store's dialogs share (round select, open level, buy): the border, no
// highlight, a shadowed caption, and a slide up from the bottom with the screen dimmed behind.
#include "platform/colour.h"

class TDialog;

void StyleSlideUpDialog(TDialog& dialog, const TColor& captionColour, int captionOffsetY);
// Starts it, sliding in and out over `ms`.
void StartSlideUpDialog(TDialog& dialog, int ms);
// The menu at (MenuOX, MenuOY), or with both 0 centred with its bottom on the dialog's border.
void PlaceSlideUpMenu(TDialog& dialog);
