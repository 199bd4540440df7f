// The tester names: shipped in the settings, the same names in code when the key is missing,
// compared without regard to case, and switched off by an empty value.
#include "core/tester_names.h"

#include <gtest/gtest.h>

#include "platform/game.h"
#include "support/headless_game.h"

namespace {

const struct {
  TesterRole role;
  const char* key;
  const char* name;
} kRoles[] = {{TesterRole::Cheats, "TesterCheatsName", "MAPLETUB"},
              {TesterRole::TestMode, "TesterTestModeName", "QUIVERBALM"},
              {TesterRole::MusicName, "TesterMusicName", "PRUNT584"}};

TEST(TesterNames, TheShippedSettingsHoldEachRolesName) {
  HeadlessGame h;  // its settings are a copy of the shipped ini
  for (const auto& r : kRoles) {
    EXPECT_EQ(Game.Settings.Get(r.key, "<missing>"), r.name);
    EXPECT_EQ(TesterName(r.role), r.name);
  }
}

TEST(TesterNames, EachRoleMatchesOnlyItsOwnNameInAnyCase) {
  HeadlessGame h;
  Game.Settings = TSettings{};  // settings without the keys: the names in code stand
  for (const auto& r : kRoles) {
    EXPECT_EQ(TesterName(r.role), r.name);
    for (const auto& other : kRoles) EXPECT_EQ(IsTesterName(other.name, r.role), other.role == r.role) << r.key;
  }
  EXPECT_TRUE(IsTesterName("MapleTub", TesterRole::Cheats));
  EXPECT_TRUE(IsTesterName("prunt584", TesterRole::MusicName));
  EXPECT_FALSE(IsTesterName("MAPLETUB ", TesterRole::Cheats));
  EXPECT_FALSE(IsTesterName("", TesterRole::Cheats));
}

TEST(TesterNames, AnEmptySettingSwitchesItsRoleOff) {
  HeadlessGame h;
  Game.Settings.Set("TesterTestModeName", "");
  EXPECT_FALSE(IsTesterName("QUIVERBALM", TesterRole::TestMode));
  EXPECT_FALSE(IsTesterName("", TesterRole::TestMode));
  EXPECT_TRUE(IsTesterName("MAPLETUB", TesterRole::Cheats));
}

TEST(TesterNames, ANameIsReadAgainOnceTheSettingsChange) {
  HeadlessGame h;
  EXPECT_TRUE(IsTesterName("MAPLETUB", TesterRole::Cheats));
  Game.Settings.Set("TesterCheatsName", "Birch");
  EXPECT_FALSE(IsTesterName("MAPLETUB", TesterRole::Cheats));
  EXPECT_TRUE(IsTesterName("BIRCH", TesterRole::Cheats));
  EXPECT_EQ(TesterName(TesterRole::Cheats), "Birch");
  const TSettings birch = Game.Settings;
  Game.Settings = TSettings{};
  EXPECT_EQ(TesterName(TesterRole::Cheats), "MAPLETUB") << "settings without the key";
  Game.Settings = birch;
  EXPECT_EQ(TesterName(TesterRole::Cheats), "Birch");
  TSettings taken = std::move(Game.Settings);
  Game.Settings = TSettings{};
  Game.Settings.Set("TesterMusicName", "Oak");
  EXPECT_EQ(TesterName(TesterRole::Cheats), "MAPLETUB");
  EXPECT_EQ(TesterName(TesterRole::MusicName), "Oak");
  EXPECT_EQ(taken.Get("TesterCheatsName"), "Birch");
}

}  // namespace
