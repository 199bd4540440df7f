#pragma once
#include "canvas.h"

// Card back n (1…12) on a 96 × 137 canvas.
void draw_card_back(Canvas& card, int n);
