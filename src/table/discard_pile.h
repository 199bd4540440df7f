#pragma once
// The discard pile "TDiscardPile": the played cards, the last one on top.
#include <memory>

#include "table/holder.h"

class TDiscardPile : public THolder {
 public:
  static std::shared_ptr<TDiscardPile> Create();
  // The pile and every card on it at (px, py).
  void SetPosition(float px, float py);
  void Manage() override;
};
