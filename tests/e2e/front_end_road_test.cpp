// The road from a fresh start to the first table, through the driver program: the name
// prompt, the new game in Casual, the map and its tip, level 1 and its first round (whose
// hidden-object scene comes first, see hidden_object_road_test.cpp). Each
// screen is saved under the build folder's shots/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "past_intro.h"
#include "platform/image_codec.h"
#include "run_driver.h"

namespace {

std::string Shot(const std::string& name) { return std::string(GLIMMER_BUILD_DIR) + "/shots/road-" + name + ".png"; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Past the loading screen and, with a skip, the intro.

bool Holds(const std::string& dump, const std::string& part) { return dump.find(part) != std::string::npos; }

// The mean brightness of the picture: a black or missing frame is a failed screen.
double Brightness(const std::string& path) {
  Pixmap frame;
  if (!LoadPicture(path, frame) || frame.rgba.empty()) return 0;
  double sum = 0;
  for (size_t i = 0; i < frame.rgba.size(); i += 4) sum += frame.rgba[i] + frame.rgba[i + 1] + frame.rgba[i + 2];
  return sum / (frame.rgba.size() / 4) / 3;
}

TEST(FrontEndRoad, AFreshStartReachesTheFirstTableOfLevelOne) {
  std::filesystem::create_directories(std::string(GLIMMER_BUILD_DIR) + "/shots");
  std::string trinkets;  // level 1's scene hides sixteen
  for (int i = 0; i < 16; ++i) trinkets += "click-item 0\nticks 3\n";
  const std::string script = kPastIntro + "ticks 200\nexpect-screen title\ndump\nshot " + Shot("1-name-prompt") +
                             "\ntype Holly\nkey Return\nticks 200\nexpect-screen title\ndump\nshot " + Shot("2-title") +
                             "\nbutton play\nticks 80\ndump\nshot " + Shot("3-new-game") +
                             "\nbutton Casual\nticks 260\nexpect-screen levelselect\ndump\nshot " + Shot("4-map-tip") +
                             "\nbutton ok\nticks 80\nshot " + Shot("5-map") + "\nclick 130 635\nticks 80\ndump\nshot " +
                             Shot("6-rounds") + "\nbutton 1\nticks 100\nshot " + Shot("7-zoom") +
                             "\nticks 200\nexpect-screen hidden\nticks 100\nbutton ok\nticks 100\n" + trinkets +
                             "ticks 600\nexpect-screen game\ndump\nshot " + Shot("8-table") + "\n";
  std::string output;
  ASSERT_EQ(RunDriver(script, output), 0) << output;
  const auto dumps = Lines(output);
  ASSERT_EQ(dumps.size(), 6u) << output;
  EXPECT_TRUE(Holds(dumps[0], "\"dialog\":\"prompt\"")) << dumps[0];
  EXPECT_TRUE(Holds(dumps[1], "\"dialog\":\"\"") && Holds(dumps[1], "\"name\":\"Holly\"")) << dumps[1];
  EXPECT_TRUE(Holds(dumps[2], "\"dialog\":\"player\"")) << dumps[2];
  EXPECT_TRUE(Holds(dumps[3], "\"dialog\":\"tutorial\"") && Holds(dumps[3], "\"mode\":1") &&
              Holds(dumps[3], "{\"level\":1,\"x\":130,\"y\":635,\"state\":\"unlocked\"}") &&
              Holds(dumps[3], "{\"level\":2,\"x\":280,\"y\":662,\"state\":\"locked\"}"))
      << dumps[3];
  EXPECT_TRUE(Holds(dumps[4], "\"dialog\":\"roundselect\"") &&
              Holds(dumps[4], "{\"level\":1,\"x\":130,\"y\":635,\"state\":\"opened\"}"))
      << dumps[4];
  EXPECT_TRUE(Holds(dumps[5], "\"screen\":\"game\"") &&
              Holds(dumps[5], "\"level\":1,\"unlocked\":1,\"mode\":1,\"round\":1"))
      << dumps[5];
  for (const char* name : {"1-name-prompt", "2-title", "3-new-game", "4-map-tip", "5-map", "6-rounds", "7-zoom"})
    EXPECT_GT(Brightness(Shot(name)), 30) << name;
}

// A driver run ends without the game's orderly quit, so the next start restores the shipped
// settings and with them forgets the last player: the player manager opens and lists Holly.
TEST(FrontEndRoad, AReturningPlayerStartsAgainAfterConfirmingANewGame) {
  const std::string home = MakeTempFolder();
  std::string output;
  ASSERT_EQ(
      RunDriver(kPastIntro + "ticks 200\ntype Holly\nkey Return\nticks 200\nbutton play\nticks 80\nbutton Normal\n"
                             "ticks 260\nexpect-screen levelselect\n",
                output, home),
      0);
  const std::string again = kPastIntro +
                            "ticks 200\nexpect-screen title\ndump\nbutton OK\nticks 200\nbutton play\nticks 80\n"
                            "button New Game\nticks 80\nshot " +
                            Shot("9-confirm") +
                            "\nbutton Yes\nticks 200\ndump\nbutton Hard\nticks 260\n"
                            "expect-screen levelselect\ndump\n";
  ASSERT_EQ(RunDriver(again, output, home), 0) << output;
  const auto dumps = Lines(output);
  ASSERT_EQ(dumps.size(), 3u) << output;
  EXPECT_TRUE(Holds(dumps[0], "\"dialog\":\"playermanager\"")) << dumps[0];
  EXPECT_TRUE(Holds(dumps[1], "\"dialog\":\"player\"") && Holds(dumps[1], "\"name\":\"Holly\"") &&
              Holds(dumps[1], "\"mode\":0"))
      << "the dialog came back with the modes: " << dumps[1];
  EXPECT_TRUE(Holds(dumps[2], "\"mode\":3")) << dumps[2];
  std::filesystem::remove_all(home);
}

}  // namespace
