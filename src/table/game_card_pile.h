#pragma once
// The table: "GameCardPile", and its twin "CopyGameCardPile" holding the layout as dealt.
#include <memory>

#include "table/holder.h"

class TGameCardPile : public THolder {
 public:
  static std::shared_ptr<TGameCardPile> Create();
  static std::shared_ptr<TGameCardPile> CreateSpecial();
  // Moves, then every card's tick, re-deciding overlaps when checkOverlap asks for it once.
  void Manage() override;
  // Re-decides face state and clickability of every card now.
  void CheckAllOverlap();
  // Every card decides again at its next chance.
  void SetMove(int flag);
};
