#pragma once
// The look the map's two marker dialogs share (round select and open level): the border, no
// highlight, a shadowed caption, and a slide up from the bottom with the map dimmed behind.
#include "platform/colour.h"

class TDialog;

void StyleMapDialog(TDialog& dialog, const TColor& captionColour, int captionOffsetY);
// Starts it, sliding in and out over `ms`.
void StartMapDialog(TDialog& dialog, int ms);
