// The level list: what a level element gives the map, and the files the map refuses.
#include "frontend/level_list.h"

#include <gtest/gtest.h>

#include "frontend/level_select_screen.h"
#include "platform/errors.h"
#include "platform/support/temp_folder.h"

namespace {

// Writes small level files to a temporary folder and holds the list that ReadLevelList returns, or
// the text of the RunTimeError it throws, against what is expected. The second argument of
// ReadLevelList is the number of levels the map can hold. Levels wraps a body in an XML
// declaration and a capitalised root, while the refusal cases spell out their whole text with a
// lower-case root. Both spellings are accepted, unlike the level elements, whose case matters.
std::string Levels(const std::string& body) { return "<?xml version=\"1.0\"?>\n<Levels>\n" + body + "</Levels>\n"; }

TEST(LevelList, EachLevelElementInOrderGivesItsPlaceStarsAndName) {
  TempFolder folder;
  folder.Write("levels.xml", Levels("<level id=\"1\" x=\"130\" y=\"610\" stars=\"0\">Frostfall Lane</level>\n"
                                    "<Level id=\"9\">ignored: the element name is compared exactly</Level>\n"
                                    "<note/>\n"
                                    "<level id=\"2\" x=\"wide\" stars=\"6\">Snowberry Row</level>\n"));
  const auto levels = ReadLevelList(folder / "levels.xml", 24);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(std::make_tuple(levels[0].id, levels[0].x, levels[0].y, levels[0].stars, levels[0].name),
            std::make_tuple(1, 130, 610, 0, std::string("Frostfall Lane")));
  EXPECT_EQ(std::make_tuple(levels[1].id, levels[1].x, levels[1].y, levels[1].stars), std::make_tuple(2, 0, 0, 6))
      << "a number that does not parse, or is missing, reads as 0";
}

TEST(LevelList, FilesTheMapCannotUseAreDataErrorsThatSayWhy) {
  TempFolder folder;
  const std::string path = folder / "levels.xml";
  const std::string one = "<level id=\"1\" x=\"1\" y=\"1\">A</level>";
  // The first case has its ids in order, so just the limit of 2 can refuse it. The last lacks its
  // closing root tag, so it fails as XML before any level is judged.
  const std::pair<std::string, std::string> cases[] = {
      {"<levels>" + one + "<level id=\"2\">B</level><level id=\"3\">C</level></levels>",
       "Too many levels in " + path + ": the map holds 2"},
      {"<levels>" + one + "<level id=\"3\">C</level></levels>",
       "Level 2 of " + path + " has the id 3: the ids must run 1, 2, 3 ... in order"},
      {"<levels><level id=\"0\">Nowhere</level></levels>",
       "Level 1 of " + path + " has the id 0: the ids must run 1, 2, 3 ... in order"},
      {"<maps>" + one + "</maps>", "Not a levels file!"},
      {"<levels>" + one, "Can not load levels file: " + path},
  };
  for (const auto& [text, message] : cases) {
    folder.Write("levels.xml", text);
    try {
      ReadLevelList(path, 2);
      // Reached only when the reader returns without throwing, so a file wrongly accepted fails
      // the test here.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const RunTimeError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  try {
    ReadLevelList(folder / "missing.xml", 2);
    ADD_FAILURE() << "a missing file";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Can not load levels file: " + (folder / "missing.xml"));
  }
}

TEST(LevelList, TheShippedListFillsTheMap) {
  // Capacity is the limit as well as the expected size: a longer list would throw, a shorter one
  // fails the comparison below.
  const auto levels =
      ReadLevelList(std::string(GLIMMER_TEST_DATA_DIR) + "/text/levels.xml", TLevelSelectScreen::Capacity());
  EXPECT_EQ(static_cast<int>(levels.size()), TLevelSelectScreen::Capacity());
  EXPECT_EQ(TLevelSelectScreen::Capacity(), 24) << "the last per-level slot of the save data has no marker";
  EXPECT_EQ(levels.front().stars, 0) << "the first level opens free";
}

}  // namespace
