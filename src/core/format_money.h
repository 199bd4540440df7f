#pragma once
// Numbers as the game shows them: scores, money and multipliers.
#include <string>

// The value written with 17 significant digits and cut (never rounded) after `decimals`
// digits; with 0 decimals the point goes too. No grouping separator is ever put in, whatever
// `groupSize` says. A non-zero width right-aligns the text in a field of width + decimals + 1
// characters (0 decimals counting as -1); a text longer than the field becomes "Error", and
// what still does not fit keeps its last characters.
std::string FormatNumber(double value, int decimals, int groupSize, int width);
// The whole-number part in decimal digits: 1234567 gives "1234567", 999.99 gives "999".
std::string FormatMoney(double value);
