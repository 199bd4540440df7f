// The table's power-up bar: built at every deal with the undo button (its uses grow with two
// store items), driven every tick of play, faded with the table's buttons and drawn.
#include <algorithm>

#include "core/game_text.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "table/game_screen.h"
#include "table/inventory.h"

namespace {
constexpr float kBarX = 512, kBarY = 500;
constexpr float kFadeStep = 0.01f;
// The store items that each give one more undo per deal.
constexpr int kExtraUndoItems[] = {1, 17};
}  // namespace

int TGameScreen::CreateInventory() {
  inventory = TInventory::CreateSpecial(ImageBank.Find("inventory", 0), kBarX, kBarY);
  inventory->y = static_cast<float>(inventory->inventoryTopY);
  int uses = 1;
  for (int item : kExtraUndoItems)
    if (Player.SaveData.storeItem[static_cast<size_t>(item)] != 0) ++uses;
  if (miniGameMode != 0) return 0;
  inventory->AddSlot("undo", Text.Find("undo_slot"), ImageBank.Find("undo-button", 0), uses, 1);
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
