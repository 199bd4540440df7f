// The chocolate-box game's part of the test driver: its strips in the dump and "drag-strip".
#include <cmath>
#include <optional>
#include <utility>

#include "minigames/chocolate_script.h"
#include "minigames/mini_chocolate_game.h"
#include "minigames/minigame_script_kit.h"
#include "platform/button.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/script_driver.h"
#include "platform/strings.h"

namespace {
// Moves per drag, each followed by one tick.
constexpr int kDragSteps = 5;
constexpr int kReach = 10000;  // how far off the screen a drag may go

// Counts from 1 in the order of chocPieces, the same numbering "drag-strip" takes; 0 means the
// strip is not in the list.
int StripNumber(const ChocolatePtr& wanted) {
  int n = 1;
  for (const ChocolatePtr& strip : MiniChocolateGame.chocPieces) {
    if (strip == wanted) return n;
    ++n;
  }
  return 0;
}

// "fits" is worked out for the pointer's position at the time of the dump, so it can change
// without the strip moving. "held" is an empty value when no strip is held.
void ChocolateDump(TDumpValue& out) {
  const TMiniChocolateGame& game = MiniChocolateGame;
  const float px = Game.Mouse.GetX(), py = Game.Mouse.GetY();
  TDumpValue strips = TDumpValue::Array();
  int n = 1;
  for (const ChocolatePtr& strip : game.chocPieces)
    strips.Add(TDumpValue::Object()
                   .Set("n", n++)
                   .Set("x", strip->x)
                   .Set("y", strip->y)
                   .Set("locked", strip->locked)
                   .Set("place", TDumpValue::Array().Add(strip->lx).Add(strip->ly))
                   .Set("fits", TMiniChocolateGame::Fits(*strip, px, py) ? 1 : 0));
  out.Set("state", game.state)
      .Set("strips", strips)
      .Set("held", game.selectedChoc ? TDumpValue(StripNumber(game.selectedChoc)) : TDumpValue());
}

}  // namespace

std::optional<std::pair<float, float>> ChocolatePickPoint(const ChocolatePtr& strip) {
  const TMiniChocolateGame& game = MiniChocolateGame;
  const ButtonPtr skip = game.Menu->FindButton("SKIP");
  auto takes = [&](float x, float y) {
    if (skip && skip->Contains(x, y, 0, 0)) return false;
    bool on = false;
    // The loop runs to the end on purpose: a later strip lies above an earlier one, so the last
    // unlocked strip under the point decides.
    for (const ChocolatePtr& other : game.chocPieces)
      if (!other->locked && TMiniChocolateGame::UnderPointer(*other, x, y)) on = other == strip;
    return on;
  };
  // Tests nine points, 12 apart, around and including (x, y); a gap in the picture at one of them
  // rules the point out.
  auto inside = [&](float x, float y) {
    constexpr float kMargin = 12;
    for (float dx : {-kMargin, 0.0f, kMargin})
      for (float dy : {-kMargin, 0.0f, kMargin})
        if (!TMiniChocolateGame::UnderPointer(*strip, x + dx, y + dy)) return false;
    return true;
  };
  std::optional<std::pair<float, float>> any;
  // Searches in rings 3 apart from the centre outwards, with 24 points 15 degrees apart on each
  // and a single point for r = 0. The first point that passes both tests is therefore on the
  // nearest ring that has one. The first that passes only takes() is kept as the fallback.
  for (float r = 0; r <= static_cast<float>(strip->w2); r += 3)
    for (int step = 0; step < (r == 0 ? 1 : 24); ++step) {
      const float angle = static_cast<float>(step) * 3.14159265f / 12;
      const float x = std::round(strip->x + r * std::cos(angle)), y = std::round(strip->y + r * std::sin(angle));
      if (!takes(x, y)) continue;
      if (inside(x, y)) return std::make_pair(x, y);
      if (!any) any = std::make_pair(x, y);
    }
  return any;
}

namespace {
// Sends the action as a line of script text, so a drag takes the same path as commands written in
// a script.
bool Step(const std::string& command, float x, float y, std::string& error) {
  return RunScriptLine(command + " " + FloatToText(x) + " " + FloatToText(y), error);
}

bool DragStrip(const std::vector<std::string>& args, std::string& error) {
  int n = 0, x = 0, y = 0;
  // The count is tested first, so the args below it are read only when they exist. The
  // WholeNumberIn calls also fill n, x and y.
  if (args.size() != 3 || ShownMiniGame() != MiniChocolateGamePtr ||
      !WholeNumberIn(args[0], 1, TMiniChocolateGame::kStrips, n) || !WholeNumberIn(args[1], -kReach, kReach, x) ||
      !WholeNumberIn(args[2], -kReach, kReach, y)) {
    error = "'drag-strip' needs the chocolate game shown, N (1-9) and whole numbers X Y";
    return false;
  }
  const float toX = static_cast<float>(x), toY = static_cast<float>(y);
  const ChocolatePtr strip = MiniChocolateGame.chocPieces.ValueAtIndex(n - 1);
  const auto from = ChocolatePickPoint(strip);
  if (strip->locked || !from) {
    error = "strip " + args[0] + (strip->locked ? " is in its place" : " has no pixel a press would take");
    return false;
  }
  if (!Step("press", from->first, from->second, error)) return false;
  // The press may have been sent without the strip being taken, so this is checked before moving.
  // The release keeps a failed drag from leaving the pointer pressed for the next command.
  if (MiniChocolateGame.selectedChoc != strip) {
    error = "strip " + args[0] + " was not picked up (state " + std::to_string(MiniChocolateGame.state) + ")";
    Step("release", from->first, from->second, error);
    return false;
  }
  // The pointer travels so that the strip's centre ends at (X, Y).
  const float endX = toX - static_cast<float>(strip->offsetX), endY = toY - static_cast<float>(strip->offsetY);
  // t goes 0.2, 0.4 and so on to 1, so the last move lands on (endX, endY), where the release
  // follows. With the strip's centre 10 to the right of the pointer, a target X of 500 ends the
  // pointer at 490.
  for (int step = 1; step <= kDragSteps; ++step) {
    const float t = static_cast<float>(step) / kDragSteps;
    if (!Step("move", from->first + (endX - from->first) * t, from->second + (endY - from->second) * t, error) ||
        !RunScriptLine("ticks 1", error))
      return false;
  }
  return Step("release", endX, endY, error);
}
}  // namespace

// The dump and the command are private to this file and reach the driver only through this call.
void RegisterChocolateScript() {
  AddMiniGameDump("chocolate", ChocolateDump);
  ScriptDriver::AddCommand("drag-strip", DragStrip);
}
