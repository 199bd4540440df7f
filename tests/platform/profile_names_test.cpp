// Names that become file names: the one check, the case-blind "taken" test, the listing and
// the delete.
#include "platform/profile_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "support/headless_game.h"

namespace {

// Each rejected name breaks one rule or more: length, printable ASCII, reserved characters, or a
// space or dot at either end.
TEST(ProfileNames, OnlySafeNamesPass) {
  struct Case {
    std::string name;
    bool valid;
  };
  const Case cases[] = {
      {"Bob", true},
      {"a", true},
      {"Mary Jane", true},
      {"x.y", true},
      {"A-1_(2)!", true},
      {"abcdefghij", true},    // 10 characters
      {"abcdefghijk", false},  // 11
      {"", false},
      {".", false},
      {"..", false},
      {"../x", false},
      {"..\\x", false},
      {"a/b", false},
      {"a\\b", false},
      {"/", false},
      {"\\", false},
      {"/etc", false},
      {" x", false},
      {"x ", false},
      {".x", false},
      {"x.", false},
      {"a\tb", false},
      {"a\nb", false},
      {std::string("a\0b", 3), false},
      {"a\x7f", false},
      {"Jos\xC3\xA9", false},  // outside printable ASCII
      {"a:b", false},
      {"a*b", false},
      {"a?b", false},
      {"a\"b", false},
      {"a<b", false},
      {"a>b", false},
      {"a|b", false},
  };
  HeadlessGame h;
  for (const Case& c : cases) EXPECT_EQ(IsValidProfileName(c.name), c.valid) << "'" << c.name << "'";
  // The second argument replaces the default limit of 10: 11 characters now pass and 12 do not.
  EXPECT_TRUE(IsValidProfileName("abcdefghijk", 11));
  EXPECT_FALSE(IsValidProfileName("abcdefghijkl", 11));
}

TEST(ProfileNames, TheTypedCharacterSetIsPrintableAsciiWithoutTheReservedOnes) {
  std::string accepted;
  // Covers control characters and the upper half of the byte range too, so anything accepted by
  // mistake shows up in the string.
  for (char32_t c = 0; c < 256; ++c)
    if (IsFileNameSafeChar(c)) accepted += static_cast<char>(c);
  std::string expected;
  for (char c = 32; c < 127; ++c)
    if (std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos) expected += c;
  EXPECT_EQ(accepted, expected);
  EXPECT_FALSE(IsFileNameSafeChar(U'\u00e9'));
}

// Put takes the whole entry name, extension included. The content is just "x", not a real profile,
// so these tests depend on names alone.
class ProfileFolder : public ::testing::Test {
 protected:
  HeadlessGame h;
  void Put(const std::string& entry) const { ASSERT_TRUE(WriteFileAtomic(Game.ProfilePath + entry, "x")); }
};

TEST_F(ProfileFolder, ANameIsTakenWhateverItsCase) {
  Put("bob.dat");
  EXPECT_TRUE(ProfileExists("bob"));
  EXPECT_TRUE(ProfileExists("Bob"));
  EXPECT_TRUE(ProfileExists("BOB"));
  // "bo" and "bobby" would pass if a name were matched by its beginning, in one direction or the
  // other.
  EXPECT_FALSE(ProfileExists("bo"));
  EXPECT_FALSE(ProfileExists("bobby"));
  // A name that would look outside the folder is never looked up.
  ASSERT_TRUE(WriteFileAtomic(Game.SubPath + "outside.dat", "x"));
  EXPECT_FALSE(ProfileExists("../outside"));
}

// Left out are the empty name, the upper-case extension, other endings, a name ending in a space
// and one of 11 characters. Carol comes after b, although "C" sorts before "b" by byte value, so
// the order ignores case.
TEST_F(ProfileFolder, TheListHoldsValidProfileNamesInNameOrder) {
  for (const char* entry : {"b.dat", "a.dat", "a-.dat", "Carol.dat", ".dat", "x.DAT", "notes.txt", "c.dat.damaged",
                            "trailing .dat", "elevenchars.dat", "Carol.dat.tmp1234"})
    Put(entry);
  // The name would be valid, but a folder is not a profile.
  std::filesystem::create_directory(Game.ProfilePath + "folder.dat");
  // The listing has "a-.dat" before "a.dat"; without the extension "a" comes first.
  EXPECT_EQ(ListProfiles(), (std::vector<std::string>{"a", "a-", "b", "Carol"}));
}

TEST_F(ProfileFolder, DeleteRemovesOnlyAValidNamesFile) {
  Put("bob.dat");
  ASSERT_TRUE(WriteFileAtomic(Game.SubPath + "keep.dat", "x"));
  EXPECT_FALSE(DeleteProfile("../keep"));
  EXPECT_TRUE(FileExists(Game.SubPath + "keep.dat"));
  // The stored file is bob.dat, so deleting finds it whatever the case, as the lookup does.
  EXPECT_TRUE(DeleteProfile("Bob"));
  EXPECT_FALSE(ProfileExists("bob"));
  EXPECT_FALSE(DeleteProfile("Bob"));  // nothing left to remove
}

}  // namespace
