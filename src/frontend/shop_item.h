#pragma once
// One item of the store's catalogue: its picture on a page, its price and tool tip, dimmed while
// it is unaffordable or owned, marked sold out once owned, and the buy dialog on a click.
#include <memory>
#include <string>

#include "platform/sprite.h"
#include "platform/tool_tip.h"

class TShopItem : public TSprite, public std::enable_shared_from_this<TShopItem> {
 public:
  static std::shared_ptr<TShopItem> CreateSpecial(const ImagePtr& image, float x, float y);
  void Manage();
  void Draw() override;

  // Owned or beyond the player's cash: the item is drawn darkened.
  bool Dimmed() const;

  ToolTipPtr buttonToolTip;
  int cost = 0;
  std::string desc;
  int bought = 0;
  std::string codeName;  // "1" to "25" or "WILDCARD", upper-cased
  int chargeAmount = 0;  // the full charge; 0 for a passive ability
  int noOfUses = 0;
  float col = 0;
  float minCol = 150;
  int locked = 0;
  int amount = 0;
  int move = 0;  // 1 while sliding to another page
};
using ShopItemPtr = std::shared_ptr<TShopItem>;

// The store item (0 to 24) a code names ("1" to "25"); -1 for any other code.
int StoreItemOf(const std::string& codeName);
