#pragma once
// A driver's player as its file holds it, read back the way the game reads a profile.
#include <string>

#include "core/save_data.h"
#include "platform/binary_stream.h"
#include "platform/game.h"
#include "platform/profile.h"
#include "support/headless_game.h"

struct SavedPlayer {
  int level = 0, score = 0;
  TSaveData save;
};

inline SavedPlayer ReadSavedPlayer(const std::string& dataHome, const std::string& name = "Player") {
  HeadlessGame h;
  Game.ProfilePath = dataHome + "/Quillmoor/Glimmerdeck/profiles/";
  SavedPlayer saved;
  auto profile = TProfile::Create(name);
  profile->LoadUserFunction = [&saved](TBinaryStream& in) { return saved.save.Load(in); };
  profile->Load();
  saved.level = profile->CurrentLevel;
  saved.score = profile->Score;
  return saved;
}
