/*
 * Throws a card off the table towards a point below the screen, to the left or right at random.
 * KnockCardOff sets up the spinning fall, hands the card from the table pile to the moving pile
 * and adds its share to the bar.
 */
#include "core/program_globals.h"
#include "platform/random.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {
constexpr float kFlySide = 200, kFlyBelow = 100;
constexpr float kLeavingSpeed = 0.009f;
}  // namespace

void TGameScreen::KnockCardOff(const CardPtr& card, float gravity) {
  TCard& c = *card;
  c.moving = 1;
  c.ox = c.x;
  c.oy = c.y;
  c.ex = c.x + (RandomInt(0, 1) == 0 ? -kFlySide : kFlySide);
  c.ey = static_cast<float>(ScreenHeight) + kFlyBelow;
  c.oldr = c.Rotation;
  c.newr = 360;
  c.useGravity = 1;
  c.ygravity = gravity;
  c.dy = RandomFloat(-3, -2);
  c.dx = RandomFloat(-3, 3);
  c.RotationLoop = 1;
  c.RotationSpeed = RandomFloat(-2, 2);
  c.deleteWhenOffScreen = 1;
  level->gameCardPile->PullACard(card);
  level->movingPile->PutCard(card);
  level->movingPile->moveSpeed = kLeavingSpeed;
  barMovement += barAmount;
  // Paid at the present worth, which is not raised as PlayCard does.
  if (miniGameMode == 0) Player.roundScore += cardPoints;
}
