/*
 * Writes the looks straight into the caller's dialog without starting it; a separate call sets the
 * transitions and the slide before Start runs.
 */
#include "frontend/map_dialog_style.h"

#include "platform/dialog.h"

namespace {
constexpr int kBorder = 39;
constexpr float kDim = 0.5f;
}  // namespace

void StyleMapDialog(TDialog& dialog, const TColor& captionColour, int captionOffsetY) {
  dialog.Border = kBorder;
  dialog.DrawHighlight = 0;
  dialog.SetupCaption(nullptr, captionColour, TShadow(1, 1, 0.6f));
  dialog.CaptionOffsetY = captionOffsetY;
}

void StartMapDialog(TDialog& dialog, int ms) {
  dialog.SetTransitions(ms, ms, kDim, 1, 0, 0);
  dialog.Slide = SLIDE_BOTTOM;
  dialog.Start();
}
