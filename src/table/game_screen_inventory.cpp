// The table's power-up bar: built at every deal with the undo button (its uses grow with two
// store items) and a slot for every power-up owned and chosen for the level, driven every tick
// of play, faded with the table's buttons and drawn.
#include <algorithm>
#include <string>
#include <vector>

#include "core/debug_log.h"
#include "core/game_text.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/strings.h"
#include "table/game_screen.h"
#include "table/inventory.h"

namespace {
constexpr float kBarX = 512, kBarY = 500;
constexpr float kFadeStep = 0.01f;
// The store items that each give one more undo per deal.
constexpr int kExtraUndoItems[] = {1, 17};
constexpr float kSlotsLeft = 20, kSlotsY = 758;
constexpr int kSpacingShrink = 8;

// The charge steps of an item from its text; a text that is not a positive number would leave
// a slot full from the start and divide the cover by zero, so it counts as one step.
int MaxCharge(int item) {
  const std::string key = "store_item" + std::to_string(item + 1) + "_max_amount";
  const int max = StrToInt(Text.Find(key));
  if (max > 0) return max;
  DebugLog(key + " is not a positive number; the slot charges in one step");
  return 1;
}
}  // namespace

int TGameScreen::CreateInventory() {
  inventory = TInventory::CreateSpecial(ImageBank.Find("inventory", 0), kBarX, kBarY);
  inventory->y = static_cast<float>(inventory->inventoryTopY);
  int uses = 1;
  for (int item : kExtraUndoItems)
    if (Player.SaveData.storeItem[static_cast<size_t>(item)] != 0) ++uses;
  if (miniGameMode != 0) return 0;
  inventory->AddSlot("undo", Text.Find("undo_slot"), ImageBank.Find("undo-button", 0), uses, 1);

  const TSaveData& save = Player.SaveData;
  std::vector<int> chosen;
  for (int i = 0; i < TSaveData::NO_OF_STORE_ITEMS; ++i)
    if (IsPowerUp(i) && save.storeItem[static_cast<size_t>(i)] != 0 &&
        save.storeItemSelected[static_cast<size_t>(i)] != 0)
      chosen.push_back(i);
  const int w = ImageBank.Find("store_item1_btn", 0)->w - kSpacingShrink * static_cast<int>(chosen.size());
  int n = 1;
  for (int i : chosen) {
    const std::string item = "store_item" + std::to_string(i + 1);
    const SlotPtr slot = inventory->AddCharacterWithXY(
        "STORE_ITEM" + std::to_string(i + 1), Text.Find(item + "_slot"), ImageBank.Find(item + "_btn", 0),
        kSlotsLeft + static_cast<float>(w * n++), kSlotsY, ImageBank.Find(item + "_btn-grey", 0));
    slot->characterMaxAmount = MaxCharge(i);
    slot->id = i;
  }
  SetCharacterAmounts();
  return 0;
}

int TGameScreen::InventoryControl() {
  if (inventory) inventory->Manage();
  return 0;
}

void TGameScreen::HideSlots() {
  for (const SlotPtr& slot : TSlot::list) slot->Alpha = 0;
}

void TGameScreen::FadeSlotsIn() {
  for (const SlotPtr& slot : TSlot::list) slot->Alpha = std::min(1.0f, slot->Alpha + kFadeStep * Delta);
}

void TGameScreen::FadeSlotsOut() {
  for (const SlotPtr& slot : TSlot::list) slot->Alpha = std::max(0.0f, slot->Alpha - kFadeStep * Delta);
  FadeSlotTipsOut();
}

void TGameScreen::FadeSlotTipsOut() {
  for (const SlotPtr& slot : TSlot::list) slot->FadeTipOut();
}

void TGameScreen::DrawInventory() {
  if (inventory) inventory->Draw();
}

void TGameScreen::DrawInventoryTips() {
  if (inventory) inventory->DrawTips();
}
