#pragma once
// A burst of coloured sparkles over a card: where a token becomes a card and where a power-up
// puts a card down or knocks one off.
#include "table/card.h"

void SparkleOverCard(const TCard& card, int count);
