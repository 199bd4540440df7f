#pragma once
// Breaking text into lines that fit a width in an image font.
#include <string>
#include <vector>

class TImageFont;

// Wraps each line at spaces so that no line is wider than `width` pixels in `font`; a word
// wider than the width stands alone on its line. A width of 0 or no font leaves the lines.
std::vector<std::string> WordWrap(const std::vector<std::string>& lines, int width, TImageFont* font);

// As WordWrap, and a word still wider than the width (a long path) is broken too: after the
// last "/" or "\\" that fits, else after the last character that fits.
std::vector<std::string> WrapBreakingWords(const std::vector<std::string>& lines, int width, TImageFont* font);
