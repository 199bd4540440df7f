#pragma once
// A dealt table whose round has just ended, with its level-complete dialog at hand.
#include <functional>
#include <string>
#include <vector>

#include "game_screen_fixture.h"
#include "table/level_complete_dialog.h"

struct RoundEnd {
  int level = 1, round = 1;
  bool won = true;
  int stars = 0;
};

class LevelCompleteTest : public GameScreenTest {
 protected:
  // The table dealt at that level and round and its fade-in over, nothing started yet.
  TLevelCompleteDialog& Deal(int level, int round);
  // The round ended (won or not, with that many stars lit) and the dialog started.
  TLevelCompleteDialog& EndRound(const RoundEnd& end);
  // Starts the already dealt table's dialog with that result.
  TLevelCompleteDialog& StartDialog(bool won, int stars);
  // Ticks the table until its dialog has gone (at most 500); the ticks taken.
  int TickUntilClosed(bool draw = false);
  static int Count(const std::vector<std::string>& lines, const std::string& message);

  TLevelCompleteDialog& dialog() { return *screen().levelCompleteDialog; }
  TPlayer& player() { return screen().Player; }
  TSaveData& save() { return screen().Player.SaveData; }
  static int Slot(int level, int round) { return TSaveData::RoundIndex(level, round); }
};
