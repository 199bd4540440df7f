#pragma once
// The power-up bar along the bottom of the table: its button slots (the undo button) at the
// places read from "data/xml/game/inventory.xml", the hover, tool tips and clicks of every
// slot, and what a clicked slot sets off. A new bar is made at every deal; its slots are the
// list of TSlot.
#include <memory>
#include <string>

#include "platform/sprite.h"
#include "platform/tlist.h"
#include "table/slot.h"

class TInventory : public TSprite {
 public:
  // At (x, y) with the button places read from the file; empties the slot list.
  static std::shared_ptr<TInventory> CreateSpecial(const ImagePtr& image, float x, float y);
  // A button slot at the next button place; its disabled picture is image's name + "_disabled".
  SlotPtr AddSlot(const std::string& name, const std::string& desc, const ImagePtr& image, int uses, int disabled);
  // 1, and the click used up, when the slot clicked in this tick has that name.
  int Clicked(const std::string& name);
  // One tick: hover, tool tips, clicks, and the clicked slot's effect.
  int Manage();
  // The slots; the bar's own picture is not drawn.
  void Draw() override;
  void DrawTips();
  // The slot of that name in any case, null when there is none.
  static SlotPtr GetSlot(const std::string& name);

  int showInventory = 0;  // 2 once the bar is managed
  int inventoryTopY = 685;
  int slotX = 0, slotY = 0;  // the next button place; y from the bar's y
  int slotGap = 0;
  std::string ClickedName;
  TList<TSlot> slotOverlapList;
  SlotPtr lasSlot;  // the slot under the pointer

 private:
  void ReadPlaces(const std::string& path);
  void Hover();
  void ManageSlot(const SlotPtr& slot);
  void Fire(TSlot& slot);
};
