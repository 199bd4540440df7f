// The shake of a card the player may not play: five swings, then back to rest.
#include "platform/game.h"
#include "table/card.h"

void TCard::ShakeCardMovement() {
  const float step = shakeSpeed * cardScale;
  const float swing = oShakeTimer * cardScale;
  // Odd phases swing one way, even phases the other; the last phase only waits.
  if (shake >= 1 && shake <= 5) Rotation += (shake % 2 == 1 ? -step : step) * Delta;
  if (shakeTimer > 0) shakeTimer -= Delta;
  if (shakeTimer > 0) return;
  switch (shake) {
    case 1:
    case 2:
    case 3:
      shakeTimer = 2 * swing;
      ++shake;
      break;
    case 4:
      shakeTimer = swing;
      shake = 5;
      break;
    case 5:
      shakeTimer = oShakeTimer;
      shake = 6;
      break;
    default:
      x = ox;
      y = oy;
      Rotation = startRotation;
      shake = 0;
      break;
  }
}
