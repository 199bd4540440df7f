#pragma once
// What the audio files share beyond the public sound interface: the clock that times silent
// channels, the log line writer, and source creation.
#include <cstdint>
#include <functional>
#include <string>

// Monotonic milliseconds for silent playback; tests replace the source (empty restores it).
uint64_t AudioMillisecs();
void SetAudioMillisecsSource(std::function<uint64_t()> source);

void AudioLog(const std::string& text);

// A new OpenAL source; 0 when the device is closed or has none left.
unsigned NewSource();
