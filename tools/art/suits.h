#pragma once
#include <cairo.h>

#include <string>

#include "palette.h"

// The four suits in the card atlas order: clubs, diamonds, hearts, spades.
enum class Suit { Clubs, Diamonds, Hearts, Spades };
constexpr Suit kSuits[] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};

bool is_red(Suit suit);
std::string suit_name(Suit suit);
// Adds the pip outline centred on (cx, cy), `size` pixels tall.
void suit_path(cairo_t* cr, Suit suit, double cx, double cy, double size);
// A filled pip with a soft top light, in the given colour.
void suit_pip(cairo_t* cr, Suit suit, double cx, double cy, double size, Rgb colour);
