#include "core/tester_names.h"

#include "platform/game.h"
#include "platform/strings.h"

namespace {
struct RoleKey {
  std::string key;
  std::string shippedName;
};

// Made once: the table and every mini-game ask on each tick.
const RoleKey& KeyOf(TesterRole role) {
  static const RoleKey kCheats{"TesterCheatsName", "MAPLETUB"};
  static const RoleKey kTestMode{"TesterTestModeName", "QUIVERBALM"};
  static const RoleKey kMusicName{"TesterMusicName", "PRUNT584"};
  static const RoleKey kNone{"", ""};
  switch (role) {
    case TesterRole::Cheats:
      return kCheats;
    case TesterRole::TestMode:
      return kTestMode;
    case TesterRole::MusicName:
      return kMusicName;
  }
  return kNone;
}
}  // namespace

std::string TesterName(TesterRole role) {
  const RoleKey& k = KeyOf(role);
  return Game.Settings.Get(k.key, k.shippedName);
}

bool IsTesterName(const std::string& playerName, TesterRole role) {
  const std::string name = TesterName(role);
  return !name.empty() && EqualsNoCase(playerName, name);
}
