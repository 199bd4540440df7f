#pragma once
// One button of the power-up bar with its tool tip. A button slot (characterSlot 0, the undo
// button) has uses and a disabled picture and is pinned to the bar. A power-up slot
// (characterSlot 1) has a charge instead: a grey cover over the part still uncharged, a lift
// and a pulsing glow once full, and it rises under the pointer.
// Every slot the bar makes is in the list of the type, which each new bar replaces.
#include <memory>
#include <string>

#include "platform/sprite.h"
#include "platform/tlist.h"
#include "platform/tool_tip.h"

class TSlot : public TSprite {
 public:
  static constexpr int UP = 0, DOWN = 1;

  // smallTip picks the small tool-tip picture (a button slot's).
  static std::shared_ptr<TSlot> CreateSpecial(const std::string& name, const ImagePtr& image, float x, float y,
                                              int characterSlot, int uses, const std::string& desc, int smallTip);
  void Draw() override;
  // One tick: the fade-in, whether the slot can be used now, and the glow.
  void Update();
  // 1 when a click on the slot would fire it.
  int Ready() const;
  // The tool tip gone at once (the slot was used).
  void HideTip();
  // One tick of the tool tip's fade-out.
  void FadeTipOut();
  // One charge step for a power-up slot, up to its maximum; nothing for a button slot.
  int IncreasePower();
  // The charge restored, e.g. from the save data, kept within 0 .. the maximum.
  void SetCharge(int charge);
  // The emptied slot after its effect has fired.
  void Empty();
  // 1 once a power-up slot holds its full charge.
  int Full() const { return characterSlot != 0 && chargeAmount >= characterMaxAmount ? 1 : 0; }
  // The cover's height for a charge: h - h * charge / max, worked in floats.
  float CoverFor(int charge) const;
  int SetSlotChargeAmountText();

  int id = 0;
  int Clicked = 0;  // clicked in this tick
  ImagePtr disabledImage;
  int characterSlot = 0;
  ImagePtr grayImage;         // a power-up slot's cover
  float characterAmount = 0;  // the cover's height still drawn
  int chargeAmount = 0, characterMaxAmount = 0;
  int broken = 0;
  int uses = 0;
  int disabled = 0;
  ToolTipPtr buttonToolTip;
  std::string desc;
  int moving = 0;     // 1 while sinking back after a hover
  float ooy = 0;      // the rest y: 5 pixels higher when full
  int notBought = 0;  // shown but not owned: dark and faint
  int ofy = 31;       // the extra height of a power-up slot's hover area

  static TList<TSlot> list;

 private:
  void UpdateUndo();
  void UpdateCharge();
  void DrawPowerUp();
};
using SlotPtr = std::shared_ptr<TSlot>;
