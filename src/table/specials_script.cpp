/*
 * Lets a script read and click the table's special items. Three dump functions build their values
 * from the live table, and two commands find a tray token or the undo button and hand its position
 * to ScriptClick. Nothing is kept between calls: each one looks at the current screen again, with
 * OnTable as the gate. RegisterSpecialsScript has to run before a script can use these names.
 */
#include "table/specials_script.h"

#include "platform/dump_value.h"
#include "platform/game.h"
#include "platform/script_driver.h"
#include "platform/strings.h"
#include "table/game_screen.h"
#include "table/inventory.h"
#include "table/level.h"
#include "table/wild_card.h"

namespace {

// The pointer is tested first, so the level is read only when a screen exists. A table that is
// loaded behind another screen counts as off the table.
bool OnTable() { return GameScreenPtr && GameScreen.level && Game.CurrentTScreen == GameScreenPtr; }

TDumpValue DeckSpecialsDump() {
  if (!OnTable()) return {};
  TDumpValue specials = TDumpValue::Array();
  int index = 0;
  for (const CardPtr& card : GameScreen.level->deck->cards) {
    if (GameScreen.IsSpecialSuit(card->suit))
      specials.Add(TDumpValue::Object().Set("suit", card->suit).Set("index", index));
    // Ordinary cards are counted too, so the index is the place in the whole deck: a wild card
    // after two ordinary ones gets index 2.
    ++index;
  }
  return specials;
}

TDumpValue TokensDump() {
  if (!OnTable()) return {};
  TDumpValue saved = TDumpValue::Array();
  for (int value : GameScreen.Player.SaveData.wildCards) saved.Add(value);
  TDumpValue tray = TDumpValue::Array();
  for (const WildCardPtr& token : TWildCard::list)
    tray.Add(TDumpValue::Object()
                 .Set("place", token->playerSaveValue)
                 .Set("value", token->value)
                 .Set("status", token->status)
                 .Set("x", token->x)
                 .Set("y", token->y));
  return TDumpValue::Object().Set("saved", saved).Set("tray", tray);
}

TDumpValue UndoDump() {
  const SlotPtr undo = OnTable() ? TInventory::GetSlot("undo") : nullptr;
  if (!undo) return {};
  return TDumpValue::Object()
      .Set("uses", undo->uses)
      .Set("disabled", undo->disabled)
      .Set("x", undo->x)
      .Set("y", undo->y);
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
    // Both tests are needed, since a clicked token can stay in the list with its place while it
    // flies or fades.
    if (token->playerSaveValue != place || token->status != TWildCard::IN_TRAY) continue;
    // The token's left edge: the next token of the tray lies over its right part.
    return ScriptClick(token->x - static_cast<float>(token->w2) + 8, token->y, error);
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
  return ScriptClick(undo->x, undo->y, error);
}

}  // namespace

void RegisterSpecialsScript() {
  ScriptDriver::AddDumpField("deckSpecials", DeckSpecialsDump);
  ScriptDriver::AddDumpField("tokens", TokensDump);
  ScriptDriver::AddDumpField("undo", UndoDump);
  ScriptDriver::AddCommand("use-token", UseToken);
  ScriptDriver::AddCommand("undo", Undo);
}
