// The sound bank and the fatal sound loader.
#include "platform/sound_bank.h"

#include "platform/bank_names.h"
#include "platform/decode_queue.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"

// Loads sounds by path and keeps them under bank names, using work started ahead of time where
// there is some. The prefetch calls and LoadSoundOrExit meet in one decode queue keyed by the
// resolved path, so both sides must build the same path for a prefetch to be used.
TSoundBank* SoundBankPtr = nullptr;

SoundPtr LoadSoundOrExit(const std::string& path, int flags) {
  (void)flags;  // sounds have no load flags on this platform
  SoundPtr sound;
  if (!TDecodeQueue<SoundPtr>::Instance().Take(ResolvePath(path), sound)) sound = LoadSoundFile(path);
  if (!sound) {
    ccRunTimeError("Error loading sample " + path, 1);
    return nullptr;
  }
  sound->name = BankEntryName(path, "");
  return sound;
}

void PrefetchPlayedSound(const std::string& path) {
  // Read on the calling thread and captured by value, so the queued job does not touch Audio.
  const bool audible = !Audio.Silent();
  TDecodeQueue<SoundPtr>::Instance().Add(ResolvePath(path), [path, audible] {
    SoundPtr sound = LoadSoundFile(path);
    // A failed decode leaves the samples empty: the play decodes again and logs it.
    if (sound && audible) sound->Decode();
    return sound;
  });
}

void TSoundBank::Prefetch(const std::string& file) const {
  std::string path = WithDefaultExtension(Folder + file, Extension);
  TDecodeQueue<SoundPtr>::Instance().Add(ResolvePath(path), [path] { return LoadSoundFile(path); });
}

void TSoundBank::SetExtension(const std::string& extension) {
  // "ogg" becomes ".ogg", while ".ogg" and an empty string are kept as they are.
  Extension = extension.empty() || extension[0] == '.' ? extension : "." + extension;
}

SoundPtr TSoundBank::Load(const std::string& file, float pitch, float volume, const std::string& name, int loop) {
  SoundPtr sound = LoadSoundOrExit(WithDefaultExtension(Folder + file, Extension));
  if (!sound) return nullptr;
  // Overwrites the name LoadSoundOrExit took from the path; the map key below is this same string,
  // so the two agree.
  sound->name = BankEntryName(file, name);
  sound->pitch = pitch;
  sound->volume = volume;
  sound->loop = loop;
  sounds_[sound->name] = sound;
  return sound;
}

SoundPtr TSoundBank::Find(const std::string& name) const {
  std::string key = UpperCase(name);
  auto it = sounds_.find(key);
  if (it != sounds_.end()) return it->second;
  ccRunTimeError("Sound '" + key + "' was not found in the SoundBank", 1);
  return nullptr;
}
