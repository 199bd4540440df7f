#include "core/tester_names.h"

#include <cstdint>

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

// The names read for the settings' revision: the table asks several times a tick, and a
// settings look-up costs more than all the rest of the question.
struct ReadNames {
  bool read = false;
  uint64_t revision = 0;
  std::string names[3];
};

const std::string& NameOf(TesterRole role) {
  constexpr TesterRole kRoles[] = {TesterRole::Cheats, TesterRole::TestMode, TesterRole::MusicName};
  const int index = static_cast<int>(role);
  if (index < 0 || index >= 3) return KeyOf(role).shippedName;
  thread_local ReadNames cache;
  const TSettings& settings = Game.Settings;
  if (!cache.read || cache.revision != settings.ExtraRevision()) {
    for (TesterRole r : kRoles) {
      const RoleKey& k = KeyOf(r);
      cache.names[static_cast<int>(r)] = settings.Get(k.key, k.shippedName);
    }
    cache.revision = settings.ExtraRevision();
    cache.read = true;
  }
  return cache.names[index];
}
}  // namespace

std::string TesterName(TesterRole role) { return NameOf(role); }

bool IsTesterName(const std::string& playerName, TesterRole role) {
  const std::string& name = NameOf(role);
  return !name.empty() && EqualsNoCase(playerName, name);
}
