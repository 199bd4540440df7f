#pragma once
// The title screen's free play: the three card-game variants outside the level progression
// and a way back. The dialog only reports the choice; the title screen starts the table.
//
// Close results: 1 back (or Esc), 2 three peaks, 3 a random unlocked level, 4 five peaks.
#include <memory>

#include "platform/dialog.h"

class TMiniGamesDialog : public TDialog {
 public:
  static constexpr int kBack = 1, kTriPeaks = 2, kFreePlay = 3, kFivePeaks = 4;

  // Not started.
  static std::shared_ptr<TMiniGamesDialog> Create();
  int MenuCreate(int gap);
  // 0; the result is in CloseResult once the dialog has gone.
  int Manage() override;
  void Draw() override;
};
