#pragma once
// What the audio files share beyond the public sound interface: source creation.
#include <cstdint>
#include <functional>
#include <string>

// A new OpenAL source; 0 when the device is closed or has none left.
unsigned NewSource();
