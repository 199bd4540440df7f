// The match-3 game's part of the test driver: its board in the dump and "click-sweet".
#include "minigames/mini_match3.h"
#include "minigames/minigame_script_kit.h"
#include "platform/script_driver.h"

namespace {
TDumpValue Cell(const TMatch3Coord& c) { return TDumpValue::Array().Add(c.x).Add(c.y); }

// The board goes out as rows of columns, so the sweet at column 3 of row 1 is board[1][3]; a cell
// with no sweet gives -1, the same value as a sweet whose typ is -1.
void Match3Dump(TDumpValue& out) {
  const TMatch3Level& level = *MiniMatch3.level;
  TDumpValue board = TDumpValue::Array();
  for (int y = 0; y < TMatch3Level::MAX_GRID_Y; ++y) {
    TDumpValue row = TDumpValue::Array();
    for (int x = 0; x < TMatch3Level::MAX_GRID_X; ++x) {
      const LollyPtr& lolly = level.lollyGrid.GetItem(x, y);
      row.Add(lolly ? lolly->typ : -1);
    }
    board.Add(row);
  }
  TDumpValue required = TDumpValue::Array();
  for (const auto& [key, lolly] : level.requiredList)
    required.Add(TDumpValue::Object().Set("kind", lolly->typ).Set("amount", lolly->amount));
  out.Set("state", MiniMatch3.state)
      .Set("board", board)
      .Set("required", required)
      .Set("selected", Cell(level.selectedLolly))
      .Set("hint", Cell(level.hintCoord));
}

// Both numbers are parsed and bounded before the level is touched, and any failure here leaves
// with the one message, so a bad argument causes no click.
bool ClickSweet(const std::vector<std::string>& args, std::string& error) {
  int column = 0, row = 0;
  if (args.size() != 2 || ShownMiniGame() != MiniMatch3Ptr ||
      !WholeNumberIn(args[0], 0, TMatch3Level::MAX_GRID_X - 1, column) ||
      !WholeNumberIn(args[1], 0, TMatch3Level::MAX_GRID_Y - 1, row)) {
    error = "'click-sweet' needs the match-3 game shown and COLUMN ROW from 0 to 4";
    return false;
  }
  const TMatch3Level& level = *MiniMatch3.level;
  // Half a tile moves the point off the cell's corner: column 2 clicks 2.5 tiles to the right of
  // offsetX, which Render last set.
  constexpr float kHalf = TMatch3Level::TILE_SIZE / 2.0f;
  return ScriptClick(level.offsetX + TMatch3Level::TILE_SIZE * column + kHalf,
                     level.offsetY + TMatch3Level::TILE_SIZE * row + kHalf, error);
}
}  // namespace

void RegisterMatch3Script() {
  AddMiniGameDump("match3", Match3Dump);
  ScriptDriver::AddCommand("click-sweet", ClickSweet);
}
