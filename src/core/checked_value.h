#pragma once
// A profile file is only as good as the disk and the hands it passed through: a value the game
// uses as an index, a design number or a mode is replaced by its default when it lies outside
// the range the game can use, and the log says so.
#include <cstdint>
#include <string>

// `value` when it lies in lo..hi, otherwise `fallback`, with the log line
// "<field> = <value> is out of range <lo>..<hi>, reset to <fallback>". The value is taken
// wide so that a caller can pass a sum or difference of two stored ints without overflow.
int CheckedValue(const std::string& field, int64_t value, int lo, int hi, int fallback);
