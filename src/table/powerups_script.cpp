#include "table/powerups_script.h"

#include "platform/dump_value.h"
#include "platform/game.h"
#include "platform/script_driver.h"
#include "platform/strings.h"
#include "table/game_screen.h"
#include "table/inventory.h"
#include "table/script_click.h"

namespace {

bool OnTable() { return GameScreenPtr && GameScreen.level && Game.CurrentTScreen == GameScreenPtr; }

TDumpValue PowerUpsDump() {
  if (!OnTable()) return {};
  TDumpValue slots = TDumpValue::Array();
  for (const SlotPtr& slot : TSlot::list) {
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
    return ClickAt(slot->x, slot->y, error);
  }
  error = "no power-up slot for item '" + args[0] + "'";
  return false;
}

}  // namespace

void RegisterPowerUpsScript() {
  ScriptDriver::AddDumpField("powerUps", PowerUpsDump);
  ScriptDriver::AddCommand("power-up", ClickPowerUp);
}
