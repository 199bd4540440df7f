#pragma once
// One button of the power-up bar with its tool tip. A button slot (characterSlot 0, the undo
// button) has uses and a disabled picture and is pinned to the bar. Power-up slots
// (characterSlot 1) are the same type with a charge: they will add their cover, their charge
// and their rise under the pointer where `Ready`, `Update` and `Draw` tell the kinds apart.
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

  int id = 0;
  int Clicked = 0;  // clicked in this tick
  ImagePtr disabledImage;
  int characterSlot = 0;
  ImagePtr grayImage;  // a power-up slot's cover
  float characterAmount = 0;  // the cover's height still drawn
  int chargeAmount = 0, characterMaxAmount = 0;
  int uses = 0;
  int disabled = 0;
  ToolTipPtr buttonToolTip;
  std::string desc;
  int notBought = 0;  // shown but not owned: dark and faint
  int ofy = 31;  // the extra height of a power-up slot's hover area

  static TList<TSlot> list;

 private:
  void UpdateUndo();
};
using SlotPtr = std::shared_ptr<TSlot>;
