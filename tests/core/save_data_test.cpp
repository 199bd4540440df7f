// The save-data block: every field at its offset in the profile file, files that end early,
// values out of range, the created-profile hook and the queries on the data.
#include "core/save_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>

#include "core/debug_log.h"
#include "save_data_fixture.h"

namespace {

// Both Address overloads return the address of a member's first value. Going through void* lets
// one Field type cover single ints, int arrays and the float array storeItemAmount.
void* Address(int& v) { return &v; }
// Takes std::array of any element type and length, so the array members need no entry of their own
// kind in the table. Nothing here checks that an element is 4 bytes wide, though Bits and SetBits
// step by 4.
template <typename T, size_t N>
void* Address(std::array<T, N>& a) {
  return a.data();
}

// The layout as a separate statement of where each field sits, so a field moved or
// forgotten in the game's list shows up here.
struct Field {
  // Counted in bytes from the start of the block, not of the profile file, where the block follows
  // a 440-byte header.
  size_t offset;
  // Number of 4-byte values, so the field ends at offset + 4 * count.
  size_t count;
  const char* name;
  // A function rather than a stored address, so the same table can look into whichever TSaveData a
  // test passes in.
  void* (*first)(TSaveData&);
};
// The lambda captures nothing, which is what lets it convert to the plain function pointer in
// Field. #member turns the member's own name into the text shown when a check fails.
#define FIELD(offset, count, member)                                       \
  {                                                                        \
    offset, count, #member, [](TSaveData& d) { return Address(d.member); } \
  }
// Entries stand in file order, each starting where the one before ends: wildCards at 44 with 5
// values ends at 44 + 4 * 5 = 64, the offset of totalNoOfPerfects. A field added to the block
// needs its entry here at the right place, or the end-to-end test fails. Members that are not
// stored, such as saveProfile and eggTimerAmount, do not belong here.
const Field kLayout[] = {
    FIELD(0, 1, cursor),
    FIELD(4, 1, gameMode),
    FIELD(8, 1, tutorial),
    FIELD(12, 1, levelScore),
    FIELD(16, 1, round),
    FIELD(20, 1, noOfPerfectsThisLevel),
    FIELD(24, 1, TimeTakenLevel),
    FIELD(28, 1, noOfStarsOnLevel),
    FIELD(32, 1, characterSelected),
    FIELD(36, 1, noOfSlots),
    FIELD(40, 1, cardsImage),
    FIELD(44, 5, wildCards),
    FIELD(64, 1, totalNoOfPerfects),
    FIELD(68, 1, highestRun),
    FIELD(72, 1000, objectivesComplete),
    FIELD(4072, 1, gameCompleted),
    FIELD(4076, 21, achievementsLocked),
    FIELD(4160, 1, noOfWildCardsUsed),
    FIELD(4164, 1, noOfPotions),
    FIELD(4168, 1, noOfKeys),
    FIELD(4172, 1, noOfCleaverUsed),
    FIELD(4176, 1, noOfSpoonUsed),
    FIELD(4180, 1, noOfPepperGrinderUsed),
    FIELD(4184, 1, playHO),
    FIELD(4188, 1, backcardImage),
    FIELD(4192, 1, showBlurEffect),
    FIELD(4196, 1, cleaverAmount),
    FIELD(4200, 1, spoonAmount),
    FIELD(4204, 1, pepperGrinderAmount),
    FIELD(4208, 25, levelBought),
    FIELD(4308, 251, roundUnlocked),
    FIELD(5312, 25, levelComplete),
    FIELD(5412, 251, roundNoOfStars),
    FIELD(6416, 1, menuboard),
    FIELD(6420, 1, microwave),
    FIELD(6424, 1, mixer),
    FIELD(6428, 1, goggles),
    FIELD(6432, 1, frypan),
    FIELD(6436, 1, saucepan),
    FIELD(6440, 1, ladle),
    FIELD(6444, 1, blender),
    FIELD(6448, 1, eggtimer),
    FIELD(6452, 1, pepperGrinder),
    FIELD(6456, 1, cleaver),
    FIELD(6460, 1, woodenspoon),
    FIELD(6464, 1, lastBgVal),
    FIELD(6468, 251, levelPerfect),
    FIELD(7472, 1, mouseImage),
    FIELD(7476, 1, allowMinigames),
    FIELD(7480, 1, allowSnow),
    FIELD(7484, 25, storeItem),
    FIELD(7584, 25, storeItemAmount),
    FIELD(7684, 1, multiplerCap),
    FIELD(7688, 25, noOfStoreItemUsed),
    FIELD(7788, 25, storeItemChargeAmount),
    FIELD(7888, 25, storeItemSelected),
};
#undef FIELD

// Copies the raw 32 bits instead of converting the value, so ints and floats go the same way and a
// NaN can be compared, payload included. k must be below f.count, which is not checked.
uint32_t Bits(TSaveData& d, const Field& f, size_t k) {
  uint32_t bits;
  std::memcpy(&bits, static_cast<char*>(f.first(d)) + 4 * k, 4);
  return bits;
}
// The counterpart of Bits: it plants an exact bit pattern, with the same unchecked limit on k.
void SetBits(TSaveData& d, const Field& f, size_t k, uint32_t bits) {
  std::memcpy(static_cast<char*>(f.first(d)) + 4 * k, &bits, 4);
}

// Finds the field whose bytes contain the offset, not just one that starts there: 56 falls in
// wildCards, which spans 44 to 63. The reference points into kLayout and stays valid throughout
// the run.
const Field& FieldAt(size_t offset) {
  for (const Field& f : kLayout)
    if (offset >= f.offset && offset < f.offset + 4 * f.count) return f;
  // Reached for an offset at or past 7988, so a mistyped test case stops with a message instead of
  // checking the wrong field.
  throw std::logic_error("no field at " + std::to_string(offset));
}

using SaveData = WithGameScreen;

// Carrying the end of each field to the next one catches a gap as well as an overlap. The last
// field gives the total: 7888 + 4 * 25 = 7988.
TEST(SaveDataLayout, TheFieldsCoverTheBlockEndToEnd) {
  size_t next = 0;
  for (const Field& f : kLayout) {
    EXPECT_EQ(f.offset, next) << f.name;
    next = f.offset + 4 * f.count;
  }
  EXPECT_EQ(next, 7988u);
  EXPECT_EQ(TSaveData::BLOCK_SIZE, 7988u);
}

// Writing and reading are each compared with a block made without the game's code. A plain save
// and load would still pass if two fields had swapped places in both directions.
TEST_F(SaveData, EveryFieldIsWrittenAtItsOffsetAndReadBackFromIt) {
  // Written: each field set on its own, then the block compared byte for byte.
  TSaveData written;
  for (const Field& f : kLayout)
    for (size_t k = 0; k < f.count; ++k) SetBits(written, f, k, KnownValue(f.offset + 4 * k));
  // The request flag has no offset in the block, so setting it must leave the bytes unchanged. It
  // is checked after BlockBytes because Save is what clears it.
  written.saveProfile = 1;
  EXPECT_EQ(BlockBytes(written), KnownBlock());
  EXPECT_EQ(written.saveProfile, 0) << "a save clears the request for one";

  // Read: a block made by hand fills each field from its offset, the float bits untouched.
  data().Init();
  TBinaryStream in(KnownBlock());
  data().Load(in);
  // Load must consume exactly one block, neither leaving bytes behind nor wanting more.
  EXPECT_EQ(in.Position(), 7988u);
  for (const Field& f : kLayout)
    for (size_t k = 0; k < f.count; ++k)
      ASSERT_EQ(Bits(data(), f, k), KnownValue(f.offset + 4 * k)) << f.name << "[" << k << "]";
  // These two entries sit at 7584 and 7588, where KnownValue puts the NaN and -0. The sign bit is
  // tested because -0 compares equal to 0.
  EXPECT_TRUE(std::isnan(data().storeItemAmount[0]));
  EXPECT_TRUE(std::signbit(data().storeItemAmount[1]));
}

TEST_F(SaveData, TheProfileFileIsTheHeaderThenTheBlock) {
  // The profile has to be created before the block is loaded: creating one runs the hook that puts
  // new-profile values into the player's data, and it also installs the functions that save and
  // load the block.
  auto p = TProfile::Create("Bob");
  TBinaryStream in(KnownBlock());
  data().Load(in);
  p->Save();
  const std::string file = FileBytes(PathOf("Bob"));
  // 440 bytes of header plus 7988 of block.
  ASSERT_EQ(file.size(), 8428u);
  EXPECT_EQ(file.substr(440), KnownBlock());
}

TEST_F(SaveData, AShortProfileKeepsWhatItHoldsAndANewProfilesValuesForTheRest) {
  // Cut points in the file: inside the header, at the block's start, inside a value, inside
  // wildCards, inside roundUnlocked, just before levelComplete, one byte short.
  const size_t cuts[] = {0, 17, 439, 440, 442, 440 + 52, 440 + 4308 + 400, 440 + 5312, 8427};
  auto writer = TProfile::Create("Cut");
  TBinaryStream in(KnownBlock());
  data().Load(in);
  writer->Save();
  // Kept in memory because the loop overwrites the same file with ever longer pieces of it.
  const std::string full = FileBytes(PathOf("Cut"));
  for (size_t cut : cuts) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    ASSERT_TRUE(WriteFileAtomic(PathOf("Cut"), full.substr(0, cut)));
    // Clears the copy left by the previous cut, so that finding one below proves this load made
    // it.
    std::filesystem::remove(PathOf("Cut") + ".damaged");
    // Creating the profile again resets the player's data, which still holds what the last cut
    // loaded. The expected bytes must therefore be taken after this and before Load.
    auto p = TProfile::Create("Cut");
    std::string expected = BlockBytes(data());  // a new profile's values
    // Only complete 4-byte values count. A cut at 442 leaves 2 bytes of block, so 2 / 4 * 4 = 0
    // are kept; at 8427 it is 7987 / 4 * 4 = 7984, and only the last value falls back. The test
    // against 440 also keeps the unsigned subtraction from wrapping.
    const size_t whole = cut > 440 ? (cut - 440) / 4 * 4 : 0;
    expected.replace(0, whole, KnownBlock().substr(0, whole));
    ASSERT_NO_THROW(p->Load());
    EXPECT_EQ(BlockBytes(data()), expected);
    EXPECT_TRUE(std::filesystem::exists(PathOf("Cut") + ".damaged")) << "the damaged file is kept";
  }
}

// The cases mostly sit one step outside a range, at either end, which pins the limits themselves.
// KnownValue holds the highest allowed value for most of these fields, so the other tests show
// that the limit itself is accepted.
TEST_F(SaveData, ValuesOutOfTheirRangeAreResetToTheirDefaultAndLogged) {
  const struct {
    size_t offset;
    int32_t stored;
    int32_t expected;
    const char* logged;
  } cases[] = {
      {4, -1, 0, "gameMode = -1 is out of range 0..3, reset to 0"},
      {4, 4, 0, "gameMode = 4"},
      {16, 0, 1, "round = 0 is out of range 1..11, reset to 1"},
      {16, 12, 1, "round = 12"},
      {40, 0, 1, "cardsImage = 0"},
      {40, 4, 1, "cardsImage = 4 is out of range 1..3"},
      {4188, 13, 1, "backcardImage = 13 is out of range 1..12"},
      {7472, 5, 1, "mouseImage = 5 is out of range 1..4"},
      {7472, 0, 1, "mouseImage = 0"},
      {6464, 26, 0, "lastBgVal = 26 is out of range 0..25"},
      {6464, -1, 0, "lastBgVal = -1"},
      {44 + 12, 14, 0, "wildCards[3] = 14 is out of range 0..13, reset to 0"},
      {44, -5, 0, "wildCards[0] = -5"},
      {kStars + 4 * 250, 4, 0, "roundNoOfStars[250] = 4 is out of range 0..3"},
      {kStars, INT_MIN, 0, "roundNoOfStars[0] = -2147483648"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    std::string block = KnownBlock();
    Put32(block, c.offset, static_cast<uint32_t>(c.stored));
    data().Init();
    // The log goes to stdout and is switched on only around the load, so the captured text belongs
    // to this case alone.
    LogEnabled = 1;
    testing::internal::CaptureStdout();
    TBinaryStream in(block);
    data().Load(in);
    const std::string log = testing::internal::GetCapturedStdout();
    LogEnabled = 0;
    const Field& f = FieldAt(c.offset);
    // The entry's index comes from its distance to the field's start: for wildCards[3] that is (56
    // - 44) / 4 = 3.
    EXPECT_EQ(static_cast<int32_t>(Bits(data(), f, (c.offset - f.offset) / 4)), c.expected);
    // A search rather than a comparison, since Load also logs other lines, such as the
    // levelComplete entries.
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    // With the default patched into the input, the whole block can be compared, which shows that
    // the neighbours of the bad value kept theirs.
    Put32(block, c.offset, static_cast<uint32_t>(c.expected));
    EXPECT_EQ(BlockBytes(data()), block) << "only the bad value changes";
  }
}

TEST_F(SaveData, LoadLogsEachLevelCompleteEntryAsItIsRead) {
  LogEnabled = 1;
  testing::internal::CaptureStdout();
  // Eight bytes past 5312 hold exactly two levelComplete entries, 101328 and 101329 by KnownValue,
  // and then the stream ends.
  TBinaryStream in(KnownBlock().substr(0, 5312 + 8));
  data().Load(in);
  const std::string log = testing::internal::GetCapturedStdout();
  LogEnabled = 0;
  EXPECT_NE(log.find("levelComplete[0] = " + std::to_string(KnownValue(5312))), std::string::npos) << log;
  EXPECT_NE(log.find("levelComplete[1] = " + std::to_string(KnownValue(5316))), std::string::npos);
  EXPECT_EQ(log.find("levelComplete[2]"), std::string::npos) << "nothing past the end is logged";
}

TEST_F(SaveData, CreatingAProfileGivesANewProfilesValuesAndInstallsTheHooks) {
  TBinaryStream in(KnownBlock());
  data().Load(in);
  // This member is not part of the block, so Load cannot set it. It gets a value other than its
  // initial 10 to show whether the hook leaves it alone.
  data().eggTimerAmount = 30;
  LogEnabled = 1;
  testing::internal::CaptureStdout();
  // Runs CreateProfileExtra, which the fixture put into CreatedProfileHook. Both log lines checked
  // below come from this one call.
  auto p = TProfile::Create("Ann");
  const std::string log = testing::internal::GetCapturedStdout();
  LogEnabled = 0;
  EXPECT_NE(log.find("CREATE PROFILE EXTRA"), std::string::npos);
  EXPECT_NE(log.find("TSaveData - Init!!!!!!!!!!!!!!!!!"), std::string::npos);
  EXPECT_EQ(std::tie(p->Score, p->CurrentLevel), std::make_tuple(0, 0));
  EXPECT_TRUE(p->SaveUserFunction && p->LoadUserFunction);

  const TSaveData& d = data();
  EXPECT_EQ(std::tie(d.tutorial, d.playHO, d.round, d.noOfSlots, d.characterSelected, d.allowMinigames, d.allowSnow,
                     d.multiplerCap, d.gameMode, d.cardsImage, d.backcardImage, d.mouseImage, d.showBlurEffect),
            std::make_tuple(1, 1, 1, 6, 1, 1, 1, 2, 0, 1, 1, 1, 1));
  for (int locked : d.achievementsLocked) EXPECT_EQ(locked, 1);
  EXPECT_EQ(d.GetNoOfStars() + d.GetNoOfLevelsComplete() + d.GetNoOfRestaurantsBought(), 0);
  for (int open : d.roundUnlocked) EXPECT_EQ(open, 0);
  // 25 is what the known block held for lastBgVal and 30 was set by hand above, so both outlived
  // the reset.
  EXPECT_EQ(std::tie(d.lastBgVal, d.eggTimerAmount), std::make_tuple(25, 30)) << "a new profile keeps these two";

  // A new object, unlike a new profile, has every achievement open and the options off.
  const TSaveData fresh;
  EXPECT_EQ(std::tie(fresh.noOfSlots, fresh.characterSelected, fresh.allowMinigames, fresh.allowSnow,
                     fresh.multiplerCap, fresh.eggTimerAmount, fresh.achievementsLocked[0]),
            std::make_tuple(0, 0, 0, 0, 0, 10, 0));

  // The installed hooks write the whole block behind the header.
  p->Save();
  EXPECT_EQ(FileBytes(PathOf("Ann")).size(), 8428u);
}

TEST_F(SaveData, StarsLevelsAndRoundsAreCountedOverTheirOwnEntries) {
  TBinaryStream in(KnownBlock());
  data().Load(in);                                 // stars of entry i are i % 4, entry 250 holds 2
  // 0 1 2 3 0 1 2 3 0 1 adds up to 13.
  EXPECT_EQ(data().GetNoOfStarsForLevel(1), 13);   // entries 0-9
  EXPECT_EQ(data().GetNoOfStarsForLevel(2), 17);   // entries 10-19: 2 3 0 1 2 3 0 1 2 3
  EXPECT_EQ(data().GetNoOfStarsForLevel(25), 13);  // entries 240-249
  // A level outside 1..25 counts as no stars; it is not moved to the nearest level, as RoundIndex
  // does.
  EXPECT_EQ(data().GetNoOfStarsForLevel(0), 0);
  EXPECT_EQ(data().GetNoOfStarsForLevel(26), 0);
  // Entries 0 to 249 make 62 full runs of 0 1 2 3, worth 372, plus 0 and 1. Counting entry 250 as
  // well would give 375.
  EXPECT_EQ(data().GetNoOfStars(), 373) << "entry 250 belongs to no round";

  data().levelComplete.fill(0);
  data().levelComplete[0] = data().levelComplete[24] = 1;
  // A 2 must not count as complete: with entries 0 and 24 set to 1, the answer stays 2.
  data().levelComplete[3] = 2;
  EXPECT_EQ(data().GetNoOfLevelsComplete(), 2);
  data().CompleteAllRestaurants();
  EXPECT_EQ(data().GetNoOfLevelsComplete(), 25);

  data().Init();
  player().Unlocked = 3;
  // Opens the levels without buying any restaurant; UnlockAllRestaurants below does both.
  data().UnlockAllLevels();
  EXPECT_EQ(player().Unlocked, 25);
  EXPECT_EQ(data().GetNoOfRestaurantsBought(), 0);
  // Lowered again so that the second call has to raise it by itself.
  player().Unlocked = 3;
  data().UnlockAllRestaurants();
  EXPECT_EQ(player().Unlocked, 25);
  EXPECT_EQ(data().GetNoOfRestaurantsBought(), 25);
  for (int open : data().roundUnlocked) EXPECT_EQ(open, 1);
}

// Ten rounds to a level, both counted from 1: level 2 round 1 gives 10, level 24 round 10 gives 23
// * 10 + 9 = 239. Anything beyond the ends is held to 0..250, the bounds of the 251-entry arrays.
// The INT_MIN and INT_MAX cases matter because working the index out in plain int would overflow,
// which is undefined behaviour.
TEST(SaveDataRoundIndex, RoundsOfLevelsMapIntoTheArraysAndNeverOutside) {
  const struct {
    int level, round, index;
  } cases[] = {{1, 1, 0}, {1, 10, 9}, {2, 1, 10},   {24, 10, 239},         {25, 10, 249},          {25, 11, 250},
               {0, 1, 0}, {1, 0, 0},  {26, 1, 250}, {INT_MIN, INT_MIN, 0}, {INT_MAX, INT_MAX, 250}};
  for (const auto& c : cases) EXPECT_EQ(TSaveData::RoundIndex(c.level, c.round), c.index) << c.level << "-" << c.round;
}

}  // namespace
