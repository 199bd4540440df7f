#pragma once
// What the chocolate game's driver part shares with the tests.
#include <optional>
#include <utility>

#include "minigames/chocolate.h"

// A point where a press takes this strip of the shown chocolate game: on one of its pixels well
// inside its shape (so that a drop a little beside its place still has the pointer over the
// place), under no strip drawn above it and off the SKIP button; the nearest such point to its
// centre, else any; none when no pixel can be taken.
std::optional<std::pair<float, float>> ChocolatePickPoint(const ChocolatePtr& strip);
