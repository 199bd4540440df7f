#pragma once
#include "canvas.h"
#include "suits.h"

// Card pictures other generators reuse (the options screen shows them in miniature).
void draw_card_face(Canvas& card, int set, Suit suit, int value);
void draw_card_back(Canvas& card, int n);
