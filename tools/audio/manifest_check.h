#pragma once
// The sound manifest is written by hand and the effects by code; this keeps the two in step.
#include <string>
#include <vector>

#include "effects.h"

// Every manifest file must be made here and every effect listed there. Returns the
// disagreements as messages, none when they match.
std::vector<std::string> compareWithManifest(const std::string& manifestPath, const std::vector<Effect>& effects);
