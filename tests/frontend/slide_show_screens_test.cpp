// The intro and the outro on the game's own slides, voice-overs and subtitles: the subtitle
// files and their timing, what each slide sets off, the ways out and where they lead, the
// pointer, the voice on focus loss and what leaving releases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_hooks.h"
#include "front_end_fixture.h"
#include "platform/errors.h"
#include "platform/game.h"
#include "platform/particle.h"

namespace {

// Plays the intro and outro slide shows tick by tick inside the front-end fixture and checks the
// state the screens expose. Each test enters a screen, which loads and starts it, and may then
// swap in its own subtitles or slides before it runs ticks and looks at the fade, the snow, the
// particles, the voice or the destination. The title is loaded beforehand because the shows lead
// to it. Subtitle files are read through the global data prefix, which is put back afterwards even
// when the reading throws.
class SlideShows : public FrontEnd {
 protected:
  void SetUp() override {
    FrontEnd::SetUp();
    CreateProfile("Holly");
    // The title is entered as the game enters it after the intro.
    title->Load();
  }
  void Enter(TSlideShowScreen& screen) {
    Game.LastTScreen = nullptr;
    screen.Load();
    screen.Start();
  }
  // Subtitles of the intro from a file of our own, read through the screen's reader.
  void Subtitles(TSlideShowScreen& screen, const std::string& body, const std::string& root = "intro") {
    // Copied before the prefix is changed, since both the normal path and the catch block have to
    // put the old value back.
    const std::string prefix = Game.DataPrefix;
    const std::string folder = h.home() + "/texts/";
    std::filesystem::create_directories(folder + "data/text");
    std::ofstream(folder + "data/text/lines.xml") << "<" << root << ">" << body << "</" << root << ">";
    Game.DataPrefix = folder;
    try {
      screen.LoadStoryText("lines.xml");
    } catch (...) {
      // Needed because SubtitleError expects the reader to throw and the same test then reads
      // further files.
      Game.DataPrefix = prefix;
      throw;
    }
    Game.DataPrefix = prefix;
  }
  // Gives the message of the RunTimeError, or an empty string when the file is accepted. An
  // exception of another type passes through and fails the test.
  std::string SubtitleError(TSlideShowScreen& screen, const std::string& body, const std::string& root) {
    try {
      Subtitles(screen, body, root);
    } catch (const RunTimeError& e) {
      return e.what();
    }
    return "";
  }
  // Ticks until the show is at `slide` (it has just begun).
  void RunToSlide(TSlideShowScreen& screen, int slide) {
    // The cap of 20000 ticks, 100 seconds at 5 ms a tick, ends the loop when a show gets stuck.
    for (int i = 0; i < 20000 && screen.SlideShow->CurrentSlide < slide; ++i) Run();
    ASSERT_EQ(screen.SlideShow->CurrentSlide, slide);
  }
  // Empties the draw record first so that only this frame counts, then picks the text at y 708. An
  // empty result means that an empty line was drawn there, the placeholder that no text was.
  std::string DrawnSubtitle(TSlideShowScreen& screen) {
    h.draws.clear();
    screen.Draw();
    for (const DrawRecord& r : h.draws)
      if (r.op == "text" && r.y == 708) return r.text;
    return "<none>";
  }
};

TEST_F(SlideShows, SubtitleLinesAreNumberedAcrossTheirGroupsWithTheirTimesInTicks) {
  Enter(intro);
  Subtitles(intro,
            "<lines><line time=\"4002\">One</line><other/><line>Two</line></lines><note/>"
            "<lines><line time=\"soon\">Three</line><Line time=\"5\">not a line</Line></lines>");
  // The index runs on across both groups; the other elements, Line with a capital included, take
  // no number.
  EXPECT_EQ(intro.maxindex, 3);
  EXPECT_EQ(intro.storyMap.Find(0), "One");
  EXPECT_EQ(intro.storyMap.Find(1), "Two");
  EXPECT_EQ(intro.storyMap.Find(2), "Three");
  // A tick is 5 ms, so 4002 ms become 4002 / 5 = 800.4 ticks with the fraction kept. A time that
  // is missing or not a number counts as 0.
  EXPECT_FLOAT_EQ(intro.storyDelay.Find(0), 800.4f);
  EXPECT_EQ(intro.storyDelay.Find(1), 0.0f);
  EXPECT_EQ(intro.storyDelay.Find(2), 0.0f);
}

TEST_F(SlideShows, ASubtitleFileOfAnotherScreenOrBrokenIsAnError) {
  Enter(intro);
  EXPECT_EQ(SubtitleError(intro, "<lines/>", "outro"), "Not an intro file!");
  // The root's name is compared without regard to case.
  EXPECT_EQ(SubtitleError(intro, "<lines/>", "INTRO"), "");
  EXPECT_EQ(SubtitleError(outro, "<lines/>", "intro"), "Not an outro file!");
  // The inner element is left open here, so the file fails to parse before its root can be judged.
  EXPECT_EQ(SubtitleError(intro, "<lines>", "intro"), "Can not load file: " + h.home() + "/texts/data/text/lines.xml");
}

TEST_F(SlideShows, ALineFadesOutItsTimeAfterThePreviousOneBeganTo) {
  Enter(intro);
  Subtitles(intro, "<lines><line time=\"4000\">Snow</line><line time=\"3000\">Stars</line></lines>");
  std::vector<int> fadeOuts;
  int lineOneShown = 0;
  for (int tick = 1; tick <= 1500; ++tick) {
    const int before = intro.fade;
    Run();
    // The value 2 marks a fade-out; comparing with the state before the tick records only the tick
    // on which it begins.
    if (intro.fade == 2 && before != 2) fadeOuts.push_back(tick);
    if (!lineOneShown && intro.introIndex == 1) lineOneShown = tick;
    if (tick == 201) {
      EXPECT_EQ(intro.fade, 0) << "line 0 is in after a second";
      EXPECT_FLOAT_EQ(intro.textalpha, 1.0f);
    }
  }
  // 4000 / 5 = 800 for the first line, and 800 + 3000 / 5 = 1400 for the second, counted from the
  // first fade-out and not from when the second line appeared.
  EXPECT_EQ(fadeOuts, (std::vector<int>{800, 1400}));
  // A second's fade-out: 200 steps of 0.005 (32-bit) reach 0 on the 201st.
  EXPECT_GE(lineOneShown, 1000);
  EXPECT_LE(lineOneShown, 1001);
}

TEST_F(SlideShows, AfterTheLastLineNothingMoreIsShown) {
  Enter(intro);
  Subtitles(intro, "<lines><line time=\"100\">a</line><line time=\"100\">b</line><line time=\"100\">c</line></lines>");
  Run(1000);
  // The lines have the indexes 0 to 2, so the index comes to rest one past the last, where there
  // is no text to draw.
  EXPECT_EQ(intro.introIndex, 3);
  EXPECT_EQ(intro.maxindex, 3);
  EXPECT_EQ(DrawnSubtitle(intro), "");
  EXPECT_EQ(intro.textalpha, 0.0f);
}

TEST_F(SlideShows, TheIntrosSlidesBringTheSnowChangeTheWindAndClearTheParticles) {
  Enter(intro);
  EXPECT_EQ(intro.snowList->snowOn, 0) << "no snow before the second slide";
  EXPECT_EQ(intro.snowList->noOfSnowFlakes, 800);
  EXPECT_EQ(DrawnSubtitle(intro),
            "High above Frostfall Lane, the Midwinter Star has always shone over the snowy peaks.");
  // Slides count from 0, so this is the second one.
  RunToSlide(intro, 1);
  EXPECT_EQ(intro.snowList->snowOn, 1);
  for (int slide = 2; slide <= 4; ++slide) {
    intro.snowList->windSpeed = 5;  // outside the drawn range, so a new wind shows
    intro.snowList->timer = 100000;
    // One particle goes into the screen's own list and one into the shared list, to show that a
    // slide clears both or neither.
    intro.IntroParticles.AddNew(100, 100, ImageBank.Find("particle1"), 0, 0, 0, 0, 0, 0, 0, 1, 0);
    Particles.AddNew(100, 100, ImageBank.Find("particle1"), 0, 0, 0, 0, 0, 0, 0, 1, 0);
    RunToSlide(intro, slide);
    EXPECT_LT(intro.snowList->windSpeed, 1.0f) << slide;
    const int left = slide >= 3 ? 0 : 1;
    EXPECT_EQ(intro.IntroParticles.Count(), left) << slide;
    EXPECT_EQ(Particles.Count(), left) << slide;
    // Removes what slide 2 left, so that each pass starts with one particle in each list.
    intro.IntroParticles.Clear();
    Particles.Clear();
  }
  EXPECT_EQ(intro.snowList->snowOn, 0) << "the fifth slide is indoors";
}

TEST_F(SlideShows, TheOutroGreetsOnItsFifthSlideAndStopsTheSnowOnItsSixth) {
  Enter(outro);
  ASSERT_TRUE(outro.happy);
  RunToSlide(outro, 1);
  EXPECT_EQ(outro.snowList->snowOn, 1);
  RunToSlide(outro, 4);
  ASSERT_EQ(outro.IntroParticles.Count(), 1);
  // The reference is good only while the list holds the particle, so it is not read once the sixth
  // slide has emptied the list.
  const TParticle& greeting = **outro.IntroParticles.begin();
  EXPECT_EQ(greeting.x, 512.0f);
  EXPECT_EQ(greeting.y, 184.0f);
  Run(600);
  EXPECT_FLOAT_EQ(greeting.Alpha, 1.0f) << "in over three seconds";
  RunToSlide(outro, 5);
  EXPECT_EQ(outro.IntroParticles.Count(), 0);
  EXPECT_EQ(outro.snowList->snowOn, 0);
}

TEST_F(SlideShows, EachSkipFadesToTheTitleWithTheVoice) {
  // Escape, Enter and Space by their key codes; 0 stands for a mouse click.
  for (int key : {27, 13, 32, 0}) {
    Enter(intro);
    ASSERT_TRUE(intro.channel);
    // A reference of the test's own, so the voice can still be asked for its state after the intro
    // has dropped it.
    const ChannelPtr voice = intro.channel;
    EXPECT_EQ(voice->IsPlaying(), 1) << "the voice starts as the screen loads";
    if (key) {
      Press(key);
    } else {
      ClickAt(500, 400);
    }
    Run();
    if (key) Game.Keys.Release(key);
    EXPECT_TRUE(Game.Fading()) << key;
    EXPECT_EQ(Game.GameFade.Direction, 1);
    EXPECT_EQ(Game.DestinationTScreen, title.get()) << (Game.DestinationTScreen ? Game.DestinationTScreen->name : "");
    EXPECT_EQ(Game.IgnoreEscapeKey, 0);
    // A skip fades for 300 ms, which is 60 ticks: 30 ticks on the voice is partway down, and 70
    // ticks on the title has taken over.
    Run(30);
    EXPECT_LT(voice->Volume(), 0.6f) << "the voice fades with the screen";
    Run(40);
    EXPECT_EQ(Game.CurrentTScreen, title.get()) << key;
    EXPECT_FALSE(intro.channel) << "the intro let go of its voice";
    EXPECT_EQ(voice->IsPlaying(), 0);
    EXPECT_EQ(intro.snowList, nullptr);
    // The fade has entered the title, so it is left and loaded again to give the next pass the
    // start that SetUp gives.
    title->Kill();
    title->Load();
  }
}

TEST_F(SlideShows, TheEndOfTheShowLeavesWithALongerFade) {
  Enter(intro);
  // A show of one short slide in place of the intro's own.
  intro.SlideShow = std::make_shared<TSlideShow>();
  intro.SlideShow->AddSlide("story/intro1.jpg", -1, 1, nullptr, TTransitionEffect::Create(0, 500), nullptr, "");
  Run(100);
  // Direction 1 is the fade out of a screen, so a fade-in still under way would not count as
  // leaving.
  EXPECT_FALSE(Game.Fading() && Game.GameFade.Direction == 1);
  Run();
  EXPECT_TRUE(Game.Fading());
  EXPECT_EQ(Game.DestinationTScreen, title.get());
  // 600 ms are 120 ticks, so the intro is still current after 115 and gone after 125.
  Run(115);
  EXPECT_EQ(Game.CurrentTScreen, &intro) << "600 ms, not 300";
  Run(10);
  EXPECT_EQ(Game.CurrentTScreen, title.get());
}

TEST_F(SlideShows, TheOutroAlwaysEndsAtTheTitle) {
  Enter(outro);
  // A destination set from outside must not win over the title.
  outro.Destination = map.get();
  Key(32);
  EXPECT_EQ(Game.DestinationTScreen, title.get());
}

TEST_F(SlideShows, ThePointerShowsWhileTheMouseMovesAndHalfASecondAfter) {
  Enter(intro);
  EXPECT_EQ(Game.Mouse.Shown(), 1) << "the screen's start switches it on";
  Game.Mouse.MoveTo(300, 300);
  Run(2);
  EXPECT_EQ(Game.Mouse.Shown(), 1);
  // Half a second is 100 ticks: the pointer still shows 101 ticks after the move was made and is
  // gone after 103.
  Run(99);
  EXPECT_EQ(Game.Mouse.Shown(), 1);
  Run(2);
  EXPECT_EQ(Game.Mouse.Shown(), 0);
  Game.Mouse.MoveTo(310, 300);
  Run(2);
  EXPECT_EQ(Game.Mouse.Shown(), 1);
}

TEST_F(SlideShows, TheVoicePausesWhileTheGameIsSuspended) {
  Enter(outro);
  PausedFunction();
  EXPECT_EQ(outro.channel->IsPaused(), 1);
  ResumeFunction();
  EXPECT_EQ(outro.channel->IsPlaying(), 1);
}

}  // namespace
