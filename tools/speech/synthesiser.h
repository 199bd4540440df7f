#pragma once
// Runs a speech synthesiser of the system on one line of text, without a shell: the text goes
// to the synthesiser in a file, never on its command line.
#include <string>

#include "speech_voice.h"

enum class Engine { Festival, Espeak };
const char* EngineName(Engine engine);

// Writes the spoken text as a WAV file; false when the synthesiser is missing or fails.
bool Synthesise(Engine engine, const SpeechVoice& voice, const std::string& textFile, const std::string& wavFile);
