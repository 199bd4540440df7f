#pragma once
// The list of every achievement in two columns under a heading, unlocked ones bright and
// locked ones faint, with one button to close it. The game screen and the in-game menu open it
// and drop it once CloseResult is set.
#include <memory>

#include "platform/dialog.h"
#include "platform/game_image.h"

class TAchievementDialog : public TDialog {
 public:
  TAchievementDialog() { ButtonGap = 10; }
  // Not started; reads the achievements when nothing has read them yet.
  static std::shared_ptr<TAchievementDialog> Create();
  void MenuCreate(int gap);
  // Always 0: Esc or "ok" close it with 1, which the owner reads in CloseResult.
  int Manage() override;
  void Draw() override;

  ImagePtr textImage;  // the heading
};

// Created, styled as the table and the in-game menu show it, and started.
std::shared_ptr<TAchievementDialog> ShowAchievementDialog();
