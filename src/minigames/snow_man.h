#pragma once
// The snowman of the photo: a random target dressed by passes of dice throws, and the part
// pictures both snowmen of the game are drawn from.
#include <memory>

#include "minigames/snowman_item_type.h"
#include "platform/game_image.h"

// A place on the snowman from its mid-body point at scale 1 (both scale with the drawing).
struct TSnowmanOffset {
  float dx = 0, dy = 0;
};

class TSnowMan {
 public:
  // The part pictures loaded and every flag clear: a bare snowman, not yet dressed.
  TSnowMan();
  virtual ~TSnowMan() = default;
  // A new random target.
  static std::shared_ptr<TSnowMan> Create();

  // Whole passes of seven throws until at least four accessories are chosen; eyes always.
  void DressAtRandom();
  // 0 to 100, both ends included: a throw below 50 succeeds, 50 times in 101.
  virtual int ThrowDice();
  // The photo, and the target on it at half size.
  virtual int Draw();

  // The flag of an accessory by item code; 0 for the body and unknown codes.
  int Has(int item) const;
  // The picture of a part by item code; null for unknown codes.
  ImagePtr ImageOf(int item) const;
  // The part's picture at its offset from the mid-body point (px, py), at that scale.
  void DrawPart(int item, float px, float py, float scale) const;

  ImagePtr photoGI, lowerBodyGI, midBodyGI, armsGI, buttonsGI, scarfGI, vestGI, headGI, mouthGI, noseGI, eyesGI,
      beanieGI, capGI, tophatGI;
  int hasShoes = 0;
  int hasArms = 0, hasButtons = 0, hasScarf = 0, hasVest = 0, hasMouth = 0, hasNose = 0;
  int hasHat = 0, hasBeanie = 0, hasCap = 0, hasTophat = 0;
  int hasEyes = 0;

 private:
  int Accessories() const;
};
using SnowManPtr = std::shared_ptr<TSnowMan>;
