#pragma once
// "TMovingCardPile": special cards on their way off the table once they were found.
#include <memory>

#include "table/holder.h"

class TMovingCardPile : public THolder {
 public:
  static std::shared_ptr<TMovingCardPile> Create();
  // The pile and every card in it at (px, py).
  void SetPosition(float px, float py);
  void Manage() override;
};
