#pragma once
// One line of text spoken at build time, by festival where its voice is installed, else by
// espeak-ng, as a clip at the rate every generated sound uses.
#include <filesystem>
#include <string>

#include "clip.h"
#include "speech_voice.h"

// The spoken line, `voice.pitch` times faster and higher, peaking at `peak`, its edges faded.
// The synthesiser's output is cached in `cache` under a hash of everything that shapes it, so a
// rebuild only speaks lines that are new or changed. Throws std::runtime_error naming `where`
// when neither synthesiser can speak it.
Clip SpeakLine(const SpeechVoice& voice, const std::string& text, const std::filesystem::path& cache, float peak,
               const std::string& where);
