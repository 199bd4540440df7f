// Menu sounds, shared by path.
#include "platform/menu_sound.h"

#include <map>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/strings.h"

// Looks the resolved path up in a static map of weak pointers, so a sound that some menu still
// holds is shared, while one that has expired is loaded again and replaces its entry.
SoundPtr LoadMenuSound(const std::string& name) {
  static std::map<std::string, std::weak_ptr<TSound>> loaded;
  std::string path = Game.SoundPath + name + Game.MenuSoundExtension;
  std::string key = ResolvePath(path);
  if (SoundPtr sound = loaded[key].lock()) return sound;
  SoundPtr sound = LoadSoundFile(key);
  if (!sound) {
    ccRunTimeError("Error loading sample " + path, 1);
    return nullptr;
  }
  sound->name = UpperCase(name);
  loaded[key] = sound;
  return sound;
}
