#pragma once
// Who speaks how: each character of the story has a voice of the synthesiser and a pitch.
#include <string>

#include "speech_voice.h"

// The character's name as the story files spell it, a pose included ("pip_cheer" is Pip).
// Throws std::runtime_error for a name outside the cast.
const SpeechVoice& VoiceOf(const std::string& character);
