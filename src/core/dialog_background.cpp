/*
 * Loads a dialog picture and names it by its relative path.
 */
#include "core/dialog_background.h"

#include "platform/game.h"

ImagePtr LoadDialogBackground(const std::string& relative) {
  return TGameImage::CreateFromImage(LoadImageOrExit(Game.ImagePath + relative, -1), relative, 0);
}
