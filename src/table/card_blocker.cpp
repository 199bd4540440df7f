#include "table/card_blocker.h"

std::shared_ptr<TCardBlocker> TCardBlocker::CreateSpecial(const ImagePtr& image, float x, float y, int kind,
                                                          float rotation) {
  auto blocker = std::make_shared<TCardBlocker>();
  blocker->Init(image, x, y, 0);
  blocker->playBlockerSound = 1;
  blocker->y = blocker->oy = -static_cast<float>(blocker->h);
  blocker->ex = x;
  blocker->ey = y;
  blocker->newRotation = rotation;
  blocker->kind = kind;
  blocker->state = ADD;
  blocker->go = 0;
  blocker->playerRemoved = 0;
  blocker->moving = 1;
  return blocker;
}
