#pragma once
// The speech synthesisers' output: a RIFF WAV of 16-bit PCM, read into a clip at the rate
// every generated sound uses.
#include <string>

#include "clip.h"

// Mixes the channels down and resamples linearly. Throws on anything but 16-bit PCM.
Clip readWav(const std::string& path);
