/*
 * Turns one layout node into a plain slot record and tells which kind of card the slot takes. Both
 * the check before the deal and the deal itself read the nodes through here, so they judge a slot
 * by the same values.
 */
#include "table/level_slot.h"

#include "platform/strings.h"
#include "platform/xml.h"

TLevelSlot TLevelSlot::Read(const TxmlNode& node) {
  auto number = [&](const char* name) { return StrToInt(node.getAttribute(name)); };
  auto decimal = [&](const char* name) { return StrToFloat(node.getAttribute(name)); };
  TLevelSlot s;
  s.x = decimal("x");
  s.y = decimal("y");
  s.z = number("z");
  s.angle = decimal("angle");
  s.showFace = number("showFace");
  s.chef = number("chef");
  s.blocker3 = number("blocker3");
  s.unblocker3 = number("unblocker3");
  s.blocker4 = number("blocker4");
  s.unblocker4 = number("unblocker4");
  s.blocker2 = number("blocker2");
  s.unblocker2 = number("unblocker2");
  s.blocker1 = number("blocker1");
  s.unblocker1 = number("unblocker1");
  s.blocker5 = number("blocker5");
  s.unblocker5 = number("unblocker5");
  return s;
}

// One nonzero unblocker flag is enough; blockers and the hat do not count. CheckSlots leaves such
// a slot out of the cards needed from the deck, and DealSlot makes a new card for it.
bool TLevelSlot::HoldsUnblocker() const {
  return unblocker3 != 0 || unblocker4 != 0 || unblocker2 != 0 || unblocker1 != 0 || unblocker5 != 0;
}
