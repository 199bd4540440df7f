#pragma once
// The synthesisers' output: 16-bit PCM WAV files.
#include <string>
#include <vector>

struct Speech {
  int rate = 0;
  std::vector<float> samples;  // mono, -1..1 (a stereo file is mixed down)
};

// Throws std::runtime_error when the file is missing or not 16-bit PCM.
Speech ReadWav(const std::string& path);
