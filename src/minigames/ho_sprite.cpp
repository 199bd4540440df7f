/*
 * Builds scene items, leaving depth and collectable at their default 0, and compares two items by
 * depth.
 */
#include "minigames/ho_sprite.h"

std::shared_ptr<THOSprite> THOSprite::CreateHO(const ImagePtr& image, float x, float y, const std::string& blend) {
  auto item = std::make_shared<THOSprite>();
  item->Init(image, x, y, 0);
  item->blend = blend;
  return item;
}

int CompareHOSpriteZ(const THOSprite& a, const THOSprite& b) {
  if (a.z == b.z) return 1;
  return a.z < b.z ? -1 : 1;
}
