/*
 * Sorts a scene's items by depth and counts those marked collectable.
 */
#include "minigames/hidden_object.h"

void THiddenObject::zSort() { itemList.Sort(true, CompareHOSpriteZ); }

int THiddenObject::CollectableCount() const {
  int count = 0;
  for (const HOSpritePtr& item : itemList)
    if (item->collectable != 0) ++count;
  return count;
}
