/*
 * Builds the power-up bar and runs it tick by tick. CreateSpecial has to come first, since it
 * reads the places that AddSlot hands out and replaces the shared TSlot::list, which drops the
 * slots of an earlier bar. On a tick, Manage forgets the last click, lets Hover pick a single slot
 * under the pointer, and then has ManageSlot animate the slots and turn an accepted click into
 * ClickedName. Fire compares that name with the known power-ups and runs the matching effect.
 */
#include "table/inventory.h"

#include <algorithm>

#include "core/debug_log.h"
#include "core/program_globals.h"
#include "platform/errors.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/maths.h"
#include "platform/sound_bank.h"
#include "platform/strings.h"
#include "platform/xml.h"
#include "table/game_screen.h"
#include "table/table_sound.h"

namespace {
constexpr int kDefaultSlotY = -45;
constexpr int kDefaultSlotXFromEdge = 95;
constexpr int kManaged = 2;
constexpr float kHoverRise = 30;

// The slot's x and y are its centre. The top edge of the area does not depend on ofy, so for a
// power-up slot ofy lengthens the area downwards.
bool UnderPointer(const TSlot& slot) {
  const float mx = Game.Mouse.GetX(), my = Game.Mouse.GetY();
  const float height = static_cast<float>(slot.h + (slot.characterSlot ? slot.ofy : 0));
  return RectsOverlap(mx, my, 1, 1, slot.x - static_cast<float>(slot.w2), slot.y - static_cast<float>(slot.h2),
                      static_cast<float>(slot.w), height);
}
}  // namespace

std::shared_ptr<TInventory> TInventory::CreateSpecial(const ImagePtr& image, float x, float y) {
  auto bar = std::make_shared<TInventory>();
  bar->Init(image, x, y, 0);
  bar->oy = y;
  // These defaults hold only when the file has no items element. slotGap then stays 0, so every
  // button slot would land on the same place.
  bar->slotX = static_cast<int>(x + static_cast<float>(bar->w2 - kDefaultSlotXFromEdge));
  bar->slotY = kDefaultSlotY;
  bar->ReadPlaces(Game.DataPrefix + "data/xml/game/inventory.xml");
  TSlot::list = TList<TSlot>();
  return bar;
}

void TInventory::ReadPlaces(const std::string& path) {
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load file: " + path);
  const TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "inventory") throw RunTimeError("Not a inventory file!");
  for (const TxmlNode& node : root.getChildren()) {
    if (node.getName() != "items") continue;
    const std::string x = node.getAttribute("x"), y = node.getAttribute("y"), gap = node.getAttribute("gapx");
    DebugLog("xx = " + x + " yy=" + y + " gx" + gap);
    slotX = StrToInt(x);
    slotY = StrToInt(y);
    slotGap = StrToInt(gap);
  }
}

SlotPtr TInventory::AddSlot(const std::string& name, const std::string& desc, const ImagePtr& image, int uses,
                            int disabled) {
  const SlotPtr slot =
      TSlot::CreateSpecial(name, image, static_cast<float>(slotX),
                           static_cast<float>(static_cast<int>(y + static_cast<float>(slotY))), 0, uses, desc, 1);
  slot->disabledImage = ImageBank.Find(image->name + "_disabled", 0);
  slot->disabled = disabled;
  // No button slot puts a picture on the pointer.
  DebugLog(name + " alt is null!!");
  slotX += slotGap;
  TSlot::list.AddLast(slot);
  return slot;
}

SlotPtr TInventory::AddCharacterWithXY(const std::string& name, const std::string& desc, const ImagePtr& image, float x,
                                       float y, const ImagePtr& gray) {
  const SlotPtr slot = TSlot::CreateSpecial(name, image, static_cast<float>(static_cast<int>(x)),
                                            static_cast<float>(static_cast<int>(y)), 1, 0, desc, 0);
  slot->ox = slot->x;
  slot->oy = slot->ooy = slot->y;
  slot->grayImage = slot->disabledImage = gray;
  // gray must not be null: its height is the starting cover, the full height of the gray picture.
  slot->characterAmount = static_cast<float>(gray->h);
  slot->chargeAmount = 0;
  slot->Alpha = 0;
  slot->SetSlotChargeAmountText();
  TSlot::list.AddLast(slot);
  return slot;
}

SlotPtr TInventory::GetSlot(const std::string& name) {
  const std::string wanted = UpperCase(name);
  for (const SlotPtr& slot : TSlot::list)
    if (UpperCase(slot->name) == wanted) return slot;
  return nullptr;
}

int TInventory::Clicked(const std::string& name) {
  // An empty ClickedName is refused first, so asking for an empty name does not match when nothing
  // was clicked.
  if (ClickedName.empty() || UpperCase(name) != ClickedName) return 0;
  ClickedName.clear();
  return 1;
}

int TInventory::Manage() {
  showInventory = kManaged;
  if (TSlot::list.Count() == 0) return 0;
  ClickedName.clear();
  Hover();
  for (const SlotPtr& slot : TSlot::list) ManageSlot(slot);
  return 0;
}

void TInventory::Hover() {
  slotOverlapList.Clear();
  if (Game.Mouse.GetY() <= ScreenHeight)
    for (const SlotPtr& slot : TSlot::list)
      if (UnderPointer(*slot)) slotOverlapList.Add(slot);
  // Where slots overlap, the last in the list wins, which is also the one Draw paints last.
  lasSlot = slotOverlapList.Last();
  if (lasSlot && lasSlot->moving != 0) {
    lasSlot->moving = 0;
    lasSlot->tweenTimer = 0;
  }
}

void TInventory::Rise(TSlot& slot, float top) {
  if (slot.moving == 0 && slot.y > top) slot.y = std::max(top, slot.y - Delta);
}

void TInventory::Sink(TSlot& slot) {
  if (slot.moving != 1 && slot.moving != -1) {
    slot.moving = 1;
    slot.tweenTimer = 0;
  }
  if (slot.moving == 1 && slot.y < slot.ooy) slot.y = std::min(slot.ooy, slot.y + Delta);
}

void TInventory::ManageSlot(const SlotPtr& slot) {
  TSlot& s = *slot;
  s.Update();
  // A tilted slot rises less: with ooy at 700, the top is 670 for no rotation and 685 at 60
  // degrees.
  const float top = s.ooy - kHoverRise * static_cast<float>(CosDeg(s.Rotation));
  if (slot == lasSlot) {
    // The mode test keeps SetGlow from being called again on every tick of a hover.
    if (s.characterSlot == 0 && s.GlowMode != 3) s.SetGlow(3, 0, 0.7f, 0, 0.4f);
    s.buttonToolTip->Collide(1);
    if (!s.broken && !s.disabled && GameScreen.mouseItem == 0) s.Clicked = Game.Mouse.GetMh(1) && s.Ready() ? 1 : 0;
    Rise(s, top);
  } else {
    if (s.characterSlot == 0) {
      s.GlowMode = 2;
      s.GlowSpeed = 0.4f;
    }
    s.buttonToolTip->Collide(0);
    Sink(s);
  }
  // Button slots are put back at their place on the bar after Rise or Sink, so only power-up slots
  // visibly rise.
  if (s.characterSlot == 0) s.y = static_cast<float>(static_cast<int>(y + static_cast<float>(slotY)));
  if (s.Clicked && GameScreen.Player.canClick) {
    ClickedName = UpperCase(s.name);
    Fire(s);
  }
  // A click made while canClick is off is dropped here rather than kept for later.
  s.Clicked = 0;
}

// Each item index is one below the number in the slot's name, and it picks the use counter and the
// lock. Two slots share AddUsefulcard under items 9 and 21, so they are counted and locked
// separately. A name matched here is used up; any other stays in ClickedName until the next Manage
// at the latest.
void TInventory::Fire(TSlot& slot) {
  if (Clicked("STORE_ITEM17"))
    RemoveRandomCard(16, slot);
  else if (Clicked("STORE_ITEM4"))
    AddAceToTheDeck(3, slot);
  else if (Clicked("STORE_ITEM9"))
    RemoveAllTopCards(8, slot);
  else if (Clicked("STORE_ITEM10"))
    AddUsefulcard(9, slot);
  else if (Clicked("STORE_ITEM21"))
    AddWildCard(20, slot);
  else if (Clicked("STORE_ITEM22"))
    AddUsefulcard(21, slot);
  else if (Clicked("STORE_ITEM6"))
    MixUpCards(5, slot);
  else if (Clicked("UNDO")) {
    Play(SoundBank.Find("buttonclick"));
    DebugLog("UNDO");
    slot.HideTip();
    GameScreen.ManageUndo(slot);
  }
}

void TInventory::Draw() {
  for (const SlotPtr& slot : TSlot::list) {
    slot->RoundCoords = 1;
    slot->Draw();
  }
}

void TInventory::DrawTips() {
  for (const SlotPtr& slot : TSlot::list) slot->buttonToolTip->Draw();
}
