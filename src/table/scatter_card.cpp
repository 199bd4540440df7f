/*
 * Fetches a card's home by a number counted from 1, shifted to the list's index from 0.
 */
#include "table/scatter_card.h"

#include <string>

#include "core/debug_log.h"

ScatterCardPtr TScatterList::GetCard(int i) const {
  ScatterCardPtr card = ValueAtIndex(i - 1);
  if (!card) DebugLog("Cant Get a Card = number=" + std::to_string(i) + " n=" + std::to_string(Count()));
  return card;
}
