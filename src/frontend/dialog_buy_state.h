#pragma once
// Opening a level of the map for stars: what the level needs, what the player has, and OPEN,
// which works once the collected stars reach the level's price (stars are not spent).
#include <memory>
#include <string>

#include "frontend/marker.h"
#include "platform/dialog.h"

class TDialogBuyState : public TDialog {
 public:
  TDialogBuyState() {
    Gap = 50;
    ButtonGap = 150;
  }
  // Not started; the menu only when withMenu is not 0.
  static std::shared_ptr<TDialogBuyState> Create(const std::string& caption, const MarkerPtr& marker,
                                                 ImagePtr background, int w, int h, int px, int withMenu);

  void MenuPosition() override;
  // 0 while open; once it has gone, 3 when the level was opened or 2 for back.
  int Manage() override;
  void Draw() override;
  // "unlockDialog.xml" in one row.
  void MenuCreate(int gap);

  MarkerPtr item;
  int notEnoughCash = 0;

 private:
  // The player's collected stars fall short of the level's price.
  bool ShortOfStars() const;
};

// Created on the map's open-level picture, styled and started.
std::shared_ptr<TDialogBuyState> ShowBuyStateDialog(const std::string& caption, const MarkerPtr& marker);
