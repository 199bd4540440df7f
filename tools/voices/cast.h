#pragma once
// Who speaks how: each character of the story has a voice of the synthesiser and a pitch.
#include <string>

struct CastVoice {
  std::string festivalVoice;  // the festival voice's selector, e.g. "voice_kal_diphone"
  std::string espeakVoice;    // the fallback's voice, e.g. "en-us+m3"
  int espeakPitch = 50;       // 0..99
  double pitch = 1.0;         // played faster and higher by this factor after synthesis
};

// The character's name as the story files spell it, a pose included ("pip_cheer" is Pip).
// Throws std::runtime_error for a name outside the cast.
const CastVoice& VoiceOf(const std::string& character);
