// The player mirrored to and from the profile: the field mapping, values a damaged file can
// hold, the tester's money, the level start and a profile that survives a fresh start whole.
#include "core/player.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "save_data_fixture.h"

namespace {

// The tests move values between three places: the player's fields, a TProfile object and its file,
// with the save data reached through data() travelling along. SavedProfile makes a file with known
// header values and the hand-made block, and the tests then read, change and write it through the
// player. To see what really reached the disk they load a second TProfile of the same name or
// compare the file's bytes. Game.CurrentProfile is global and is dropped at the end of the tests
// that set it.
class Player : public WithGameScreen {
 protected:
  // A profile file holding these header values and the hand-made block.
  std::shared_ptr<TProfile> SavedProfile(const std::string& name, int lockedLevel, double timeTaken) {
    auto p = TProfile::Create(name);
    p->LockedLevel = lockedLevel;
    p->TimeTaken = timeTaken;
    p->CurrentLevel = 4;
    p->TipsFlag = 7;
    p->Score = 555;
    // The block goes into the shared save data before Save, which writes it behind the header.
    // Afterwards data() still holds it, so a test that wants to see it read from the file has to
    // clear it first.
    TBinaryStream in(KnownBlock());
    data().Load(in);
    p->Save();
    return p;
  }
};

TEST_F(Player, ReadingCopiesTheProfileAndWritingCopiesItBack) {
  auto p = SavedProfile("Holly", 2, 12.9);
  // Wipes what SavedProfile left in memory, so the block found below can only have come from the
  // file.
  data().Init();
  ASSERT_EQ(player().ReadProfile(p, 1), 1);
  // LockedLevel is one higher than Unlocked, so 2 becomes 1, and TipsFlag carries lastLevel. The
  // time loses its fraction: 12.9 becomes 12.
  EXPECT_EQ(std::tie(player().Name, player().Level, player().lastLevel, player().Score, player().Unlocked,
                     player().TotalTimeTaken),
            std::make_tuple(std::string("Holly"), 4, 7, 555, 1, 12));
  EXPECT_EQ(BlockBytes(data()), KnownBlock()) << "the file's save data came with the profile";

  player().Level = 9;
  player().Unlocked = 10;
  player().Score = 42;
  player().TotalTimeTaken = 300;
  player().lastLevel = 8;
  ASSERT_EQ(player().WriteProfile(p), 1);
  auto reread = TProfile::Create("Holly");
  reread->Load();
  // The way back adds the one again: Unlocked 10 is stored as LockedLevel 11.
  EXPECT_EQ(std::tie(reread->CurrentLevel, reread->LockedLevel, reread->Score, reread->TipsFlag, reread->TimeTaken),
            std::make_tuple(9, 11, 42, 8, 300.0));
}

TEST_F(Player, AProfileWrittenByTheGameIsReadBackWholeByAFreshStart) {
  auto p = TProfile::Create("Holly");
  TBinaryStream in(KnownBlock());
  data().Load(in);
  player().InitStats();
  // With 0 the profile object is taken as it stands; with 1, as in the fresh start below, its file
  // is loaded first. This profile has no file yet.
  player().ReadProfile(p, 0);
  player().Level = 12;
  player().Unlocked = 13;
  player().Score = 98765;
  player().TotalTimeTaken = 4321;
  player().lastLevel = 11;
  player().WriteProfile(p);
  const std::string file = FileBytes(PathOf("Holly"));

  // A fresh start: a new session, so a new player, and a new profile object.
  Session.Reset();
  screen = std::make_unique<TGameScreen>();
  // The line above destroyed the old screen, so the global pointer has to be moved to the new one
  // before anything uses it.
  GameScreenPtr = screen.get();
  Game.CurrentProfile = TProfile::Create("Holly");
  player().InitStats();
  ASSERT_EQ(player().ReadProfile(Game.CurrentProfile, 1), 1);
  EXPECT_EQ(std::tie(player().Name, player().Level, player().Unlocked, player().Score, player().TotalTimeTaken,
                     player().lastLevel),
            std::make_tuple(std::string("Holly"), 12, 13, 98765, 4321, 11));
  EXPECT_EQ(BlockBytes(data()), KnownBlock());
  player().WriteProfile(Game.CurrentProfile);
  EXPECT_EQ(FileBytes(PathOf("Holly")), file) << "nothing changed on the way through";
  Game.CurrentProfile.reset();
}

TEST_F(Player, HeaderValuesADamagedFileCanHoldAreKeptInRange) {
  // Level has to lie in 0 to 25, otherwise it becomes 0. Unlocked is LockedLevel - 1 in the same
  // range, otherwise 1: 26 gives 25, while 27 and 0 both give 1. Times are cut towards zero and
  // held within the int range, and NAN gives 0.
  const struct {
    int currentLevel, lockedLevel;
    double timeTaken;
    int level, unlocked, total;
  } cases[] = {
      {25, 26, 0.0, 25, 25, 0},                   // the highest values the game reaches
      {0, 1, -0.5, 0, 0, 0},                      // the lowest
      {26, 27, 1e300, 0, 1, INT_MAX},             // past the arrays; a time past any int
      {-1, 0, NAN, 0, 1, 0},                      // below them; no number at all
      {INT_MIN, INT_MIN, -1e300, 0, 1, INT_MIN},  // a subtraction that would overflow
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.currentLevel) + "/" + std::to_string(c.lockedLevel));
    auto p = TProfile::Create("Holly");
    p->CurrentLevel = c.currentLevel;
    p->LockedLevel = c.lockedLevel;
    p->TimeTaken = c.timeTaken;
    p->Save();
    // Read through a new object, so the values have to pass through the file and not just the
    // memory of p.
    ASSERT_EQ(player().ReadProfile(TProfile::Create("Holly"), 1), 1);
    EXPECT_EQ(std::tie(player().Level, player().Unlocked, player().TotalTimeTaken),
              std::tie(c.level, c.unlocked, c.total));
  }
}

TEST_F(Player, TheTesterGetsMoneyAtEveryReadUpToTheLargestAmount) {
  // The odd spelling shows that the tester's name is compared in any case.
  auto p = SavedProfile("mApLeTuB", 2, 0.0);
  player().ReadProfile(p, 1);
  EXPECT_EQ(player().Score, 555 + 1000000);
  player().WriteProfile(p);
  player().ReadProfile(p, 1);
  EXPECT_EQ(player().Score, 555 + 2000000) << "the raised money was written and raised again";

  // Ten below the largest int, so adding 1000000 has to stop at INT_MAX.
  p->Score = INT_MAX - 10;
  player().ReadProfile(p, 0);
  EXPECT_EQ(player().Score, INT_MAX);
  player().WriteProfile(p);
  player().ReadProfile(p, 1);
  EXPECT_EQ(player().Score, INT_MAX) << "no wrap to a negative amount";

  // The start of the tester's name is not enough; the whole name has to match.
  auto other = SavedProfile("Maple", 2, 0.0);
  player().ReadProfile(other, 1);
  EXPECT_EQ(player().Score, 555);
}

TEST_F(Player, TheTesterNameComesFromTheSettings) {
  auto frosty = SavedProfile("Frosty", 2, 0.0);
  auto maple = SavedProfile("MAPLETUB", 2, 0.0);
  auto nameless = SavedProfile("", 2, 0.0);
  Game.Settings.Set("TesterCheatsName", "FROSTY");
  player().ReadProfile(frosty, 1);
  EXPECT_EQ(player().Score, 555 + 1000000);
  player().ReadProfile(maple, 1);
  EXPECT_EQ(player().Score, 555) << "the shipped name no longer counts";
  Game.Settings.Set("TesterCheatsName", "");
  player().ReadProfile(frosty, 1);
  EXPECT_EQ(player().Score, 555);
  player().ReadProfile(nameless, 1);
  EXPECT_EQ(player().Score, 555) << "an empty setting makes no one a tester, a nameless player neither";
}

TEST_F(Player, ANewLevelStartsWithTheMultiplierOfTheOwnedItems) {
  // Item 13 adds 0.2 and item 24 adds 0.1, and owning several adds no more than owning one: 3 and
  // 1 give 1.2f + 0.1f. The floats are compared exactly, so the expected values are built from the
  // same steps.
  const struct {
    int item13, item24;
    float bonus;
  } cases[] = {{0, 0, 1.0f}, {1, 0, 1.2f}, {0, 2, 1.0f + 0.1f}, {3, 1, 1.2f + 0.1f}};
  for (const auto& c : cases) {
    data().storeItem[13] = c.item13;
    data().storeItem[24] = c.item24;
    player().Score = 777;
    player().bonus = 2.0f;
    // Every field starts with a leftover value, so one that NewLevelStats forgets would show.
    player().roundScore = player().runTotal = player().NoChecks = 5;
    player().canClick = 0;
    player().TimeTaken = 9.0f;
    player().NewLevelStats();
    EXPECT_EQ(player().bonus, c.bonus) << c.item13 << "/" << c.item24;
    EXPECT_EQ(std::tie(player().LevelStartScore, player().roundScore, player().runTotal, player().NoChecks,
                       player().canClick, player().TimeTaken),
              std::make_tuple(777, 0, 0, 0, 1, 0.0f));
  }
  EXPECT_NE(1.2f + 0.1f, 1.3f) << "both items give the sum of the two steps, not 1.3";
}

TEST_F(Player, WithoutAProfileNothingIsReadOrWritten) {
  player().InitStats();
  // The starting values: level 0, one level unlocked and 1000 points. A reset profile differs, as
  // the test of ResetProfile shows.
  EXPECT_EQ(
      std::tie(player().Name, player().Level, player().Unlocked, player().Score, player().canClick, player().bonus),
      std::make_tuple(std::string(), 0, 1, 1000, 1, 1.0f));
  EXPECT_EQ(player().ReadProfile(nullptr, 1), 0);
  EXPECT_EQ(player().Score, 1000);
  EXPECT_EQ(player().WriteProfile(nullptr), 0);
  EXPECT_EQ(player().ProfileGameOver(nullptr, 1), 0);
  EXPECT_EQ(player().ResetProfile(nullptr), 0);
  EXPECT_EQ(player().Level, 0);
}

TEST_F(Player, TheLevelsTimeIsAddedToTheTotalWithoutLosingAnyOfIt) {
  // 16777217 is 2^24 + 1, the first whole number a float can't hold, so a sum made in float would
  // lose the 1. The fraction is cut after adding: 10 + 2.7 gives 12. The last case would pass
  // INT_MAX and stops there.
  const struct {
    int total;
    float level;
    int expected;
  } cases[] = {{10, 2.7f, 12}, {16777217, 0.5f, 16777217}, {20000000, 3.0f, 20000003}, {INT_MAX - 1, 5.0f, INT_MAX}};
  for (const auto& c : cases) {
    player().TotalTimeTaken = c.total;
    player().TimeTaken = c.level;
    player().UpdateTotals();
    EXPECT_EQ(player().TotalTimeTaken, c.expected) << c.total;
  }
}

TEST_F(Player, GameOverResetsTheProfileAndSavesOnlyWhenAsked) {
  auto p = SavedProfile("Holly", 5, 77.0);
  const std::string before = FileBytes(PathOf("Holly"));
  p->Kills = 3;
  // With 0 only the object in memory is reset; the file's bytes stay as they were until the call
  // with 1 below.
  ASSERT_EQ(player().ProfileGameOver(p, 0), 1);
  EXPECT_EQ(std::tie(p->Score, p->CurrentLevel, p->Kills, p->TimeTaken), std::make_tuple(0, 1, 0, 0.0));
  EXPECT_EQ(FileBytes(PathOf("Holly")), before);
  player().ProfileGameOver(p, 1);
  auto reread = TProfile::Create("Holly");
  reread->Load();
  EXPECT_EQ(std::tie(reread->Score, reread->CurrentLevel, reread->TimeTaken), std::make_tuple(0, 1, 0.0));
  EXPECT_EQ(reread->LockedLevel, 5) << "the open levels stay";
}

TEST_F(Player, ResettingGivesANewObjectsSaveDataAndWritesIt) {
  auto p = SavedProfile("Holly", 5, 77.0);
  player().ReadProfile(p, 1);
  // Renamed after reading, so the file written by the reset shows whether the player's name or the
  // profile's name is used.
  player().Name = "Ivy";
  player().ResetProfile(p);
  EXPECT_EQ(std::tie(player().Level, player().Unlocked, player().Score, player().TotalTimeTaken),
            std::make_tuple(1, 0, 0, 0));
  TSaveData fresh;
  EXPECT_EQ(BlockBytes(data()), BlockBytes(fresh)) << "a new object's values, not a new profile's";
  const std::string file = FileBytes(PathOf("Ivy"));
  ASSERT_EQ(file.size(), 8428u) << "written under the player's name";
  // The header takes 440 bytes and the save block the other 7988, together the 8428 checked above.
  EXPECT_EQ(file.substr(440), BlockBytes(fresh));
}

TEST_F(Player, LeavingALevelClearsItsProgressAndWritesTheCurrentProfile) {
  Game.CurrentProfile = SavedProfile("Holly", 2, 0.0);
  player().ReadProfile(Game.CurrentProfile, 0);
  // Set to something other than 0 first, or the check for zeros would pass without any reset.
  data().levelScore = data().noOfPerfectsThisLevel = data().TimeTakenLevel = data().noOfStarsOnLevel = 9;
  player().resetValues();
  EXPECT_EQ(std::tie(data().levelScore, data().noOfPerfectsThisLevel, data().TimeTakenLevel, data().noOfStarsOnLevel),
            std::make_tuple(0, 0, 0, 0));
  player().Level = 6;
  player().resetLevel(6);
  // resetLevel is given no profile; the level is read back from Holly's file to show that the
  // current profile was saved.
  auto reread = TProfile::Create("Holly");
  reread->Load();
  EXPECT_EQ(reread->CurrentLevel, 6);
  Game.CurrentProfile.reset();
}

}  // namespace
