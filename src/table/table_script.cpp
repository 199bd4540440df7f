#include "table/table_script.h"

#include <sstream>

#include "core/profile_prompts.h"
#include "core/story_scene.h"
#include "core/tutorial_dialog.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/script_driver.h"
#include "platform/strings.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {

constexpr const char* kDriverPlayer = "Player";

std::string Num(float v) { return FloatToText(v); }
std::string Num(int v) { return std::to_string(v); }

std::string CardJson(const CardPtr& card) {
  if (!card) return "null";
  return "{\"suit\":" + JsonString(card->suit) + ",\"value\":" + Num(card->value) +
         ",\"faceUp\":" + Num(card->isFaceDown ? 0 : 1) + ",\"covered\":" + Num(card->Covered()) +
         ",\"clickable\":" + Num(card->canClickOn) + ",\"moving\":" + Num(card->moving) + ",\"x\":" + Num(card->x) +
         ",\"y\":" + Num(card->y) + "}";
}

std::string PileJson(const std::shared_ptr<THolder>& pile) {
  std::string json = "[";
  bool first = true;
  for (const CardPtr& card : pile->cards) {
    if (!first) json += ",";
    first = false;
    json += CardJson(card);
  }
  return json + "]";
}

// The table's piles by their script names; null for an unknown name.
std::shared_ptr<THolder> PileNamed(const TLevel& level, const std::string& name) {
  if (name == "deck") return level.deck;
  if (name == "table") return level.gameCardPile;
  if (name == "discard") return level.discardPile;
  if (name == "moving") return level.movingPile;
  return nullptr;
}

bool OnTable() { return GameScreenPtr && GameScreen.level && Game.CurrentTScreen == GameScreenPtr; }

std::string TableJson() {
  if (!OnTable()) return "null";
  const TGameScreen& s = GameScreen;
  const TLevel& level = *s.level;
  const int tutorial = s.tutorialDialog && s.tutorialDialog->Active ? s.tutorialDialog->textNo : -1;
  std::string json = "{";
  json += "\"level\":" + Num(s.Player.Level) + ",\"round\":" + Num(s.Player.SaveData.round) +
          ",\"mode\":" + Num(s.Player.SaveData.gameMode) + ",\"variant\":" + Num(s.miniGameMode);
  json += ",\"playGame\":" + Num(s.playGame) + ",\"canClick\":" + Num(s.Player.canClick) +
          ",\"tutorial\":" + Num(tutorial);
  json += ",\"roundScore\":" + Num(s.Player.roundScore) + ",\"runTotal\":" + Num(s.Player.runTotal) +
          ",\"cardPoints\":" + Num(s.cardPoints);
  json += ",\"barMeter\":" + Num(s.barMeter) + ",\"barMovement\":" + Num(s.barMovement) +
          ",\"stars\":" + Num(s.noOfStars) + ",\"starsNeeded\":" + Num(s.noOfStarsNeeded);
  json += ",\"hats\":" + Num(s.noOfChefHats) + ",\"roundOver\":" + Num(s.endRoundButtonClicked) +
          ",\"roundComplete\":" + Num(s.roundComplete) + ",\"outro\":" + Num(s.OutroAnimRunning() ? 1 : 0);
  const ButtonPtr finish = s.Menu ? s.Menu->FindButton("FINISH") : nullptr;
  json += ",\"finish\":" + Num(finish && finish->Clickable() ? 1 : 0);
  json += ",\"deckCount\":" + Num(level.deck->cards.Count()) +
          ",\"discardCount\":" + Num(level.discardPile->cards.Count()) + ",\"discardTop\":" + CardJson(s.DiscardTop());
  json += ",\"piles\":{\"deck\":" + PileJson(level.deck) + ",\"table\":" + PileJson(level.gameCardPile) +
          ",\"discard\":" + PileJson(level.discardPile) + ",\"moving\":" + PileJson(level.movingPile) + "}";
  return json + "}";
}

// Runs a line of the driver's own commands (ticks, click) from inside a command.
bool RunDriverLine(const std::string& line, std::string& error) {
  ScriptDriver driver;
  std::ostringstream ignored;
  return driver.RunLine(line, ignored, error);
}

bool ParseInt(const std::string& text, int low, int high, const std::string& what, int& out, std::string& error) {
  out = StrToInt(text);
  if (Trim(text).empty() || out < low || out > high) {
    error = what + " must be " + std::to_string(low) + " to " + std::to_string(high) + ", not '" + text + "'";
    return false;
  }
  return true;
}

bool StartRound(const std::vector<std::string>& args, std::string& error) {
  if (args.size() < 3) {
    error = "'start-round' needs LEVEL ROUND MODE [VARIANT]";
    return false;
  }
  int level = 0, round = 0, mode = 0, variant = 0;
  if (!ParseInt(args[0], 1, Game.MaxLevels - 1, "LEVEL", level, error) ||
      !ParseInt(args[1], 1, TSaveData::ROUNDS_PER_LEVEL, "ROUND", round, error) ||
      !ParseInt(args[2], 1, TSaveData::NO_OF_GAME_MODES, "MODE", mode, error) ||
      (args.size() > 3 && !ParseInt(args[3], 0, 3, "VARIANT", variant, error)))
    return false;
  if (Game.Fading()) {
    error = "a screen fade is running; let it end with 'ticks' first";
    return false;
  }
  if (!Game.CurrentProfile) CreateProfile(kDriverPlayer);
  TGameScreen& screen = GameScreen;
  screen.miniGameMode = variant;
  screen.GameStart();
  screen.Player.Level = level;
  if (screen.Player.Unlocked < level) screen.Player.Unlocked = level;
  screen.Player.SaveData.round = round;
  screen.Player.SaveData.gameMode = mode;
  screen.loadMusic = 1;
  Game.DestinationTScreen = GameScreenPtr;
  Game.GameFade.Init(Game.FadeTime, 1, Game.MusicChannel(), 1, 0, nullptr);
  return true;
}

bool ClickCard(const std::vector<std::string>& args, std::string& error) {
  if (args.size() < 2) {
    error = "'click-card' needs PILE INDEX";
    return false;
  }
  if (!OnTable()) {
    error = "'click-card' needs the table on the screen";
    return false;
  }
  const std::shared_ptr<THolder> pile = PileNamed(*GameScreen.level, args[0]);
  if (!pile) {
    error = "unknown pile '" + args[0] + "' (deck, table, discard or moving)";
    return false;
  }
  int index = 0;
  if (!ParseInt(args[1], 0, pile->cards.Count() - 1, "INDEX", index, error)) return false;
  const CardPtr card = pile->cards.ValueAtIndex(index);
  return RunDriverLine("click " + FloatToText(card->x) + " " + FloatToText(card->y), error);
}

// Why the table takes no click now; empty when it does.
std::string WhyNoClick() {
  if (!OnTable()) return "the table is not on the screen";
  const TGameScreen& s = GameScreen;
  if (s.playGame != 1) return "play has not begun";
  if (s.isTutOrObjShowing()) return "a tutorial shows";
  if (!s.Player.canClick) return "clicks are held";
  if (TLevel::CardsMoving(*s.level) || s.level->movingPile->AnyMoving()) return "a card moves";
  return "";
}

bool WaitTable(const std::vector<std::string>& args, std::string& error) {
  int limit = 0;
  if (args.empty() || !ParseInt(args[0], 1, 1000000, "MAX", limit, error)) {
    if (args.empty()) error = "'wait-table' needs MAX";
    return false;
  }
  for (int tick = 0; tick < limit; ++tick) {
    if (WhyNoClick().empty() || (OnTable() && GameScreen.isTutOrObjShowing())) return true;
    if (OnTable() && GameScreen.storyDialog && GameScreen.storyDialog->SceneActive()) return true;
    if (!RunDriverLine("ticks 1", error)) return false;
  }
  error = "the table took no click within " + std::to_string(limit) + " ticks: " + WhyNoClick();
  return false;
}

}  // namespace

void RegisterTableScript() {
  ScriptDriver::AddDumpField("table", TableJson);
  ScriptDriver::AddCommand("start-round", StartRound);
  ScriptDriver::AddCommand("click-card", ClickCard);
  ScriptDriver::AddCommand("wait-table", WaitTable);
}
