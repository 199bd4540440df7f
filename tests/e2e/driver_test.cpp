// The script driver: in-process against a throw-away screen, and the driver program itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/draw.h"
#include "platform/image_codec.h"
#include "platform/image_font.h"
#include "platform/script_driver.h"
#include "run_driver.h"
#include "support/headless_game.h"

namespace {

// Draws a gradient panel and a line of text, and counts the clicks it gets.
class ProbeScreen : public TScreen {
 public:
  ProbeScreen() : TScreen("probe") {
    font =
        TImageFont::LoadOrExit(std::string(GLIMMER_TEST_DATA_DIR) + "/fonts/glimmer.ttf", 40, FONT_BOLD | FONT_SMOOTH);
    Pixmap p;
    p.w = 200;
    p.h = 100;
    // Four bytes a pixel, red, green, blue and alpha, so 80,000 in all; the loop below writes each
    // of them.
    p.rgba.resize(200 * 100 * 4);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        // Rows follow each other without padding: pixel (3, 2) starts at byte (2 * 200 + 3) * 4 =
        // 1612.
        uint8_t* px = &p.rgba[(static_cast<size_t>(y) * 200 + x) * 4];
        px[0] = static_cast<uint8_t>(x);
        px[1] = 40;
        // The last row gives 198 and the last column 199 for red, so neither gradient wraps around
        // in its byte.
        px[2] = static_cast<uint8_t>(2 * y);
        px[3] = 255;
      }
    panel = TGameImage::CreateFromImage(PictureFromPixmap(p, FILTEREDIMAGE, "panel"), "PANEL", 1);
  }
  // Counts ticks on which button 0 reads as hit, not presses, so the expected total of 2 also
  // requires each scripted click to be seen by exactly one Logic call.
  void Logic() override {
    if (Game.Mouse.GetMh(0)) ++clicks;
  }
  void Draw() override {
    SetClsColor(10, 20, 40);
    Cls();
    SetRotation(10);
    DrawImage(*panel, 512, 300);
    // The panel's rotation must not carry over to the text, so the reset comes between the two;
    // font and colour are set after it.
    ResetDrawState();
    SetImageFont(font.get());
    SetColor(255, 220, 120);
    DrawTextCentred("Glimmerdeck", 512, 500);
  }
  FontPtr font;
  ImagePtr panel;
  int clicks = 0;
};

TEST(ScriptDriverInProcess, RunsCommandsDumpsAndSavesAFrame) {
  // This test reads pixels back from a saved frame, so it asks for the offscreen backend; the
  // other in-process tests look only at text and take the default.
  HeadlessGame h{BackendKind::Offscreen};
  ProbeScreen probe;
  probe.Start();
  // Kept in the build folder so a person can look at it.
  std::filesystem::create_directories(std::string(GLIMMER_BUILD_DIR) + "/shots");
  std::string shot = std::string(GLIMMER_BUILD_DIR) + "/shots/driver-probe.png";
  // The move must not count as a click, and the screen is expected as PROBE although it is named
  // "probe", so the match has to ignore case.
  std::istringstream script(
      "# a comment\nticks 10\nmove 100 100\nclick 512 384\nclick 20 20\nexpect-screen PROBE\n"
      "dump\nshot " +
      shot + "\n");
  std::ostringstream out, err;
  ScriptDriver driver;
  ASSERT_EQ(driver.Run(script, out, err), 0) << err.str();
  EXPECT_EQ(probe.clicks, 2);
  EXPECT_NE(out.str().find("\"screen\":\"probe\""), std::string::npos) << out.str();

  Pixmap frame;
  ASSERT_TRUE(LoadPicture(shot, frame));
  EXPECT_EQ(frame.w, 1024);
  EXPECT_EQ(frame.h, 768);
  auto at = [&](int x, int y) { return &frame.rgba[(static_cast<size_t>(y) * frame.w + x) * 4]; };
  EXPECT_EQ(at(5, 5)[0], 10) << "the clear colour";
  // The clear colour has a blue of only 40, so a value above 60 here has to come from the panel.
  EXPECT_GT(at(512, 300)[2], 60) << "the panel";
  int textPixels = 0;
  // Looks only in a box around the text's centre. The panel's red stops at 199 and the clear
  // colour's is 10, so the thresholds of 200 and 180 pick out the text colour (255, 220, 120).
  for (int y = 480; y < 560; ++y)
    for (int x = 380; x < 650; ++x) textPixels += at(x, y)[0] > 200 && at(x, y)[1] > 180;
  EXPECT_GT(textPixels, 300) << "the text is drawn";
}

TEST(ScriptDriverInProcess, ADumpIsJsonEvenWhenAFigureIsNotANumber) {
  HeadlessGame h;
  ProbeScreen probe;
  probe.Start();
  // The field is added through the class, not a driver object, which is why the temporary drivers
  // below can dump it.
  ScriptDriver::AddDumpField("probeFigures", [] {
    return TDumpValue::Array()
        .Add(std::numeric_limits<float>::quiet_NaN())
        .Add(std::numeric_limits<float>::infinity())
        .Add(0.5f);
  });
  // With exceptions turned off, a bad dump gives a discarded value, so the test can fail with the
  // text. A bare nan or inf would be such a case, as JSON has no way to write them.
  const nlohmann::json dump = nlohmann::json::parse(ScriptDriver().Dump(), nullptr, false);
  ASSERT_FALSE(dump.is_discarded()) << ScriptDriver().Dump();
  EXPECT_EQ(dump.at("probeFigures"), nlohmann::json::parse("[null,null,0.5]"));
  EXPECT_EQ(dump.at("screen"), "probe");
}

TEST(ScriptDriverInProcess, FailuresNameTheLine) {
  HeadlessGame h;
  ProbeScreen probe;
  probe.Start();
  // Each message is a fragment looked for in the error text. "5x" and "nan" are there because a
  // lenient number parser would accept the first's leading digit and the second whole.
  const std::pair<const char*, const char*> cases[] = {
      {"ticks 1\nexpect-screen title\n", "line 2: expected screen 'title'"},
      {"frobnicate\n", "unknown command 'frobnicate'"},
      {"key NoSuchKey\n", "unknown key"},
      {"click 1\n", "needs 2 argument"},
      {"ticks 1\nticks 5x\n", "line 2: 'ticks' needs a whole number"},
      {"ticks -1\n", "'ticks' needs a whole number"},
      {"ticks 2.5\n", "'ticks' needs a whole number"},
      {"move 10 nan\n", "'move' needs two numbers"},
      {"click ten 20\n", "'click' needs two numbers"},
  };
  for (const auto& [text, message] : cases) {
    std::istringstream script(text);
    std::ostringstream out, err;
    ScriptDriver driver;
    EXPECT_EQ(driver.Run(script, out, err), 1) << text;
    EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
  }
}

TEST(DriverProgram, BootsThroughTheSplashAndLoadingToTheFirstScreen) {
  std::filesystem::create_directories(std::string(GLIMMER_BUILD_DIR) + "/shots");
  std::string shot = std::string(GLIMMER_BUILD_DIR) + "/shots/startup-loading.png";
  std::string output;
  ASSERT_EQ(RunDriver("expect-screen loading\nshot " + shot + "\nticks 80\nexpect-screen intro\n", output), 0);
  Pixmap frame;
  ASSERT_TRUE(LoadPicture(shot, frame));
  // Reads the green byte alone (offset 1), which is enough to tell the bar from the dark around
  // it.
  auto bright = [&](int x, int y) { return frame.rgba[(static_cast<size_t>(y) * frame.w + x) * 4 + 1] > 60; };
  EXPECT_TRUE(bright(512, 668)) << "the loading bar, filled";
  EXPECT_FALSE(bright(512, 300)) << "no background behind it";
}

TEST(DriverProgram, PrintsOneJsonLinePerDumpAndFailsOnAFailedExpectation) {
  std::string output;
  EXPECT_EQ(RunDriver("ticks 5\ndump\ndump\n", output), 0);
  // Two line ends for two dumps also proves that nothing else is printed to the output, which
  // scripts read line by line.
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 2) << output;
  EXPECT_EQ(output.rfind("{", 0), 0u) << output;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) EXPECT_TRUE(nlohmann::json::accept(line)) << "not JSON: " << line;
  EXPECT_EQ(RunDriver("expect-screen nowhere\n", output), 1);
}

// The title's first frame is taken once, after the loading, and a later line repeats it.
TEST(DriverProgram, TheCostLineTimesTheFirstFrameOnTheTitleOnce) {
  std::string output;
  // The three cost lines fall before the title, after the intro is skipped, and 30 ticks later on
  // the same title.
  ASSERT_EQ(RunDriver("cost\nticks 130\nkey Space\nticks 70\nexpect-screen title\ncost\nticks 30\ncost\n", output), 0);
  std::vector<nlohmann::json> costs;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) costs.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(costs.size(), 3u) << output;
  EXPECT_EQ(costs[0].at("titleMs"), 0) << "no title yet";
  EXPECT_GT(costs[1].at("titleMs").get<double>(), costs[1].at("readyMs").get<double>());
  EXPECT_EQ(costs[2].at("titleMs"), costs[1].at("titleMs"));
}

}  // namespace
