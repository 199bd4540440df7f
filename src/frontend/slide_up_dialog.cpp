/*
 * Gives several dialogs one look and one motion. StyleSlideUpDialog sets the border that
 * PlaceSlideUpMenu measures from, so it has to run before it.
 */
#include "frontend/slide_up_dialog.h"

#include "platform/dialog.h"
#include "platform/menu.h"

namespace {
constexpr int kBorder = 39;
constexpr float kDim = 0.5f;
}  // namespace

void StyleSlideUpDialog(TDialog& dialog, const TColor& captionColour, int captionOffsetY) {
  dialog.Border = kBorder;
  dialog.DrawHighlight = 0;
  dialog.SetupCaption(nullptr, captionColour, TShadow(1, 1, 0.6f));
  dialog.CaptionOffsetY = captionOffsetY;
}

void PlaceSlideUpMenu(TDialog& dialog) {
  TMenu* menu = dialog.Menu.get();
  if (!menu) return;
  if (dialog.MenuOX == 0 && dialog.MenuOY == 0) {
    menu->SetX(static_cast<float>(dialog.MenuGetCentredX()));
    // With y 100, height 400 and the border of 39, a menu 60 high gets 461 - 60 = 401.
    menu->SetY(static_cast<float>(dialog.y + dialog.height - dialog.Border) - menu->height);
  } else {
    menu->SetX(static_cast<float>(dialog.MenuOX));
    menu->SetY(static_cast<float>(dialog.MenuOY));
  }
  menu->ManageNoSound(dialog.OffsetX, dialog.OffsetY);
}

void StartSlideUpDialog(TDialog& dialog, int ms) {
  dialog.SetTransitions(ms, ms, kDim, 1, 0, 0);
  dialog.Slide = SLIDE_BOTTOM;
  dialog.Start();
}
