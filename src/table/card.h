#pragma once
// One card on the table: a playing card, a layout slot's unblocker card or a special card
// (wild, pick, money, mini-game). A sprite with a face strip and a back, a collision outline,
// flip, shake and face-preview animations, blocker and chef-hat overlays, and the per-tick
// rule that decides whether a table card lies face up and may be clicked. The pile whose list
// holds a card owns it; the card only knows its piles.
//
// From the sprite it uses x, y (the centre), ox, oy (where the current move started), ex, ey
// (where it ends), Rotation, ScaleX (its sign chooses the side drawn), ScaleY, Alpha, the
// glow, the face strip `image` with h and h2, the pulsing-scale counter and useGravity (the
// move falls under the sprite's own motion instead of a tween).
#include <memory>
#include <string>
#include <vector>

#include "platform/sprite.h"
#include "table/card_blocker.h"
#include "table/polygon.h"

class THolder;

class TCard : public TSprite {
 public:
  // A face-up card; pos and shuffleorder are `order`. Looks its overlays up in the image bank
  // (a missing one is fatal).
  static std::shared_ptr<TCard> CreateCard(const std::string& suit, int value, int order, const ImagePtr& face,
                                           const ImagePtr& back);

  std::string ToString() const;
  // The shuffle's sort key: 0 for the same card, 1 for equal keys, else the sign.
  int Compare(const TCard& other) const;
  void Draw() override;

  const std::string& GetSuit() const { return suit; }
  int GetValue() const { return value; }
  // Starts a shake unless one runs.
  void ShakeCard(float speed);
  void setGlowRGB(float red, float green, float blue);
  // The chef hat over the card, except in the hardest game mode.
  void DrawChefHatGlow();
  // The flip: forced face up for cards that must show their face, then one tick of a flip.
  void ShowFrontOfCard();
  // The position, and the outline's at the truncated position.
  void SetPos(float px, float py);
  // 1 while any blocker lies on the card.
  int Covered() const;
  void ShakeCardMovement();
  void ManageBlockers();
  // One tick; check re-runs the overlap test.
  void Manage(int check);
  // The overlap decision by pixel masks of "emptycard", counting moving neighbours too.
  void Overlap1();
  // Decides face state and clickability from the higher cards of the pile touching this one.
  void Overlap(int force);

  std::shared_ptr<THolder> Holder() const { return currentHolder.lock(); }
  // The name of the pile holding the card, empty when none does.
  std::string HolderName() const;

  // What every card's tick reads comes first, right after the sprite's motion fields, in
  // about the order the tick reads it.
  int moving = 0;
  int showFace = 0;
  int specialCard = 0;
  int flipCard = 0;
  float timer = 0;  // flip progress
  float moveDelay = 0;
  float moveTimer = 0;
  int canClickOn = 0;
  float r = 0, g = 0, b = 0;  // tint of a table card that cannot be clicked
  int magicShowFaceUp = 0;
  float magicAlpha = 0;
  int magicFade = 0;
  int shake = 0;  // phase 1..6
  int deleteWhenOffScreen = 0;
  BlockerPtr blocker;
  int chefHat = 0;
  int isFaceDown = 0;
  int blocker1 = 0, blocker2 = 0, blocker3 = 0, blocker4 = 0, blocker5 = 0;
  int moveBackToOrigin = 0;
  PolygonPtr poly;

  // Then what the tick of a card in flight reads besides.
  int tweenType = 0;  // 2 smooth, 3 smooth-out, 4 smooth-in, else smooth
  int movex = 1;      // the overlap must be decided again
  int fadeOut = 0;
  float oldr = 0, newr = 0;  // rotation at the start and end of the move
  std::weak_ptr<THolder> currentHolder;
  std::weak_ptr<THolder> oldHolder;  // where undo returns it

  std::string suit;
  int value = 0;
  int shuffleorder = 0;
  int pos = 0;  // frame of the face strip
  int disableUndo = 0;
  ImagePtr glowImage;
  float gr = 0, gg = 0, gb = 0;
  float startRotation = 0;  // a shake ends on it
  float coverAlpha = 1.0f;
  int coverFrame = 0;
  ImagePtr coverImage;
  // A delayed cover, not used by anything yet.
  float coverDelay = 0;
  int coverMaxDelay = 4;
  int break_ = 0;
  int unblocker1 = 0, unblocker2 = 0, unblocker3 = 0, unblocker4 = 0, unblocker5 = 0;
  ImagePtr chefImage;
  ImagePtr unblocker1Image, unblocker2Image, unblocker3Image, unblocker4Image, unblocker5Image;
  ImagePtr blocker1Image, blocker2Image, blocker3Image, blocker4Image, blocker5Image;
  ImagePtr specialImage;  // drawn on the face: the hat, an unblocker or a special card's picture
  float cardScale = 1.0f;
  float flipSpeed = 0;
  int z = 0;
  float firstRotation = 0;
  ImagePtr cardBackImage;
  float firstPosX = 0, firstPosY = 0;
  int lastCard = 0;  // no other card of the pile touches it
  int fromWildCard = 0;
  int scoredPoints = 0;  // what its play added to the round score; an undo takes it back
  int itemCard = 0;      // 1 fall off the bottom after landing, 2 rise off the top, 100 leaving
  float shakeTimer = 0;
  float oShakeTimer = 12;
  float shakeSpeed = 0.7f;
  int remove = 0;
  float moveDelayTimer = 1.0f;
  float moveDelayAmount = 1.0f;
  int addBonus = 0;
  // The sprites of the card's further blockers, hidden under `blocker`; the last one shows
  // next, once `blocker` has been taken off.
  std::vector<BlockerPtr> blockersBelow;
  int scatter = 0;
  int storeAddedCard1 = 0;
  ImagePtr storeAddedGI1;
  int storeAddedCard2 = 0;
  ImagePtr storeAddedGI2;
  int showpick = 0;  // 1 announce on landing, 2 announced

 private:
  void ManageTint();
  void ManageScaleCounter();
  void ManagePreview();
  void ManageOffScreen();
  void TurnIntoWildCardToken();
  // Sets face state and clickability from a finished overlap test.
  void Decide(int covered);
  void DrawGlow(float factor) const;
};
using CardPtr = std::shared_ptr<TCard>;
