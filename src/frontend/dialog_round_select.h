#pragma once
// The round choice of one level on the map: a button per round with the stars won in it, the
// locked rounds blank and unclickable, and a back button.
#include <memory>
#include <string>

#include "frontend/marker.h"
#include "platform/dialog.h"

class TDialogRoundSelect : public TDialog {
 public:
  TDialogRoundSelect() {
    Gap = 50;
    ButtonGap = 50;
  }
  // Not started; the menu only when withMenu is not 0.
  static std::shared_ptr<TDialogRoundSelect> Create(const std::string& caption, const MarkerPtr& marker,
                                                    ImagePtr background, int w, int h, int px, int withMenu);

  void MenuPosition() override;
  // 0 while open; once it has gone, the round chosen (1 to 10) or -1 for back.
  int Manage() override;
  void Draw() override;
  // The map's shared round menu, its buttons rewritten for this level.
  void MenuCreate(int gap);

  MarkerPtr item;
};

// Created on the map's round picture and menu, styled and started.
std::shared_ptr<TDialogRoundSelect> ShowRoundSelectDialog(const std::string& caption, const MarkerPtr& marker);
