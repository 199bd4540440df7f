#pragma once
// The store's catalogue in file order.
#include <memory>
#include <string>

#include "frontend/shop_item.h"
#include "platform/tlist.h"

class TShopItems : public TList<TShopItem> {
 public:
  // A new item at (x, y) with its tool tip; flag is not used.
  ShopItemPtr AddNew(float x, float y, const ImagePtr& image, int cost, const std::string& name,
                     const std::string& desc, const std::string& toolTipDescKey, int bought, int uses, int amount,
                     const std::string& codeName, int flag);
  void Manage();
  // Every item with its shadow, then every tool tip above them all.
  void Draw();
  void Kill();
};
