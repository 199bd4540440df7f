#include "core/tester_names.h"

#include "platform/game.h"
#include "platform/strings.h"

namespace {
struct RoleKey {
  const char* key;
  const char* shippedName;
};

RoleKey KeyOf(TesterRole role) {
  switch (role) {
    case TesterRole::Cheats:
      return {"TesterCheatsName", "MAPLETUB"};
    case TesterRole::TestMode:
      return {"TesterTestModeName", "QUIVERBALM"};
    case TesterRole::MusicName:
      return {"TesterMusicName", "PRUNT584"};
  }
  return {"", ""};
}
}  // namespace

std::string TesterName(TesterRole role) {
  const RoleKey k = KeyOf(role);
  return Game.Settings.Get(k.key, k.shippedName);
}

bool IsTesterName(const std::string& playerName, TesterRole role) {
  const std::string name = TesterName(role);
  return !name.empty() && EqualsNoCase(playerName, name);
}
