#include "table/specials_script.h"

#include <sstream>

#include "platform/game.h"
#include "platform/script_driver.h"
#include "platform/strings.h"
#include "table/game_screen.h"
#include "table/inventory.h"
#include "table/level.h"
#include "table/wild_card.h"

namespace {

std::string Num(float v) { return FloatToText(v); }
std::string Num(int v) { return std::to_string(v); }

bool OnTable() { return GameScreenPtr && GameScreen.level && Game.CurrentTScreen == GameScreenPtr; }

std::string DeckSpecialsJson() {
  if (!OnTable()) return "null";
  std::string json = "[";
  int index = 0;
  for (const CardPtr& card : GameScreen.level->deck->cards) {
    if (GameScreen.IsSpecialSuit(card->suit)) {
      if (json.size() > 1) json += ",";
      json += "{\"suit\":" + JsonString(card->suit) + ",\"index\":" + Num(index) + "}";
    }
    ++index;
  }
  return json + "]";
}

std::string TokensJson() {
  if (!OnTable()) return "null";
  std::string json = "{\"saved\":[";
  const auto& saved = GameScreen.Player.SaveData.wildCards;
  for (size_t i = 0; i < saved.size(); ++i) json += (i ? "," : "") + Num(saved[i]);
  json += "],\"tray\":[";
  bool first = true;
  for (const WildCardPtr& token : TWildCard::list) {
    json += std::string(first ? "" : ",") + "{\"place\":" + Num(token->playerSaveValue) +
            ",\"value\":" + Num(token->value) + ",\"status\":" + Num(token->status) + ",\"x\":" + Num(token->x) +
            ",\"y\":" + Num(token->y) + "}";
    first = false;
  }
  return json + "]}";
}

std::string UndoJson() {
  const SlotPtr undo = OnTable() ? TInventory::GetSlot("undo") : nullptr;
  if (!undo) return "null";
  return "{\"uses\":" + Num(undo->uses) + ",\"disabled\":" + Num(undo->disabled) + ",\"x\":" + Num(undo->x) +
         ",\"y\":" + Num(undo->y) + "}";
}

bool ClickAt(float x, float y, std::string& error) {
  ScriptDriver driver;
  std::ostringstream ignored;
  return driver.RunLine("click " + FloatToText(x) + " " + FloatToText(y), ignored, error);
}

bool UseToken(const std::vector<std::string>& args, std::string& error) {
  if (args.size() != 1) {
    error = "'use-token' needs PLACE";
    return false;
  }
  if (!OnTable()) {
    error = "'use-token' needs the table on the screen";
    return false;
  }
  const int place = StrToInt(args[0]);
  for (const WildCardPtr& token : TWildCard::list) {
    if (token->playerSaveValue != place || token->status != TWildCard::IN_TRAY) continue;
    // The token's left edge: the next token of the tray lies over its right part.
    return ClickAt(token->x - static_cast<float>(token->w2) + 8, token->y, error);
  }
  error = "no token waits in the tray at place '" + args[0] + "'";
  return false;
}

bool Undo(const std::vector<std::string>&, std::string& error) {
  const SlotPtr undo = OnTable() ? TInventory::GetSlot("undo") : nullptr;
  if (!undo) {
    error = "'undo' needs the table with its undo button";
    return false;
  }
  return ClickAt(undo->x, undo->y, error);
}

}  // namespace

void RegisterSpecialsScript() {
  ScriptDriver::AddDumpField("deckSpecials", DeckSpecialsJson);
  ScriptDriver::AddDumpField("tokens", TokensJson);
  ScriptDriver::AddDumpField("undo", UndoJson);
  ScriptDriver::AddCommand("use-token", UseToken);
  ScriptDriver::AddCommand("undo", Undo);
}
