// The six mini-games over the table. They never become the current screen: the table loads,
// drives, draws and kills them, each time in its own fixed order.
#include <array>
#include <string>

#include "core/mini_game_panel.h"
#include "platform/screen_registry.h"
#include "table/game_screen.h"

namespace {
enum Mini { Match3, MatchThemUp, FindPudding, Snowman, Puzzle, Chocolate };
using Order = std::array<Mini, 6>;

// The mini-games are screens of their own layer: the table knows them by name only.
const std::string kNames[] = {"match3", "matchthemup", "findpudding", "snowman", "puzzle", "chocolate"};

constexpr Order kLoadOrder = {Match3, MatchThemUp, FindPudding, Snowman, Puzzle, Chocolate};
constexpr Order kActiveOrder = {Match3, MatchThemUp, Snowman, FindPudding, Puzzle, Chocolate};
constexpr Order kLogicOrder = {Match3, MatchThemUp, Snowman, Puzzle, Chocolate, FindPudding};
constexpr Order kDrawOrder = {Match3, MatchThemUp, Puzzle, Chocolate, Snowman, FindPudding};
constexpr Order kKillOrder = {FindPudding, Match3, MatchThemUp, Snowman, Puzzle, Chocolate};
}  // namespace

TScreen& TGameScreen::MiniGame(int which) const {
  TScreen* screen = miniGames[static_cast<size_t>(which)];
  return screen ? *screen : FindScreen(kNames[which]);
}

int TGameScreen::LoadMiniGames() {
  for (Mini m : kLoadOrder) {
    TScreen& game = FindScreen(kNames[m]);
    miniGames[m] = &game;
    game.Load();
  }
  return 0;
}

int TGameScreen::CheckMiniGamesActive() const {
  for (Mini m : kActiveOrder)
    if (MiniGame(m).Active != 0) return 1;
  return 0;
}

int TGameScreen::MiniGamesLogic() {
  for (Mini m : kLogicOrder) MiniGame(m).Logic();
  return CheckMiniGamesActive();
}

int TGameScreen::MiniGamesDraw() {
  // A mini-game draws only while it is shown over the table.
  for (Mini m : kDrawOrder)
    if (MiniGame(m).Active) MiniGame(m).Draw();
  return 0;
}

void TGameScreen::KillMiniGames() {
  for (Mini m : kKillOrder) MiniGame(m).Kill();
  miniGames.fill(nullptr);
}

void TGameScreen::ShowMiniGameOf(const std::string& suit) { ShowMiniGameOfCard(suit); }
