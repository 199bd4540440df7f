/*
 * Builds the store's items with their tool tips and runs them as a list. AddNew fills in an item,
 * gives it a tip made by ItemToolTip and appends it; Manage and Draw then walk the list in that
 * order, and Kill empties it.
 */
#include "frontend/shop_items.h"

#include "core/fonts.h"
#include "core/format_money.h"
#include "core/game_text.h"
#include "platform/image_bank.h"
#include "platform/strings.h"

namespace {
constexpr int kTipWidth = 300;
constexpr float kTipDelayMs = 100;
constexpr float kTipGap = -170;
constexpr int kTipLineGap = 28;

ToolTipPtr ItemToolTip(const std::string& name, int cost, const std::string& toolTipDescKey) {
  const ImagePtr background = ImageBank.Find("tooltip");
  const TColor white(255, 255, 255, 1.0f);
  ToolTipPtr tip = TToolTip::Create(background, SmallButtonFont.get(), white, SmallButtonFont.get(), white, kTipWidth);
  tip->SetCollideCounterMax(kTipDelayMs);
  tip->Gap = kTipGap;
  tip->MaxFade = 0.9f;
  tip->MaxTextFade = 1;
  // Shifts the tip left by half its background's width, rounded down to a whole pixel.
  tip->OffsetX = -static_cast<float>(background->w / 2);
  tip->SetLineGap(kTipLineGap);
  tip->Text1Y = 2;
  tip->Text1X = 20;
  tip->AlwaysAbove = 1;
  tip->FadeOutSpeed = 0.02f;
  // The name, the cost line and the description become three lines of one text; name is already
  // translated, while the description arrives as a key.
  tip->SetText(name + "\r\n" + Text.Find("COST") + " " + FormatMoney(cost) + "\r\n" + Text.Find(toolTipDescKey));
  return tip;
}
}  // namespace

ShopItemPtr TShopItems::AddNew(float x, float y, const ImagePtr& image, int cost, const std::string& name,
                               const std::string& desc, const std::string& toolTipDescKey, int bought, int uses,
                               int amount, const std::string& codeName, int) {
  ShopItemPtr item = TShopItem::CreateSpecial(image, x, y);
  item->cost = cost;
  item->name = name;
  item->desc = desc;
  item->codeName = UpperCase(codeName);
  item->bought = bought;
  item->noOfUses = uses;
  item->amount = amount;
  // An item owned from the start skips the fade from 255 and begins at minCol, 150;
  // TShopItem::Manage then lowers the limit and darkens it the rest of the way.
  if (bought) item->col = item->minCol;
  item->buttonToolTip = ItemToolTip(name, cost, toolTipDescKey);
  Add(item);
  return item;
}

void TShopItems::Manage() {
  for (const ShopItemPtr& item : *this) item->Manage();
}

void TShopItems::Draw() {
  for (const ShopItemPtr& item : *this) {
    item->Shadow = 1;
    item->Draw();
  }
  for (const ShopItemPtr& item : *this)
    if (item->buttonToolTip) item->buttonToolTip->Draw();
}

void TShopItems::Kill() { Clear(); }
