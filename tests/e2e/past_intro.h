#pragma once
// A script's first lines when it starts where a player would: past the intro, which plays after
// loading and is skipped with a key once it has begun.
#include <string>

inline const std::string kPastIntro = "ticks 130\nkey Space\n";
