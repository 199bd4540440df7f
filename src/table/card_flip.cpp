// Which side of a card shows, and whether it may be clicked.
#include "platform/collision.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/maths.h"
#include "table/card.h"
#include "table/game_screen.h"
#include "table/holder.h"

namespace {
constexpr float kFlipBulge = 1.17f;

// The image's first frame where the card lies, turned and scaled as the card is.
MaskPlacement PlaceMask(const TGameImage& image, const TCard& card) {
  const TGameImage& owner = image.FrameOwner(0);
  const ImageRect rect = image.FrameRect(0);
  MaskPlacement m;
  if (owner.image) owner.image->MaskInto(m);
  m.srcX = rect.x;
  m.srcY = rect.y;
  m.w = rect.w;
  m.h = rect.h;
  m.handleX = owner.handleX;
  m.handleY = owner.handleY;
  m.x = static_cast<float>(static_cast<int>(card.x));
  m.y = static_cast<float>(static_cast<int>(card.y));
  m.rotation = card.Rotation;
  m.scaleX = card.ScaleX;
  m.scaleY = card.ScaleY;
  return m;
}
}  // namespace

void TCard::ShowFrontOfCard() {
  // Cards that must show their face always end face up, and no overlap turns them down.
  if ((showFace != 0 || (specialCard != 0 && chefHat == 0)) && !moving) flipCard = isFaceDown != 0 ? 1 : 0;
  if (flipCard == 0) {
    timer = 0;
    return;
  }
  timer += flipSpeed * Delta;
  ScaleX = isFaceDown == 0 ? SmoothLerp(1, -1, timer) : SmoothLerp(-1, 1, timer);
  ScaleY = timer < 0.5f ? SmoothLerp(1, kFlipBulge, timer * 2) : SmoothLerp(kFlipBulge, 1, (timer - 0.5f) * 2);
  if (timer < 1) return;
  isFaceDown = isFaceDown != 0 ? 0 : 1;
  ScaleX = isFaceDown != 0 ? -1.0f : 1.0f;
  ScaleY = 1;
  timer = 0;
  flipCard = 0;
  if (isFaceDown == 0) {
    movex = 1;
    Overlap(0);
  }
}

void TCard::Decide(int covered) {
  // A flip under way finishes first; a flip that ends face up decides again.
  if (timer != 0) return;
  if (covered == 0) {
    canClickOn = 1;
    if (isFaceDown != 0) flipCard = 1;
  } else {
    canClickOn = 0;
    if (isFaceDown == 0) flipCard = 1;
  }
}

void TCard::Overlap(int force) {
  if (moving != 0 || GameScreen.scattering > 0) return;
  if (force != 0) movex = 1;
  if (movex == 0) return;
  movex = 0;
  lastCard = 1;
  int covered = 0;
  if (auto holder = Holder()) {
    for (const CardPtr& other : holder->cards) {
      if (other.get() == this || other->moving != 0 || !poly || !other->poly) continue;
      if (!poly->Collide(*other->poly)) continue;
      lastCard = 0;
      if (z < other->z) covered = 1;
    }
  }
  Decide(covered);
}

void TCard::Overlap1() {
  if (moving != 0 || GameScreen.scattering > 0) return;
  const ImagePtr mask = ImageBank.Find("emptycard", 0);
  lastCard = 1;
  int covered = 0;
  if (auto holder = Holder()) {
    const MaskPlacement mine = PlaceMask(*mask, *this);
    for (const CardPtr& other : holder->cards) {
      if (other.get() == this || !MasksCollide(mine, PlaceMask(*mask, *other))) continue;
      lastCard = 0;
      if (z < other->z) covered = 1;
    }
  }
  Decide(covered);
}
