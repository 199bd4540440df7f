#include "cast.h"

#include <map>
#include <stdexcept>

namespace {
const std::map<std::string, SpeechVoice>& Cast() {
  static const std::map<std::string, SpeechVoice> cast = {
      // Frostwig the snowman: a deep, unhurried man's voice.
      {"frostwig", {"voice_kal_diphone", "en-us+m3", 30, 150, 0.94}},
      // Hazel the baker: a warm woman's voice.
      {"hazel", {"voice_cmu_us_slt_arctic_hts", "en-us+f3", 50, 150, 1.0}},
      // Pip: the same voice, younger and brighter.
      {"pip", {"voice_cmu_us_slt_arctic_hts", "en-us+f4", 75, 150, 1.2}},
  };
  return cast;
}
}  // namespace

const SpeechVoice& VoiceOf(const std::string& character) {
  const std::string who = character.substr(0, character.find('_'));
  const auto found = Cast().find(who);
  if (found == Cast().end()) throw std::runtime_error("no voice for the character '" + character + "'");
  return found->second;
}
