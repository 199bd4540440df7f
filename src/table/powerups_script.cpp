/*
 * Gives test scripts a view of the table's power-up slots, a way to click one, and a way to grant
 * a store item. The dump and the click walk the shared slot list and need the table on the screen,
 * while granting writes to the player's save data and needs only a game screen and a profile. An
 * item should therefore be given before the deal, and its slot clicked once the table shows.
 */
#include "table/powerups_script.h"

#include "platform/dump_value.h"
#include "platform/game.h"
#include "platform/script_driver.h"
#include "platform/strings.h"
#include "table/game_screen.h"
#include "table/inventory.h"

namespace {

bool OnTable() { return GameScreenPtr && GameScreen.level && Game.CurrentTScreen == GameScreenPtr; }

TDumpValue PowerUpsDump() {
  if (!OnTable()) return {};
  TDumpValue slots = TDumpValue::Array();
  for (const SlotPtr& slot : TSlot::list) {
    // Slots with characterSlot 0 show a count of uses instead of a charge, so they are left out
    // here and in ClickPowerUp.
    if (slot->characterSlot == 0) continue;
    slots.Add(TDumpValue::Object()
                  .Set("item", slot->id)
                  .Set("charge", slot->chargeAmount)
                  .Set("max", slot->characterMaxAmount)
                  .Set("full", slot->Full())
                  .Set("broken", slot->broken)
                  .Set("x", slot->x)
                  .Set("y", slot->y));
  }
  return slots;
}

bool ClickPowerUp(const std::vector<std::string>& args, std::string& error) {
  if (args.size() != 1) {
    error = "'power-up' needs ITEM";
    return false;
  }
  if (!OnTable()) {
    error = "'power-up' needs the table on the screen";
    return false;
  }
  const int item = StrToInt(args[0]);
  for (const SlotPtr& slot : TSlot::list) {
    if (slot->characterSlot == 0 || slot->id != item) continue;
    // The first slot with the item takes the click, at the slot's own position with no offset
    // added.
    return ScriptClick(slot->x, slot->y, error);
  }
  error = "no power-up slot for item '" + args[0] + "'";
  return false;
}

// Before the table deals (right after 'start-round', while its fade runs), so the bar it
// builds holds the item.
bool GiveItem(const std::vector<std::string>& args, std::string& error) {
  if (args.empty() || args.size() > 2) {
    error = "'give-item' needs ITEM [CHARGE]";
    return false;
  }
  if (!GameScreenPtr || !Game.CurrentProfile) {
    error = "'give-item' needs a player: run 'start-round' first";
    return false;
  }
  const int item = StrToInt(args[0]);
  // Comparing the text with the number written back refuses anything but the plain form: "07" and
  // "7x" both differ from "7".
  if (args[0] != std::to_string(item) || item < 0 || item >= TSaveData::NO_OF_STORE_ITEMS) {
    error = "ITEM must be a store item 0-24, not '" + args[0] + "'";
    return false;
  }
  TSaveData& save = GameScreen.Player.SaveData;
  save.storeItem[static_cast<size_t>(item)] = 1;
  if (TGameScreen::IsPowerUp(item)) save.storeItemSelected[static_cast<size_t>(item)] = 1;
  // Without a CHARGE argument the charge already saved for the item stays as it was.
  if (args.size() == 2) save.storeItemChargeAmount[static_cast<size_t>(item)] = StrToInt(args[1]);
  return true;
}

}  // namespace

void RegisterPowerUpsScript() {
  ScriptDriver::AddCommand("give-item", GiveItem);
  ScriptDriver::AddDumpField("powerUps", PowerUpsDump);
  ScriptDriver::AddCommand("power-up", ClickPowerUp);
}
