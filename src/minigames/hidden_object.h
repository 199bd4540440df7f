#pragma once
// The scene of a hidden-object level: its stage text and every item, in drawing order.
#include <string>

#include "minigames/ho_sprite.h"
#include "platform/tlist.h"

class THiddenObject {
 public:
  // Ascending depth; equal depths in the reverse of their file order.
  void zSort();
  // The collectable items still in the scene.
  int CollectableCount() const;

  std::string content;  // the stage text, "@1" not yet replaced
  TList<THOSprite> itemList;
};
