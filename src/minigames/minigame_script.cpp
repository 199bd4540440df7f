#include "minigames/minigame_script.h"

#include <sstream>

#include "minigames/mini_match3.h"
#include "minigames/mini_match_them_up.h"
#include "platform/button.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/screen_registry.h"
#include "platform/script_driver.h"
#include "platform/strings.h"

namespace {
constexpr const char* kKinds[] = {"match3", "matchthemup", "snowman", "findpudding", "puzzle", "chocolate"};

TMiniGameScreen* Shown() {
  for (const char* kind : kKinds) {
    auto* game = dynamic_cast<TMiniGameScreen*>(FindScreenOrNull(kind));
    if (game && game->Active) return game;
  }
  return nullptr;
}

TDumpValue Cell(const TMatch3Coord& c) { return TDumpValue::Array().Add(c.x).Add(c.y); }

void PairsDump(TDumpValue& out) {
  TDumpValue cards = TDumpValue::Array();
  for (const MatchCardPtr& card : MiniMatchThemUp.list->cards)
    cards.Add(TDumpValue::Object()
                  .Set("id", card->id)
                  .Set("faceUp", card->isFaceDown ? 0 : 1)
                  .Set("removing", card->remove)
                  .Set("x", card->x)
                  .Set("y", card->y));
  out.Set("cards", cards);
}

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
  out.Set("board", board)
      .Set("required", required)
      .Set("selected", Cell(level.selectedLolly))
      .Set("hint", Cell(level.hintCoord));
}

TDumpValue MiniGameDump() {
  TMiniGameScreen* game = Shown();
  if (!game) return {};
  TDumpValue out = TDumpValue::Object()
                       .Set("kind", game->name)
                       .Set("intro", game->IntroAnim->IsRunning() ? 1 : 0)
                       .Set("outro", game->OutroAnim->IsRunning() ? 1 : 0)
                       .Set("fading", game->FadeOut->IsRunning() ? 1 : 0)
                       .Set("seconds", game->clock ? TDumpValue(game->clock->seconds) : TDumpValue())
                       .Set("points", game->pointsThisShow);
  if (game == MiniMatchThemUpPtr) {
    out.Set("state", MiniMatchThemUp.state);
    PairsDump(out);
  } else if (game == MiniMatch3Ptr) {
    out.Set("state", MiniMatch3.state);
    Match3Dump(out);
  }
  return out;
}

bool RunDriverLine(const std::string& line, std::string& error) {
  ScriptDriver driver;
  std::ostringstream ignored;
  return driver.RunLine(line, ignored, error);
}

bool ClickAt(float x, float y, std::string& error) {
  return RunDriverLine("click " + FloatToText(x) + " " + FloatToText(y), error);
}

bool Whole(const std::string& text, int low, int high, int& out) {
  out = StrToInt(text);
  return !Trim(text).empty() && out >= low && out <= high;
}

bool ShowMiniGame(const std::vector<std::string>& args, std::string& error) {
  if (args.size() != 1) {
    error = "'show-minigame' needs KIND";
    return false;
  }
  auto* game = dynamic_cast<TMiniGameScreen*>(FindScreenOrNull(args[0]));
  if (!game) {
    error = "no mini-game is called '" + args[0] + "'";
    return false;
  }
  if (!Game.CurrentTScreen || Game.CurrentTScreen->name != "game") {
    error = "'show-minigame' needs the table on the screen";
    return false;
  }
  game->Show(1);
  return true;
}

bool ClickPair(const std::vector<std::string>& args, std::string& error) {
  int index = 0;
  if (args.size() != 1 || Shown() != MiniMatchThemUpPtr ||
      !Whole(args[0], 0, MiniMatchThemUp.list->cards.Count() - 1, index)) {
    error = "'click-pair' needs the pairs game shown and a card INDEX on its table";
    return false;
  }
  const MatchCardPtr card = MiniMatchThemUp.list->cards.ValueAtIndex(index);
  return ClickAt(card->x, card->y, error);
}

bool ClickSweet(const std::vector<std::string>& args, std::string& error) {
  int column = 0, row = 0;
  if (args.size() != 2 || Shown() != MiniMatch3Ptr || !Whole(args[0], 0, TMatch3Level::MAX_GRID_X - 1, column) ||
      !Whole(args[1], 0, TMatch3Level::MAX_GRID_Y - 1, row)) {
    error = "'click-sweet' needs the match-3 game shown and COLUMN ROW from 0 to 4";
    return false;
  }
  const TMatch3Level& level = *MiniMatch3.level;
  constexpr float kHalf = TMatch3Level::TILE_SIZE / 2.0f;
  return ClickAt(level.offsetX + TMatch3Level::TILE_SIZE * column + kHalf,
                 level.offsetY + TMatch3Level::TILE_SIZE * row + kHalf, error);
}
bool SkipMiniGame(const std::vector<std::string>&, std::string& error) {
  TMiniGameScreen* game = Shown();
  if (!game) {
    error = "'skip-minigame' needs a mini-game shown";
    return false;
  }
  constexpr int kLimit = 3000;
  for (int tick = 0; tick < kLimit && game->Active; tick += 20) {
    // A tip takes Esc once it has faded in; SKIP waits for the intro and the tip.
    const char* step = game->isTutShowing()                                         ? "key Escape"
                       : game->IntroAnim->IsRunning() || game->FadeOut->IsRunning() ? "ticks 1"
                                                                                    : nullptr;
    if (step) {
      if (!RunDriverLine(step, error) || !RunDriverLine("ticks 19", error)) return false;
      continue;
    }
    const ButtonPtr skip = game->Menu->FindButton("SKIP");
    if (!ClickAt(skip->x + skip->w2, skip->y + skip->h2, error) || !RunDriverLine("ticks 19", error)) return false;
  }
  if (game->Active) error = "the mini-game was still shown after " + std::to_string(kLimit) + " ticks";
  return !game->Active;
}
}  // namespace

void RegisterMiniGameScript() {
  ScriptDriver::AddDumpField("minigame", MiniGameDump);
  ScriptDriver::AddCommand("show-minigame", ShowMiniGame);
  ScriptDriver::AddCommand("click-pair", ClickPair);
  ScriptDriver::AddCommand("click-sweet", ClickSweet);
  ScriptDriver::AddCommand("skip-minigame", SkipMiniGame);
}
