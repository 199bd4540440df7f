#pragma once
// The power-up bar along the bottom of the table: its button slots (the undo button) at the
// places read from "data/xml/game/inventory.xml", the power-up slots beside them, the hover,
// tool tips and clicks of every slot, and what a clicked slot sets off (inventory_effects.cpp). A new bar is made at
// every deal; its slots are the list of TSlot.
#include <memory>
#include <string>

#include "platform/particle.h"
#include "platform/sound.h"
#include "platform/sprite.h"
#include "platform/tlist.h"
#include "table/card.h"
#include "table/slot.h"

class TInventory : public TSprite {
 public:
  // At (x, y) with the button places read from the file; empties the slot list.
  static std::shared_ptr<TInventory> CreateSpecial(const ImagePtr& image, float x, float y);
  // A button slot at the next button place; its disabled picture is image's name + "_disabled".
  SlotPtr AddSlot(const std::string& name, const std::string& desc, const ImagePtr& image, int uses, int disabled);
  // A power-up slot at (x, y), fully covered by gray; it fades in.
  SlotPtr AddCharacterWithXY(const std::string& name, const std::string& desc, const ImagePtr& image, float x, float y,
                             const ImagePtr& gray);
  // 1, and the click used up, when the slot clicked in this tick has that name.
  int Clicked(const std::string& name);
  // One tick: hover, tool tips, clicks, and the clicked slot's effect.
  int Manage();
  // The slots; the bar's own picture is not drawn.
  void Draw() override;
  void DrawTips();
  // The slot of that name in any case, null when there is none.
  static SlotPtr GetSlot(const std::string& name);

  // The power-ups' effects, each fired by its slot with its store item. Each returns 1 when it
  // fired; one that finds nothing to act on does nothing and keeps the charge.
  int RemoveRandomCard(int item, TSlot& slot);
  int RemoveAllTopCards(int item, TSlot& slot);
  int MixUpCards(int item, TSlot& slot);
  int AddAceToTheDeck(int item, TSlot& slot);
  int AddWildCard(int item, TSlot& slot);
  int AddUsefulcard(int item, TSlot& slot);
  // The sparkles where a card leaves the table or arrives from a power-up.
  static int CreateParticlesAtCard(const TCard& card);
  // The removal projectile's arrival: its card is knocked off when it is still a free card.
  static int RemoveCardFromParticle(TParticle& p);
  // The projectile's trailing sparks fade once they arrive.
  static int FadeParticle(TParticle& p);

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
  void Rise(TSlot& slot, float top);
  void Sink(TSlot& slot);
  void Fire(TSlot& slot);
  // The common steps of a power-up that fires.
  static void Spend(int item, TSlot& slot, const SoundPtr& sound);
  // A new card from the slot onto the discard pile, where it becomes the top card.
  static void FlyToDiscardPile(const CardPtr& card, const TSlot& slot);
};
