#pragma once
// Ogg Vorbis files from clips. The stream serial number is fixed, so the same samples always
// give the same bytes.
#include <string>
#include <vector>

#include "clip.h"

struct OggSettings {
  float quality;      // vorbis VBR quality, 0..1
  std::string title;  // written as the TITLE comment
};

// One clip per channel, all of one length. Writes beside the target and renames, so a failed
// run never leaves a half file that looks finished. Throws std::runtime_error on failure.
void writeOgg(const std::string& path, const std::vector<const Clip*>& channels, const OggSettings& settings);
