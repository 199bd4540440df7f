#pragma once
// Named sounds loaded from one folder, found by name in any case. Loading a name that is
// already there replaces the entry.
#include <map>
#include <string>

#include "platform/sound.h"

class TSoundBank {
 public:
  explicit TSoundBank(std::string folder) : Folder(std::move(folder)) {}

  // The default extension from the sounds manifest, with or without its dot ("ogg", ".ogg").
  void SetExtension(const std::string& extension);
  // Loads Folder + file (the default extension added when it has none) under the bank name of
  // file and name. pitch is the playback rate at play time, volume the base volume, loop 1
  // loops it. A failure is fatal: "Error loading sample " + path.
  SoundPtr Load(const std::string& file, float pitch = 1.0f, float volume = 1.0f, const std::string& name = "",
                int loop = 0);
  // Starts decoding the file Load would read on the decoding workers.
  void Prefetch(const std::string& file) const;
  // Missing: fatal "Sound '" + NAME + "' was not found in the SoundBank".
  SoundPtr Find(const std::string& name) const;
  int Count() const { return static_cast<int>(sounds_.size()); }

  std::string Folder;
  std::string Extension = ".ogg";

 private:
  std::map<std::string, SoundPtr> sounds_;
};

// A sound from a full path, in no bank. A failure is fatal: "Error loading sample " + path.
SoundPtr LoadSoundOrExit(const std::string& path, int flags = 0);
// Starts reading and decoding the file on the decoding workers for a LoadSoundOrExit that
// plays it at once: a long sound's PCM too, which its first play would otherwise decode on
// the main thread. With no audio device nothing long is decoded, as anywhere else.
void PrefetchPlayedSound(const std::string& path);

extern TSoundBank* SoundBankPtr;
#define SoundBank (*SoundBankPtr)
