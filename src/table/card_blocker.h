#pragma once
// The blocker sprite lying on a blocked card, owned by that card. The deal creates it with its
// kind and target; its entry, resting and removal effects are driven through Update.
#include <memory>

#include "platform/sprite.h"

class TCardBlocker : public TSprite {
 public:
  // Kinds of the five blockers.
  static constexpr int BLOCKER1 = 4, BLOCKER2 = 1, BLOCKER3 = 3, BLOCKER4 = 2, BLOCKER5 = 5;
  // Entry effects.
  static constexpr int DROP = 1, ROTATE = 2, SCALE = 4, FADEIN = 5, SCALEDOWN = 6;
  // States.
  static constexpr int ADD = 1, REMOVE = 2, ONCARD = 3;

  // A sprite of that kind heading for (x, y) on the card from above the screen, turned to the
  // card's rotation when it rests.
  static std::shared_ptr<TCardBlocker> CreateSpecial(const ImagePtr& image, float x, float y, int kind, float rotation);
  virtual ~TCardBlocker() = default;
  // One tick: the entry effects once the table's intro lets them start, then resting, or the
  // fade of a removal ending parked below the screen.
  virtual void Update();

  int kind = 0;
  int state = 0;
  int addEffect1 = 0, addEffect2 = 0, addEffect3 = 0;
  int go = 0;
  int moving = 0;
  int playerRemoved = 0;
  int playBlockerSound = 0;

 private:
  void UpdateEntry();
  void LandingBurst();
  // The sparkle ring and the item's piece when the player's item takes it off.
  void RemovalBurst();
};
using BlockerPtr = std::shared_ptr<TCardBlocker>;
