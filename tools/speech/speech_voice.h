#pragma once
// How one speaker sounds: a voice of each synthesiser and a pitch.
#include <string>

struct SpeechVoice {
  std::string festivalVoice;  // the festival voice's selector, e.g. "voice_kal_diphone"
  std::string espeakVoice;    // the fallback's voice, e.g. "en-us+m3"
  int espeakPitch = 50;       // 0..99
  int espeakWordsPerMinute = 150;
  double pitch = 1.0;  // played faster and higher by this factor after synthesis
};
