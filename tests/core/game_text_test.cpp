// Text tables: any-case keys, duplicates, the merge order and the fatal missing key; fonts.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/fonts.h"
#include "core/game_text.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/headless_game.h"

namespace {

// The tests write small XML tables into the data/text folder of a headless game's home and read
// them back through the loaders. SetUp points Game.DataPrefix at that home, so the files that
// Write puts there are the ones LoadGameText opens. WriteAllSix lays down the whole set, with the
// fonts and the size table, for the tests that go through LoadAllText or LoadFonts. A bad file
// shows up as a RunTimeError when it is loaded, while a value that can't be given out shows up as
// a FatalErrorSeen at the look-up.
class TextTables : public ::testing::Test {
 protected:
  HeadlessGame h;
  void SetUp() override {
    Game.DataPrefix = h.home() + "/";
    std::filesystem::create_directories(h.home() + "/data/text");
  }
  // The body is pasted in unescaped, so callers write entities such as &amp; themselves. rootAttrs
  // follows the root's name directly and has to begin with a space.
  void Write(const std::string& file, const std::string& body, const std::string& root = "texts",
             const std::string& rootAttrs = "") {
    WriteFileAtomic(h.home() + "/data/text/" + file,
                    "<?xml version=\"1.0\"?>\n<" + root + rootAttrs + ">" + body + "</" + root + ">\n");
  }
  // "shared" stands in three files with three values, once spelled "Shared", so the value that
  // survives tells which file was merged last. copy_file refuses an existing target, so a test can
  // call this once.
  void WriteAllSix() {
    Write("generalText.xml", "<text key='title'>General</text><text key='shared'>from general</text>");
    Write("gameText.xml", "<text key='shared'>from game</text><text key='game'>Game</text>");
    for (const char* f : {"tutorials.xml", "achievementText.xml", "itemsText.xml"}) Write(f, "");
    Write("hoText.xml", "<text key='Shared'>from ho</text>", "texts", " fontfilename='ho.ttf'");
    std::filesystem::create_directories(h.home() + "/data/fonts");
    std::filesystem::copy_file(std::string(GLIMMER_TEST_DATA_DIR) + "/fonts/glimmer.ttf",
                               h.home() + "/data/fonts/glimmer.ttf");
    std::filesystem::copy_file(std::string(GLIMMER_TEST_DATA_DIR) + "/fonts/wild.ttf",
                               h.home() + "/data/fonts/wild.ttf");
    Game.FontPath = h.home() + "/data/fonts/";
    std::filesystem::copy_file(std::string(GLIMMER_TEST_DATA_DIR) + "/text/fontSize.xml",
                               h.home() + "/data/text/fontSize.xml");
  }
};

TEST_F(TextTables, KeysAreFoundInAnyCaseAndContentIsKeptWhole) {
  Write("a.xml", "<text key='title'> Snowy &amp; bright </text><TEXT key='ignored'>x</TEXT>", "TEXTS");
  TTextMap t = LoadGameText("a.xml");
  EXPECT_EQ(t.Find("Title"), " Snowy & bright ");
  EXPECT_EQ(t.Find("TITLE"), " Snowy & bright ");
  EXPECT_FALSE(t.Contains("ignored")) << "child names are compared exactly";
  EXPECT_EQ(t.Lookup("FILENAME"), std::nullopt) << "no fontfilename stores an empty FILENAME";
}

TEST_F(TextTables, ReaderErrorsAreRunTimeErrorsWithTheirWords) {
  Write("dup.xml", "<text key='Yes'>a</text><text key='YES'>b</text>");
  Write("root.xml", "", "words");
  // The root has no fontfilename, yet the key still clashes, because the reader stores an empty
  // FILENAME of its own.
  Write("file.xml", "<text key='FILENAME'>x</text>");
  WriteFileAtomic(h.home() + "/data/text/broken.xml", "<texts><text>");
  const std::pair<const char*, std::string> cases[] = {
      {"dup.xml", "Map already contains YES"},
      {"root.xml", "Not a texts file!"},
      {"file.xml", "Map already contains FILENAME"},
      {"broken.xml", "Can not load text file (maybe invalidXML): " + Game.DataPrefix + "data/text/broken.xml"},
      {"missing.xml", "Can not load text file (maybe invalidXML): " + Game.DataPrefix + "data/text/missing.xml"},
  };
  for (const auto& [file, message] : cases) {
    try {
      LoadGameText(file);
      ADD_FAILURE() << file << " loaded";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

TEST_F(TextTables, LaterFilesWinTheMergeAndAnEmptyValueIsFatalOnLookUp) {
  WriteAllSix();
  // This replaces the gameText.xml just written, so "shared" keeps its three sources and "empty"
  // is a key that exists without text.
  Write("gameText.xml", "<text key='shared'>from game</text><text key='empty'></text>");
  Text = LoadAllText();
  EXPECT_EQ(Text.Find("shared"), "from ho");
  EXPECT_EQ(Text.Find("title"), "General");
  EXPECT_EQ(Text.Find("FILENAME"), "ho.ttf");
  // The flag is global, so it is raised just for this look-up and lowered again below.
  StartedFlag = 1;
  try {
    Text.Find("empty");
    ADD_FAILURE();
  } catch (const FatalErrorSeen& e) {
    EXPECT_STREQ(e.what(), "Key 'EMPTY' was Not found in the TTextMap");
  }
  StartedFlag = 0;
}

TEST_F(TextTables, FontsComeFromTheSizeTable) {
  WriteAllSix();
  LoadFonts();
  ASSERT_TRUE(MainButtonFont);
  EXPECT_EQ(FindFont("mainbuttonfont"), MainButtonFont);
  EXPECT_EQ(FindFont("WILDCARDFONT"), WildcardFont);
  EXPECT_GT(XXLargeButtonFont->Height(), SmallButtonFont->Height());
  EXPECT_EQ(FontColour.r, 255);
  EXPECT_EQ(FontMouseOverColour.g, 206);
}

}  // namespace
