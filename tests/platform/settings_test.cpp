/*
 * Tests the settings file and the markers that tell whether the last run ended properly. Most
 * tests write an ini file into a temporary folder, load it, change values through fields or Set,
 * save, and compare the text or a fresh load. Some keys have typed, clamped fields of their own;
 * the others are kept as text and must survive a round trip. The last test runs the whole path
 * through TGame, which involves the environment and the shared Audio volumes, so it puts both
 * back.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/files.h"
#include "platform/game.h"
#include "platform/sound.h"
#include "support/temp_folder.h"

namespace {

// Joins the modelled fields into one line, so that a single comparison covers them all and a
// mismatch prints every value.
std::string Fields(const TSettings& s) {
  return std::to_string(s.FullScreen) + " " + std::to_string(s.WideScreen) + " " + std::to_string(s.AspectRatioMode) +
         " " + std::to_string(s.Driver) + " " + std::to_string(s.VSync) + " " + std::to_string(s.SoundVolume) + " " +
         std::to_string(s.MusicVolume) + " " + std::to_string(s.Debug) + " " + std::to_string(s.WindowX) + " " +
         std::to_string(s.WindowY) + " '" + s.ProfileName + "'";
}

}  // namespace

TEST(Settings, MissingFileKeepsTheDefaults) {
  TempFolder tmp;
  TSettings s;
  EXPECT_FALSE(s.Load(tmp / "settings.ini"));
  EXPECT_EQ(Fields(s), "0 -1 1 1 1 80 60 0 -1 -1 ''");
}

// SoundVolume=5 stands under another section and has no effect; 250 under [Game] counts and is
// clamped to 100. WindowX takes -40 unclamped, 12.7 is cut to 12, and the spaces around the
// profile name are dropped.
TEST(Settings, ReadsKnownKeysClampsAndIgnoresBadLines) {
  TempFolder tmp;
  tmp.Write("settings.ini",
            "; written by hand\r\n"
            "[Other]\r\n"
            "SoundVolume=5\r\n"
            "[Game]\r\n"
            "fullscreen = 7\r\n"  // keys ignore case; clamped to 1
            "WideScreen=-9\r\n"   // clamped to -1 .. 1
            "AspectRatioMode=0\r\n"
            "Driver=12\r\n"  // clamped to 0 .. 3
            "VSync=-3\r\n"
            "SoundVolume=250\r\n"
            "MusicVolume=loud\r\n"  // not a number: the default stays
            "Debug=1\r\n"
            "WindowX=-40\r\n"
            "WindowY=12.7\r\n"
            "ProfileName = Holly Berry \r\n"
            "this line has no equals sign\r\n"
            "=value without a key\r\n"
            "Language=fr\r\n");
  TSettings s;
  ASSERT_TRUE(s.Load(tmp / "settings.ini"));
  EXPECT_EQ(Fields(s), "1 -1 0 3 0 100 60 1 -40 12 'Holly Berry'");
  EXPECT_EQ(s.Get("language"), "fr");
  // Get answers for a modelled key from its field, so it gives the clamped 100 and not the 250 in
  // the file.
  EXPECT_EQ(s.Get("SoundVolume"), "100");
  EXPECT_EQ(s.Get("Missing", "none"), "none");
}

// The modelled keys are written first in a fixed order, whatever their place in the file, and the
// others follow in theirs. Bare line feeds are accepted on loading, but saving writes CR LF.
TEST(Settings, RoundTripKeepsUnknownKeysInFileOrder) {
  TempFolder tmp;
  tmp.Write("settings.ini", "[Game]\nZeta=last\nSoundVolume=33\nAlpha=first\nHighScores=1,2,3\n");
  TSettings s;
  ASSERT_TRUE(s.Load(tmp / "settings.ini"));
  s.MusicVolume = 10;
  s.ProfileName = "Ivy";
  s.Set("alpha", "changed");  // an existing key keeps its place and spelling
  s.Set("NewKey", "new");
  ASSERT_TRUE(s.Save(tmp / "settings.ini"));
  EXPECT_EQ(tmp.Read("settings.ini"),
            "[Game]\r\nFullScreen=0\r\nWideScreen=-1\r\nAspectRatioMode=1\r\nDriver=1\r\nVSync=1\r\n"
            "SoundVolume=33\r\nMusicVolume=10\r\nDebug=0\r\nWindowX=-1\r\nWindowY=-1\r\nProfileName=Ivy\r\n"
            "Zeta=last\r\nAlpha=changed\r\nHighScores=1,2,3\r\nNewKey=new\r\n");

  TSettings again;
  ASSERT_TRUE(again.Load(tmp / "settings.ini"));
  EXPECT_EQ(Fields(again), Fields(s));
  EXPECT_EQ(again.Get("ALPHA"), "changed");
  EXPECT_EQ(again.Get("HighScores"), "1,2,3");
}

TEST(Settings, SetClampsAndRefusesLineBreaks) {
  TSettings s;
  s.Set("MusicVolume", "-20");
  s.Set("Driver", "2");
  // An empty text is not a number, so the default of 80 stays.
  s.Set("SoundVolume", "");
  EXPECT_EQ(s.MusicVolume, 0);
  EXPECT_EQ(s.Driver, 2);
  EXPECT_EQ(s.SoundVolume, 80);
  // A name with a line break would otherwise write a key of its own into the file.
  s.Set("ProfileName", "Eve\r\nDebug=1");
  s.Set("Note\nDebug", "1");
  // Written out as "a=b=c", such a key could not be told from its value when read back.
  s.Set("a=b", "c");
  // The value is refused whole, not cut at the line break.
  EXPECT_EQ(s.ProfileName, "");
  EXPECT_EQ(s.Get("Note\nDebug", "unset"), "unset");
  EXPECT_EQ(s.Get("a=b", "unset"), "unset");
}

TEST(Settings, SaveIsAtomic) {
  TempFolder tmp;
  tmp.MakeFolder("settings.ini");  // a folder in the way makes the final rename fail
  TSettings s;
  EXPECT_FALSE(s.Save(tmp / "settings.ini"));
  // Only the folder is left, so the failed save removed its temporary file as well.
  EXPECT_EQ(ListFolder(tmp.Path()), std::vector<std::string>{"settings.ini"});
}

namespace {

// The shipped file says 80 and the player's says 3, so the volume shows which one is in place
// after a check.
class GoodExit : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("data/Default.ini", "[Game]\r\nSoundVolume=80\r\n");
    folder.Write("shared/settings.ini", "[Game]\r\nSoundVolume=3\r\n");
  }
  std::string Shared() const { return folder / "shared/"; }
  // Check returns true when it has put the shipped file over the player's.
  bool Check() const {
    return good_exit::CheckGoodExit(Shared(), Shared() + "settings.ini", folder / "data/Default.ini");
  }
  std::string Settings() const { return folder.Read("shared/settings.ini"); }
  TempFolder folder;
};

}  // namespace

TEST_F(GoodExit, ChangedSettingsAndNoOrderlyQuitRestoresTheShippedFile) {
  good_exit::MarkSettingsChanged(Shared());
  EXPECT_TRUE(folder.Exists("shared/inichanged.dat"));
  EXPECT_TRUE(Check());
  EXPECT_EQ(Settings(), "[Game]\r\nSoundVolume=80\r\n");
  EXPECT_FALSE(folder.Exists("shared/inichanged.dat"));
  EXPECT_FALSE(Check());  // the markers are gone, so the next start keeps the file
}

TEST_F(GoodExit, OrderlyQuitOrUnchangedSettingsKeepTheFile) {
  // Changed, then quit properly.
  good_exit::MarkSettingsChanged(Shared());
  good_exit::MakeGoodExit(Shared());
  // Both markers are present here, and the one for an orderly quit wins. The check removes both,
  // so the next run starts without any.
  EXPECT_FALSE(Check());
  EXPECT_EQ(Settings(), "[Game]\r\nSoundVolume=3\r\n");
  EXPECT_FALSE(folder.Exists("shared/GoodExit.dat"));
  EXPECT_FALSE(folder.Exists("shared/inichanged.dat"));

  // Nothing changed, and the run crashed.
  EXPECT_FALSE(Check());
  EXPECT_EQ(Settings(), "[Game]\r\nSoundVolume=3\r\n");

  // Quit properly without changes: the marker is cleared for the next run.
  good_exit::MakeGoodExit(folder.Path() + "/shared");
  // The folder was passed without its closing slash this time, and the marker must still land
  // inside it.
  EXPECT_TRUE(folder.Exists("shared/GoodExit.dat"));
  EXPECT_FALSE(Check());
  EXPECT_FALSE(folder.Exists("shared/GoodExit.dat"));
}

TEST(Settings, RoundTripKeepsEveryValueBeyondAscii) {
  TempFolder tmp;
  TSettings s;
  // The literals are split because a hex escape takes in every hex digit that follows: an "e"
  // straight after \xA9 would become part of it.
  s.ProfileName =
      "Ren\xC3\xA9"
      "e \xE2\x9D\x84";  // é and a snowflake
  s.Set("Greeting",
        "\xC2\xA3"
        "5 \xF0\x9F\x8E\x84");
  ASSERT_TRUE(s.Save(tmp / "settings.ini"));
  TSettings again;
  ASSERT_TRUE(again.Load(tmp / "settings.ini"));
  EXPECT_EQ(again.ProfileName, s.ProfileName);
  EXPECT_EQ(again.Get("greeting"), s.Get("Greeting"));
  ASSERT_TRUE(again.Save(tmp / "settings.ini"));  // and again: nothing drifts
  TSettings third;
  ASSERT_TRUE(third.Load(tmp / "settings.ini"));
  EXPECT_EQ(third.ProfileName, s.ProfileName);
}

TEST(Settings, ManyUnknownKeysAreAllKeptAndFound) {
  TempFolder tmp;
  std::string text = "[Game]\r\n";
  for (int i = 0; i < 20000; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i * 7) + "\r\n";
  text += "key5=again\r\n";  // a repeated key, in another case, replaces the first
  tmp.Write("settings.ini", text);
  TSettings s;
  ASSERT_TRUE(s.Load(tmp / "settings.ini"));
  // Found in another case than it was written; 19999 * 7 = 139993.
  EXPECT_EQ(s.Get("KEY19999"), "139993");
  EXPECT_EQ(s.Get("Key5"), "again");
  ASSERT_TRUE(s.Save(tmp / "settings.ini"));
  const std::string saved = tmp.Read("settings.ini");
  // The repeated key changed the value where Key5 already stood, before Key6, and kept the first
  // spelling.
  EXPECT_NE(saved.find("\r\nKey5=again\r\nKey6=42\r\n"), std::string::npos);
  EXPECT_EQ(saved.find("key5="), std::string::npos);
}

// Equal revisions must mean equal extra keys, but not the reverse: a moved-from object is empty
// and still gets a new number.
TEST(Settings, EqualRevisionsMeanEqualUnmodelledKeys) {
  TempFolder tmp;
  tmp.Write("settings.ini", "[Game]\r\nColour=red\r\n");
  TSettings s;
  std::vector<uint64_t> seen = {s.ExtraRevision()};
  // Each step gives a revision never seen before; a copy keeps the one of its keys.
  const auto Fresh = [&seen](uint64_t revision) {
    // Each call also records the revision, so later steps are compared with all those seen before,
    // starting with the empty object's.
    const bool fresh = std::find(seen.begin(), seen.end(), revision) == seen.end();
    seen.push_back(revision);
    return fresh;
  };
  ASSERT_TRUE(s.Load(tmp / "settings.ini"));
  EXPECT_TRUE(Fresh(s.ExtraRevision())) << "a load";
  s.Set("Colour", "blue");
  EXPECT_TRUE(Fresh(s.ExtraRevision())) << "a changed key";
  s.Set("Shape", "round");
  EXPECT_TRUE(Fresh(s.ExtraRevision())) << "a new key";
  const uint64_t before = s.ExtraRevision();
  s.Set("MusicVolume", "10");
  s.ProfileName = "Ann";
  EXPECT_EQ(s.ExtraRevision(), before) << "the modelled keys are read from their fields";
  TSettings copy = s;
  EXPECT_EQ(copy.ExtraRevision(), s.ExtraRevision());
  // A move hands the revision over along with the keys, so it still equals the copy's.
  TSettings taken = std::move(s);
  EXPECT_EQ(taken.ExtraRevision(), copy.ExtraRevision());
  EXPECT_TRUE(Fresh(s.ExtraRevision())) << "moved from, its keys are gone";
  s = std::move(copy);
  EXPECT_EQ(s.Get("Shape"), "round");
  EXPECT_EQ(s.ExtraRevision(), taken.ExtraRevision());
  EXPECT_TRUE(Fresh(copy.ExtraRevision()));
  EXPECT_EQ(TSettings{}.ExtraRevision(), TSettings{}.ExtraRevision()) << "made empty, they hold the same";
}

// The player's file is made from the shipped one at the first start, and read from then on.
TEST(Settings, AFirstStartTakesTheShippedFileAndKeepsItAsThePlayers) {
  TempFolder data, home;
  data.Write("data/Default.ini", "[Game]\r\nSoundVolume=80\r\nHighScores=1,2,3\r\n");
  const char* savedHome = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may invalidate the text getenv pointed to. The pointer itself is
  // later only tested for null.
  const std::string homeBefore = savedHome ? savedHome : "";
  const int volumeBefore = Audio.SoundVolume, musicBefore = Audio.MusicVolume;
  setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  // The first start finds no player's file and reads 80 from the shipped one; it then saves 5,
  // which the second start must read.
  for (const int start : {1, 2}) {
    // A new game each time, so the second start can know the 5 only from the file.
    TGame game;
    game.DataPrefix = data.Path() + "/";
    game.SetSubPathWrapper("Quillmoor/Glimmerdeck");
    game.Init(0, 0);
    EXPECT_EQ(game.Settings.SoundVolume, start == 1 ? 80 : 5) << "start " << start;
    EXPECT_EQ(game.Settings.Get("HighScores"), "1,2,3") << "start " << start;
    // Set on the game, not on its Settings; IniUpdate has to carry it into the file.
    game.SoundVolume = 5;
    game.IniUpdate(1);
  }
  const std::string written = home.Read("Quillmoor/Glimmerdeck/settings.ini");
  EXPECT_NE(written.find("SoundVolume=5"), std::string::npos) << written;
  EXPECT_NE(written.find("HighScores=1,2,3"), std::string::npos) << written;
  EXPECT_EQ(data.Read("data/Default.ini"), "[Game]\r\nSoundVolume=80\r\nHighScores=1,2,3\r\n");
  Audio.SoundVolume = volumeBefore;
  Audio.MusicVolume = musicBefore;
  // A variable that was unset must be removed again, not set to an empty text; homeBefore is empty
  // in both cases, so the pointer decides.
  if (savedHome)
    setenv("XDG_DATA_HOME", homeBefore.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}
