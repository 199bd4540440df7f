#pragma once
#include "canvas.h"
#include "suits.h"

// One face of card set 1, 2 or 3 on a 96 × 137 canvas (the options screen reuses them in miniature).
void draw_card_face(Canvas& card, int set, Suit suit, int value);
