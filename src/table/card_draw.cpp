// Drawing a card: glow, then the side its ScaleX shows, with its overlays.
#include "platform/draw.h"
#include "table/card.h"
#include "table/game_screen.h"

namespace {
constexpr int kHardMode = 3;
}

void TCard::DrawGlow(float factor) const {
  // A glow that has faded out adds nothing: every card the pointer left keeps its fading
  // mode, and two additive draws of nothing per card cost a frame dearly.
  if (!glowImage || Glow <= 0) return;
  SetBlend(BLEND_LIGHT);
  SetColor(static_cast<int>(Glow * factor * gr), static_cast<int>(Glow * factor * gg),
           static_cast<int>(Glow * factor * gb));
  DrawImage(*glowImage, x, y, 0);
  SetBlend(BLEND_ALPHA);
  SetColor(255, 255, 255);
}

void TCard::DrawChefHatGlow() {
  if (chefHat == 0 || !specialImage || GameScreen.Player.SaveData.gameMode == kHardMode) return;
  SetColor(255, 255, 255);
  SetRotation(Rotation);
  SetScale(ScaleX, ScaleY);
  SetAlpha(Alpha);
  DrawImage(*specialImage, x, y, 0);
}

void TCard::Draw() {
  SetRotation(Rotation);
  SetScale(ScaleX, ScaleY);
  SetAlpha(Alpha);
  if (GlowMode > 0) DrawGlow(255);
  if (ScaleX <= 0) {
    SetScale(-ScaleX, ScaleY);
    if (cardBackImage) DrawImage(*cardBackImage, x, y, 0);
    if (storeAddedCard1 != 0 && storeAddedGI1) DrawImage(*storeAddedGI1, x, y, 0);
    if (storeAddedCard2 != 0 && storeAddedGI2) DrawImage(*storeAddedGI2, x, y, 0);
    // The power-up's preview of the face, mirrored as the back is.
    if (image && (magicShowFaceUp != 0 || (magicAlpha > 0 && moving == 0))) {
      SetAlpha(magicAlpha);
      SetScale(-1, 1);
      DrawImage(*image, x, y, pos);
      SetScale(1, 1);
      SetAlpha(1);
    }
    DrawChefHatGlow();
  } else {
    if (canClickOn == 0 && moving == 0 && !Covered() && HolderName() == "GameCardPile")
      SetColor(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
    else
      SetColor(255, 255, 255);
    if (specialCard != 0 || chefHat != 0) {
      if (chefHat != 0 && image) DrawImage(*image, x, y, pos);
      if (specialImage) DrawImage(*specialImage, x, y, 0);
      DrawChefHatGlow();
    } else if (image) {
      DrawImage(*image, x, y, pos);
    }
  }
  // The blocker sprite shows a covered card's cover; here only its alpha applies.
  if (Covered()) SetAlpha(coverAlpha);
  if (GlowMode > 0) DrawGlow(40);
  SetAlpha(1);
  SetColor(255, 255, 255);
  SetRotation(0);
  SetScale(1, 1);
}
