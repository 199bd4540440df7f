// The holiday puzzle's part of the test driver: its pieces and picture in the dump and
// "click-piece".
#include "minigames/mini_holiday_puzzle.h"
#include "minigames/minigame_script_kit.h"
#include "platform/script_driver.h"

namespace {
// During a turn the angle is an in-between value, so a script should wait for turning to be 0
// before comparing it. Pieces come in list order, which is also the INDEX order of click-piece.
void PuzzleDump(TDumpValue& out) {
  TDumpValue pieces = TDumpValue::Array();
  for (const PuzzlePiecePtr& piece : MiniHolidayPuzzle.puzzlePieces)
    pieces.Add(TDumpValue::Object().Set("angle", piece->Rotation).Set("turning", piece->rotate));
  out.Set("state", MiniHolidayPuzzle.state).Set("picture", MiniHolidayPuzzle.picture).Set("pieces", pieces);
}

bool ClickPiece(const std::vector<std::string>& args, std::string& error) {
  int index = 0;
  // The tests run left to right: the piece count is read only once the puzzle is known to be
  // shown, and an empty list accepts no index.
  if (args.size() != 1 || ShownMiniGame() != MiniHolidayPuzzlePtr ||
      !WholeNumberIn(args[0], 0, MiniHolidayPuzzle.puzzlePieces.Count() - 1, index)) {
    error = "'click-piece' needs the puzzle shown and a piece INDEX from 0 to 15";
    return false;
  }
  const PuzzlePiecePtr piece = MiniHolidayPuzzle.puzzlePieces.ValueAtIndex(index);
  // The piece's x and y are its centre and do not change as it turns, so the click lands on it at
  // any angle.
  return ScriptClick(piece->x, piece->y, error);
}
}  // namespace

void RegisterPuzzleScript() {
  AddMiniGameDump("puzzle", PuzzleDump);
  ScriptDriver::AddCommand("click-piece", ClickPiece);
}
