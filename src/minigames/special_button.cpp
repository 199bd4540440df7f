/*
 * Fills a meter tick by tick and draws it as a growing slice of the full picture over the empty
 * one. Update sets meter and clickable, and Draw reads both for the slice's width and the text's
 * colour. Covers only tests the rectangle and leaves clickable to the caller.
 */
#include "minigames/special_button.h"

#include "core/fonts.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_font.h"
#include "platform/maths.h"

void TSpecialButton::Update() {
  const float full = static_cast<float>(fullImage->w);
  // Tested before filling, so a meter that passes the full width is clamped and becomes clickable
  // one tick later.
  if (meter >= full) {
    clickable = 1;
    meter = full;
  } else {
    clickable = 0;
    meter += meterSpeed * Delta;
  }
}

void TSpecialButton::Draw() const {
  DrawImageWide(*emptyImage, x, y + static_cast<float>(emptyImage->h) / 2);
  DrawImagePart(*fullImage, x - static_cast<float>(fullImage->w) / 2, y, 0, 0, meter, static_cast<float>(fullImage->h));
  if (clickable)
    SetColor(255, 255, 255);
  else
    SetColor(70, 70, 70);
  SetImageFont(MainButtonFont.get());
  DrawTextAligned(text, x + static_cast<float>(ox), y + static_cast<float>(oy), 1, 1);
  SetColor(255, 255, 255);
}

bool TSpecialButton::Covers(float px, float py) const {
  const float w = static_cast<float>(emptyImage->w);
  // The pointer counts as a 2 by 2 rectangle, and x is the centre, hence the half width taken off.
  return RectsOverlap(px, py, 2, 2, x - w / 2, y, w, static_cast<float>(emptyImage->h)) != 0;
}
