/*
 * Reports the store to the test driver's scripts as one dump field, built afresh from the store
 * screen at each call, with the items nested as an array.
 */
#include "app/store_script.h"

#include "frontend/store_screen.h"
#include "platform/dump_value.h"
#include "platform/game.h"
#include "platform/script_driver.h"

namespace {
TDumpValue StoreDump() {
  // The pointer's own null test matters: with no store and no current screen the two would compare
  // equal, and the item list would be read through null.
  if (!StoreScreenPtr || Game.CurrentTScreen != StoreScreenPtr || !StoreScreen.ShopItems) return TDumpValue();
  const TStoreScreen& store = StoreScreen;
  TDumpValue items = TDumpValue::Array();
  for (const ShopItemPtr& item : *store.ShopItems)
    items.Add(TDumpValue::Object()
                  .Set("code", item->codeName)
                  .Set("x", item->x)
                  .Set("y", item->y)
                  .Set("cost", item->cost)
                  .Set("bought", item->bought)
                  .Set("brightness", item->col));
  const bool buying = store.DialogBuy && store.DialogBuy->Active;
  return TDumpValue::Object()
      .Set("page", store.page)
      .Set("sliding", store.moveState != 0 ? 1 : 0)
      .Set("items", items)
      .Set("buying", buying ? TDumpValue(store.DialogBuy->item->codeName) : TDumpValue());
}
}  // namespace

void RegisterStoreScript() { ScriptDriver::AddDumpField("store", StoreDump); }
