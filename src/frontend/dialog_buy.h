#pragma once
// Buying one store item: its picture, name, price, description and charge (or the words for a
// passive ability), with Buy and Back. Buying takes the price from the player's cash, records
// the item in the save data, chooses a new power-up for the next round while fewer than four are
// chosen, and writes the profile.
#include <memory>
#include <string>

#include "platform/dialog.h"

class TShopItem;
using ShopItemPtr = std::shared_ptr<TShopItem>;

class TDialogBuy : public TDialog {
 public:
  // The results once the dialog has gone.
  static constexpr int BOUGHT = 1, BACK = 2, BOUGHT_OVER_LIMIT = 3;
  static constexpr int MAX_CHOSEN_POWER_UPS = 4;

  TDialogBuy() {
    Gap = 50;
    ButtonGap = 50;
  }
  static std::shared_ptr<TDialogBuy> Create(const std::string& caption, const ShopItemPtr& item, ImagePtr background,
                                            int w, int h, int px, int withMenu);
  void CalcSize() override;
  void MenuPosition() override;
  int Manage() override;
  void Draw() override;
  void MenuCreate(int gap);

  ShopItemPtr item;
  int notEnoughCash = 0;

 private:
  bool CannotBuy() const;
  // Records the item in the save data; 1 when it was a power-up that could not be chosen.
  int RecordPurchase();
};

// Created on a click on a store item, styled and started.
std::shared_ptr<TDialogBuy> CreateBuyDialog(const std::string& caption, const ShopItemPtr& item);
