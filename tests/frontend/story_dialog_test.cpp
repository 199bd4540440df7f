// Story scenes: the story and blinks files, where actors and text boxes go, the blink timing,
// the step machine with its voices, and the music held at half while a scene shows.
#include <gtest/gtest.h>

#include <cstring>

#include "core/dialog_text.h"
#include "core/game_ui_fixture.h"
#include "frontend/story_blinks.h"
#include "frontend/story_dialog.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/particle_list.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "platform/support/temp_folder.h"

namespace {

// A silent 16-bit mono WAV of `ms` milliseconds; the sound loader tells formats by signature.
std::string SilentWav(int ms) {
  // For 2000 ms this gives 8000 * 2000 / 1000 = 16000 samples and 32000 bytes. Multiplying before
  // dividing keeps lengths under a second from becoming zero; in 32 bits the product holds up to
  // 536870 ms.
  const uint32_t rate = 8000, samples = rate * static_cast<uint32_t>(ms) / 1000, bytes = samples * 2;
  std::string w = "RIFF";
  // WAV numbers are stored low byte first, so the bytes are shifted out one by one and do not
  // depend on the machine's own order.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) w += static_cast<char>(v >> (8 * i) & 0xFF);
  };
  auto u16 = [&](uint32_t v) {
    for (int i = 0; i < 2; ++i) w += static_cast<char>(v >> (8 * i) & 0xFF);
  };
  // The size in a RIFF header leaves out its first 8 bytes: 44 bytes of header less 8 are 36, plus
  // the samples.
  u32(36 + bytes);
  w += "WAVEfmt ";
  // The order is fixed by the format: chunk length 16, PCM, one channel, sample rate, bytes a
  // second, bytes a sample, bits a sample. The comma operator runs the calls from left to right.
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  w += "data";
  u32(bytes);
  w += std::string(bytes, '\0');
  return w;
}

// The attributes are put directly after the id, so a caller has to begin them with a space; the
// same goes for the last argument of Actor.
std::string Step(int id, const std::string& inside, const std::string& attributes = "") {
  return "<step id=\"" + std::to_string(id) + "\"" + attributes + ">" + inside + "</step>";
}
std::string Actor(const std::string& character, const std::string& location, const std::string& more = "") {
  return "<actor character=\"" + character + "\" location=\"" + location + "\"" + more + "/>";
}
std::string Stage(int level, int round, const std::string& steps) {
  return "<stage id=\"" + std::to_string(level) + "\" round=\"" + std::to_string(round) + "\"><steps>" + steps +
         "</steps></stage>";
}

// Runs story scenes on files in a temporary folder. SetUp points the data and sound paths there,
// so whatever a scene reads has to be written or copied into it first. Make builds a scene,
// Started also starts it, Run ticks it, and CountSound looks through the recorded audio events.
class StoryTest : public GameUi {
 protected:
  TempFolder folder;
  TParticleList particles;
  std::string dataPrefix, soundPath;
  std::shared_ptr<TStoryDialog> scene;

  void SetUp() override {
    GameUi::SetUp();
    // The global points at a member of this fixture, so TearDown has to clear it before the
    // fixture is destroyed.
    ParticlesPtr = &particles;
    dataPrefix = Game.DataPrefix;
    soundPath = Game.SoundPath;
    Game.DataPrefix = folder.Path() + "/";
    const std::string menu = "data/xml/menus/storyMenu.xml";
    // The source is read by the saved prefix, since Game.DataPrefix already points at the
    // temporary folder. A file that cannot be read is written as an empty one.
    folder.Write(menu, ReadFileBytes(dataPrefix + menu).value_or(""));
    Game.SoundPath = folder.Path() + "/sound/";
    for (const char* sound : {"buttonMO.ogg", "buttonclick.ogg"})
      folder.Write(std::string("sound/") + sound, ReadFileBytes(soundPath + sound).value_or(""));
    // These three characters can appear in scenes because their blink pictures are in the bank;
    // one without its picture ends the game.
    for (const char* name : {"frostwig", "hazel", "pip"})
      images.Load(std::string("characters/") + name + "_blink.png", std::string(name) + "_blink");
    WriteBlinks("<character name=\"frostwig\" offsetx=\"12\" offsety=\"-95\"/>");
    folder.Write("sound/story/hello.ogg", SilentWav(2000));
    folder.Write("sound/story/bye.ogg", SilentWav(2000));
    // The volumes are percentages: 80 becomes the 0.8 that the tests expect of voices and music.
    Game.MusicVolume = 80;
    Game.SoundVolume = 80;
    // Emptied before recording is switched on, so that the counts hold only this test's sounds.
    Audio.Events.clear();
    Audio.Record = true;
    Delta = 1;
  }
  void TearDown() override {
    // The scene goes first, while the paths, the particle list and the sound settings it was made
    // with are still in place.
    if (scene) scene->Kill();
    scene.reset();
    Audio.Record = false;
    Audio.Events.clear();
    Game.DataPrefix = dataPrefix;
    Game.SoundPath = soundPath;
    ParticlesPtr = nullptr;
    GameUi::TearDown();
  }

  // Both blink limits are 100, which takes the chance out of a blink's length: it lasts 100 ms, or
  // 20 ticks.
  void WriteBlinks(const std::string& body, const std::string& root = "charactersblinks") {
    folder.Write(
        "data/xml/game/blinks.xml",
        "<?xml version=\"1.0\"?><" + root + " maxblinkTime=\"100\" minblinkTime=\"100\">" + body + "</" + root + ">");
  }
  void WriteStory(int file, const std::string& stages, const std::string& root = "story") {
    folder.Write("data/text/story/story" + std::to_string(file) + ".xml",
                 "<?xml version=\"1.0\"?><" + root + "><stages>" + stages + "</stages></" + root + ">");
  }
  // The scene of level 3, round 1, from story3.xml holding one stage of these steps.
  void Make(const std::string& steps) {
    WriteStory(3, Stage(3, 1, steps));
    scene = TStoryDialog::Create(3, 3, 1);
  }
  void Started(const std::string& steps) {
    Make(steps);
    scene->Start();
  }
  // Ticks the scene as its owner does.
  void Run(int n = 1) {
    for (int i = 0; i < n; ++i) Tick([&] { scene->Manage(); });
  }
  // Matches part of the name without regard to case, so a sound is found whatever folder or
  // extension its event carries.
  int CountSound(const std::string& op, const std::string& name) const {
    int n = 0;
    for (const SoundEvent& e : Audio.Events)
      if (e.op == op && ContainsNoCase(e.name, name)) ++n;
    return n;
  }
  // Looking up with at() throws for an id the scene does not have, where the index operator would
  // add an empty entry and hide the mistake.
  StoryPart& Part(const std::string& id) { return *scene->storyParts.at(id); }
};

// --- the story and blinks files ----------------------------------------------------------

TEST_F(StoryTest, OnlyStagesOfTheLevelAndRoundAskedForMakeTheScene) {
  const std::string one = Step(1, Actor("frostwig", "MIDDLE"));
  const std::string two = Step(2, Actor("pip", "MIDDLE"));
  // Two separate stages fit level 3, round 1, and their steps 1 and 2 are gathered into one scene,
  // while the found flag stays 1. Round 10 is there to show that round 1 is compared as a whole
  // number and not as the start of a text.
  WriteStory(3, Stage(3, 1, one) + Stage(4, 1, Step(7, Actor("pip", "MIDDLE"))) + Stage(3, 10, two) + Stage(3, 1, two));
  struct Case {
    int level, round;
    int found;
    size_t steps;
  };
  for (const Case c : {Case{3, 1, 1, 2}, Case{3, 10, 1, 1}, Case{3, 2, 0, 0}, Case{5, 1, 0, 0}}) {
    scene = TStoryDialog::Create(3, c.level, c.round);
    EXPECT_EQ(scene->foundStoryForLevelAndRound, c.found) << c.level << "/" << c.round;
    EXPECT_EQ(scene->storyParts.size(), c.steps) << c.level << "/" << c.round;
    // A stage whose steps do not start at 1 has no first step to show.
    EXPECT_EQ(scene->currentStoryPart != nullptr, c.level == 3 && c.round == 1);
    scene->Kill();
  }
  scene.reset();
  // A file of no stages is a story file all the same.
  WriteStory(25, "");
  EXPECT_EQ(TStoryDialog::Create(25, 25, 1)->foundStoryForLevelAndRound, 0);
}

TEST_F(StoryTest, StepsAreKeptByIdAndTheLastIdReadEndsTheScene) {
  Make(Step(1, Actor("pip", "MIDDLE")) + Step(5, Actor("pip", "MIDDLE")) +
       Step(2, Actor("pip", "MIDDLE") + "<text>first</text>") + Step(3, Actor("pip", "MIDDLE")) +
       Step(2, Actor("hazel", "MIDDLE") + "<text>  later  </text>", " autoFinish=\"0\""));
  // The ids are read as 1, 5, 2, 3, 2. Each one overwrites maxIndex, so it ends at 2 and not at
  // the largest id, 5.
  EXPECT_EQ(scene->maxIndex, 2);
  // The second step 2 replaces the first altogether, actors included, and its text is trimmed at
  // both ends.
  EXPECT_EQ(Part("2").text, "later");
  EXPECT_EQ(Part("2").storyActorsList.front()->character->name, "hazel");
  EXPECT_EQ(Part("2").autoFinish, 1);  // any value counts, "0" too
  EXPECT_EQ(Part("1").autoFinish, 0);
}

TEST_F(StoryTest, TextsVoicesAndBoxes) {
  Make(Step(1, Actor("pip", "MIDDLE") + "<text>  </text>") +
       Step(2, Actor("pip", "MIDDLE") + "<text dialog=\"\">Hello</text>", " soundfile=\"hello\"") +
       Step(3, Actor("pip", "MIDDLE") + "<text>one</text><text>two</text>"));
  EXPECT_EQ(Part("1").DialogText, nullptr);  // an empty text gives no box
  ASSERT_NE(Part("2").DialogText, nullptr);
  // An empty dialog attribute is treated like a missing one and gives the default box picture.
  EXPECT_EQ(Part("2").DialogText->Background->image->path, Game.ImagePath + "gui/TextDialog.png");
  // A step keeps one text, and the last one read wins.
  EXPECT_EQ(Part("3").text, "two");
  // The voice is loaded and cued, silent until its step is in place.
  ASSERT_NE(Part("2").channel, nullptr);
  EXPECT_EQ(Part("2").playSnd, 1);
  EXPECT_EQ(Part("2").channel->IsPlaying(), 0);
  EXPECT_FLOAT_EQ(Part("2").channel->Volume(), 0.8f);
  EXPECT_EQ(Part("1").channel, nullptr);
}

TEST_F(StoryTest, BrokenFilesEndTheGame) {
  const std::string path = Game.DataPrefix + "data/text/story/story9.xml";
  try {
    // No file of this number has been written to the folder.
    TStoryDialog::Create(9, 9, 1);
    ADD_FAILURE() << "a missing story file was taken";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Can not load file: " + path);
  }
  WriteStory(3, "", "tale");
  try {
    TStoryDialog::Create(3, 3, 1);
    ADD_FAILURE() << "a tale was taken for a story";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Not a story file!");
  }
  // The story file is valid again, so that the blinks file is the one thing left to fail.
  WriteStory(3, "");
  WriteBlinks("", "blinks");
  try {
    TStoryDialog::Create(3, 3, 1);
    ADD_FAILURE() << "a wrong blinks file was taken";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Not a charactersblinks file!");
  }
}

TEST_F(StoryTest, EveryCharacterButTheNarratorNeedsItsBlink) {
  WriteStory(3, Stage(3, 1, Step(1, Actor("snowdrop", "MIDDLE"))));
  // The blink picture is looked up by the character's upper-cased name with _BLINK added, and a
  // missing one is fatal. SetUp loads none for snowdrop.
  EXPECT_NE(FatalMessage([&] { TStoryDialog::Create(3, 3, 1); }).find("SNOWDROP_BLINK"), std::string::npos);
  // The narrator's picture comes from the bank when it has one.
  images.Load("characters/pip.png", "narrator");
  // The capital N shows that the narrator is recognised in either case.
  Make(Step(1, Actor("Narrator", "MIDDLE")));
  EXPECT_EQ(Part("1").storyActorsList.front()->blinkImage, nullptr);
}

TEST_F(StoryTest, BlinksFileGivesOffsetsByUpperCasedName) {
  WriteBlinks("<character name=\"Frostwig\" offsetx=\"12\" offsety=\"-95\"/><other name=\"pip\" offsetx=\"5\"/>");
  Make(Step(1, Actor("frostwig", "MIDDLE") + Actor("pip", "MIDDLE")));
  EXPECT_EQ(MinBlinkTime, 100);
  EXPECT_EQ(MaxBlinkTime, 100);
  // The element named other is passed over, so its offset of 5 never reaches pip and frostwig's
  // entry is the only one.
  ASSERT_EQ(BlinkMap.size(), 1u);
  EXPECT_EQ(BlinkMap.at("FROSTWIG")->name, "FROSTWIG");
  const StoryActor& frostwig = *Part("1").storyActorsList[0];
  const StoryActor& pip = *Part("1").storyActorsList[1];
  EXPECT_EQ(frostwig.blinkOffsetX, 12);
  EXPECT_EQ(frostwig.blinkOffsetY, -95);
  EXPECT_EQ(pip.blinkOffsetX, 0);  // no entry: the patch sits on the centre
  EXPECT_EQ(pip.blinkOffsetY, 0);
}

// --- placement ------------------------------------------------------------------------------

TEST_F(StoryTest, ActorsStartAndEndByTheirLocation) {
  struct Case {
    const char* location;
    float startX, endX, alpha;
  };
  // Each row gives the start, the end and the opening alpha on a screen 1024 wide. A fade-in
  // travels 200 inwards from its edge, so from the right it ends at 1024 - 200 = 824, and a
  // fade-out goes the other way. Locations are case-sensitive: the lower-case middle fits none of
  // them and leaves the actor at 0.
  const Case cases[] = {{"FADEINLEFT", 0, 200, 0},      {"FADEINRIGHT", 1024, 824, 0},
                        {"MIDDLE", 512, 512, 1},        {"LEFTMIDDLE", 200, 200, 1},
                        {"RIGHTMIDDLE", 824, 824, 1},   {"FADEOUTLEFT", 200, 0, 1},
                        {"FADEOUTRIGHT", 824, 1024, 1}, {"middle", 0, 0, 1}};
  std::string actors;
  for (const Case& c : cases) actors += Actor("pip", c.location);
  Make(Step(1, actors));
  const auto& list = Part("1").storyActorsList;
  ASSERT_EQ(list.size(), std::size(cases));
  for (size_t i = 0; i < list.size(); ++i) {
    const TSprite& s = *list[i]->character;
    EXPECT_EQ(s.x, cases[i].startX) << cases[i].location;
    EXPECT_EQ(s.ox, cases[i].startX) << cases[i].location;
    EXPECT_EQ(s.ex, cases[i].endX) << cases[i].location;
    EXPECT_EQ(s.Alpha, cases[i].alpha) << cases[i].location;
    EXPECT_EQ(s.y, 768 - s.h2) << "stands on the bottom edge";
    // The speed used when a step gives none; at 0.01 a tick the move takes about a hundred ticks.
    EXPECT_FLOAT_EQ(s.tweenTimerSpeed, 0.01f);
  }
}

TEST_F(StoryTest, TextBoxesGoByTheirLocationOrTheGivenPlace) {
  struct Case {
    const char* attributes;
    int x, y;
  };
  // The places fit a box of 490 by 174 on a screen of 1024 by 768: centred it lies at (1024 - 490)
  // / 2 = 267 and (768 - 174) / 2 = 297, and RIGHT mirrors LEFT at 1024 - 490 - 100 = 434. TOP is
  // no known location and gives 0, 0. A given coordinate replaces the location's own unless it is
  // 0, as the row with x 0 and y 50 shows.
  const Case cases[] = {{"textLocation=\"MIDDLETOP\"", 267, 105},
                        {"textLocation=\"MIDDLE\"", 267, 297},
                        {"textLocation=\"LEFT\"", 100, 681},
                        {"textLocation=\"RIGHT\"", 434, 681},
                        {"textLocation=\"TOP\"", 0, 0},
                        {"textLocation=\"MIDDLE\" x=\"0\" y=\"50\"", 267, 50},
                        {"x=\"40\"", 40, 0}};
  std::string steps;
  int id = 0;
  // Each case needs a step of its own because a step keeps a single text. Ids start at 1, which is
  // why the check reads case i - 1 for step i.
  for (const Case& c : cases) steps += Step(++id, Actor("pip", "MIDDLE") + "<text " + c.attributes + ">Hi</text>");
  Make(steps);
  for (int i = 1; i <= id; ++i) {
    const TDialogText& box = *Part(std::to_string(i)).DialogText;
    EXPECT_EQ(box.x, cases[i - 1].x) << cases[i - 1].attributes;
    EXPECT_EQ(box.y, cases[i - 1].y) << cases[i - 1].attributes;
  }
}

TEST_F(StoryTest, FadingActorsArriveWhereTheyAreGoingWhateverTheirSpeed) {
  // Steps of 0.3 and 0.7 do not add up to exactly 1, and 2 passes it at once, so these speeds show
  // that the actor is held at its end and not carried beyond it.
  for (const char* speed : {"0.01", "0.3", "0.7", "2"}) {
    Make(Step(1, Actor("pip", "FADEINRIGHT", std::string(" tweenspeed=\"") + speed + "\"")));
    StoryActor& actor = *Part("1").storyActorsList.front();
    // Counts the updates that did not yet report arrival; the limit of 1000 keeps an actor that
    // never arrives from hanging the test.
    int ticks = 0;
    while (!actor.Update() && ticks < 1000) ++ticks;
    EXPECT_FLOAT_EQ(actor.character->x, 824) << speed;
    EXPECT_FLOAT_EQ(actor.character->Alpha, 1) << speed;
    if (std::strcmp(speed, "0.01") == 0) {
      // 101 updates without arrival put it on the 102nd, the tick on which the steps in the tests
      // below are in place.
      EXPECT_EQ(ticks, 101);
    }
    scene->Kill();
  }
  scene.reset();
}

// --- blinking -------------------------------------------------------------------------------

TEST_F(StoryTest, ABlinkIsCheckedEveryHalfSecondAndComesAtTheFifthCheckAtTheLatest) {
  Make(Step(1, Actor("frostwig", "MIDDLE")));
  StoryActor& actor = *Part("1").storyActorsList.front();
  // Four checks without a blink force one at the fifth.
  actor.noOfNotBlinks = 4;
  // Half a second is 100 ticks, and the timer has to go beyond that, so the check falls on the
  // 101st update.
  for (int i = 0; i < 100; ++i) actor.Update();
  EXPECT_EQ(actor.doBlink, 0);
  actor.Update();
  EXPECT_EQ(actor.doBlink, 1) << "the check comes once 100 ticks are exceeded";
  EXPECT_EQ(actor.noOfNotBlinks, 0);
  // 100 ms of blink are 20 ticks.
  for (int i = 0; i < 19; ++i) actor.Update();
  EXPECT_EQ(actor.doBlink, 1);
  actor.Update();
  EXPECT_EQ(actor.doBlink, 0);
  // Whatever the draws, never five checks in a row without a blink.
  SeedEngineRandom(7);
  int checks = 0, run = 0, longest = 0, blinks = 0;
  while (checks < 500) {
    // The counter and the blink state are taken before the update, because a check can only be
    // noticed from outside by the change it makes to them.
    const int before = actor.noOfNotBlinks, blinking = actor.doBlink;
    actor.Update();
    // No check is made while the eyes are closed, so these updates are not counted.
    if (blinking) continue;
    if (actor.doBlink) {
      ++checks, ++blinks, run = 0;
    } else if (actor.noOfNotBlinks != before) {
      // A check that brings no blink raises the counter by one, and that change gives it away.
      ++checks, longest = std::max(longest, ++run);
    }
  }
  EXPECT_LE(longest, 4);
  // With at most four misses before each blink, 500 checks force at least 500 / 5 = 100 blinks.
  // More than 100 means that some came by chance before they were forced.
  EXPECT_GT(blinks, 100);
}

TEST_F(StoryTest, TheBlinkPatchFollowsTheMirrorAndShowsOnlyOnAFullyVisibleCharacter) {
  struct Case {
    const char* scale;
    float alpha;
    bool drawn;
    float dx;
  };
  // The offset of 12 is multiplied by the horizontal scale, giving -12 for a mirrored character
  // and 24 for a doubled one, while the vertical offset stays at -95. At an alpha of 0.9 no patch
  // is drawn.
  for (const Case c :
       {Case{"1", 1, true, 12}, Case{"-1", 1, true, -12}, Case{"2", 1, true, 24}, Case{"1", 0.9f, false, 0}}) {
    Make(Step(1, Actor("frostwig", "MIDDLE", std::string(" scaleX=\"") + c.scale + "\"")));
    StoryActor& actor = *Part("1").storyActorsList.front();
    // Set by hand so that drawing can be checked without waiting for a blink to come.
    actor.doBlink = 1;
    actor.character->Alpha = c.alpha;
    for (int frame = 0; frame < 2; ++frame) {  // the offset is scaled once, not every frame
      h.draws.clear();
      actor.Draw();
      // Points into the draw record, so it holds only until the next frame clears it.
      const DrawRecord* patch = nullptr;
      for (const DrawRecord& d : h.draws)
        if (ContainsNoCase(d.image, "blink")) patch = &d;
      ASSERT_EQ(patch != nullptr, c.drawn) << c.scale << " " << c.alpha;
      if (!patch) continue;
      EXPECT_FLOAT_EQ(patch->x - actor.character->x, c.dx) << c.scale;
      EXPECT_FLOAT_EQ(patch->y - actor.character->y, -95) << c.scale;
      EXPECT_FLOAT_EQ(patch->scaleX, StrToFloat(c.scale));
    }
    scene->Kill();
  }
  scene.reset();
}

// --- the steps ------------------------------------------------------------------------------

TEST_F(StoryTest, ThePlayerMovesOnOneStepAPressOnceTheStepIsInPlace) {
  Started(Step(1, Actor("pip", "FADEINLEFT") + "<text>One</text>", " soundfile=\"hello\"") +
          Step(2, Actor("pip", "LEFTMIDDLE") + "<text>Two</text>") + Step(3, Actor("pip", "LEFTMIDDLE")));
  Run(100);
  EXPECT_EQ(scene->Alpha, 1);
  EXPECT_EQ(Part("1").finished, 0);
  // This press falls on tick 101, one tick before the actor arrives. It is dropped and not kept
  // for later, or the scene would already be past step 1 on the next tick.
  Press(VK_RETURN);
  Run();
  EXPECT_EQ(scene->index, 1) << "not before the step is in place";
  EXPECT_EQ(CountSound("play", "hello"), 0);
  Run();  // tick 102: the actor is in place, the voice starts and the box comes in
  EXPECT_EQ(Part("1").finished, 1);
  EXPECT_EQ(CountSound("play", "hello"), 1);
  EXPECT_GT(Part("1").DialogText->Alpha, 0);
  // Enter, Space and a click in one tick are one move.
  Press(VK_RETURN);
  Press(VK_SPACE);
  ClickAt(500, 300);
  Run();
  EXPECT_EQ(scene->index, 2);
  EXPECT_EQ(CountSound("stop", "hello"), 1) << "the step left takes its voice along";
  // An actor that stays where it is still needs the full time of its tween, so a step with
  // LEFTMIDDLE takes as long as one that moves: 101 ticks pass here and the press counts on the
  // one after.
  Run(101);
  Press(VK_SPACE);
  Run();
  EXPECT_EQ(scene->index, 3);
  Run(101);
  ClickAt(500, 300);
  Run();
  EXPECT_EQ(scene->Transitioning, 2) << "after the last step the scene closes";
  // 80 ticks are 400 ms, enough for the closing fade to end and the result to be set.
  Run(80);
  EXPECT_EQ(scene->CloseResult, 1);
}

TEST_F(StoryTest, AnAutoFinishStepMovesOnTheTickItIsInPlace) {
  Started(Step(1, Actor("pip", "MIDDLE"), " soundfile=\"hello\" autoFinish=\"yes\"") +
          Step(2, Actor("pip", "MIDDLE"), " soundfile=\"bye\""));
  // One tick short of arrival, so the scene has to be still on step 1.
  Run(101);
  EXPECT_EQ(scene->index, 1);
  Run();
  EXPECT_EQ(scene->index, 2);
  // Its voice started and stopped in that same tick.
  EXPECT_EQ(CountSound("play", "hello"), 1);
  EXPECT_EQ(CountSound("stop", "hello"), 1);
  // The last step's voice speaks on after the scene has ended.
  Run(102);
  EXPECT_EQ(CountSound("play", "bye"), 1);
  Press(VK_RETURN);
  Run();
  EXPECT_EQ(scene->Transitioning, 2);
  Run(80);
  // Cleaning up the closed scene must not cut off a voice that has started either.
  scene->Kill();
  EXPECT_EQ(CountSound("stop", "bye"), 0);
}

TEST_F(StoryTest, AStepWithoutActorsWaitsForSkip) {
  Started(Step(1, "<text>Nobody here</text>", " soundfile=\"hello\""));
  // A step gets in place through its actors. With none, Enter does nothing and the voice stays
  // silent even after 300 ticks, about three times what a step with an actor needs.
  Run(300);
  Press(VK_RETURN);
  Run();
  EXPECT_EQ(scene->index, 1);
  EXPECT_EQ(CountSound("play", "hello"), 0);
  // The button does not depend on the step being in place, so it still closes the scene.
  ButtonPtr skip = scene->Menu->FindButton("SKIP");
  ASSERT_NE(skip, nullptr);
  ClickOn(*skip);
  Run();
  EXPECT_EQ(scene->Transitioning, 2);
  Run(80);
  EXPECT_EQ(scene->CloseResult, 1);
}

TEST_F(StoryTest, SkipStopsTheVoiceAndGivesTheMusicBack) {
  Started(Step(1, Actor("pip", "MIDDLE"), " soundfile=\"hello\"") +
          Step(2, Actor("pip", "MIDDLE"), " soundfile=\"bye\""));
  // Long enough for the voice, which starts on tick 102, and for the music, which has sunk fully
  // after 99 + 134 = 233 ticks.
  Run(250);
  EXPECT_EQ(CountSound("play", "hello"), 1);
  // The music sinks from 0.8 by 0.003 a tick once the scene stands still, down to half.
  EXPECT_FLOAT_EQ(scene->musicVol, 0.39799824f);
  ClickOn(*scene->Menu->FindButton("SKIP"));
  Run();
  EXPECT_EQ(CountSound("stop", "hello"), 1);
  EXPECT_EQ(scene->Transitioning, 2);
  Run(80);
  EXPECT_EQ(scene->CloseResult, 1);
  // Marks the end of the record so far, so that only the stops made by Kill are counted.
  const size_t before = Audio.Events.size();
  scene->Kill();
  // The voice of the step never reached lets go of its sound source.
  int stops = 0;
  for (size_t i = before; i < Audio.Events.size(); ++i) stops += Audio.Events[i].op == "stop" ? 1 : 0;
  // The one stop is for bye, which was cued but never played; hello was stopped by the skip and is
  // not stopped again.
  EXPECT_EQ(stops, 1);
}

TEST_F(StoryTest, TheMusicSinksOnlyWhileTheSceneStandsStill) {
  Started(Step(1, Actor("pip", "MIDDLE")));
  EXPECT_FLOAT_EQ(scene->musicVol, 0.8f);
  EXPECT_FLOAT_EQ(scene->halfMusicVol, 0.4f);
  Run(99);  // the fade-in; its last tick already lowers the music
  EXPECT_FLOAT_EQ(scene->musicVol, 0.8f);
  int ticks = 0;
  while (scene->musicVol > scene->halfMusicVol) Run(), ++ticks;
  // (0.8 - 0.4) / 0.003 is 133.3, so it takes 134 steps. The last one goes slightly below half, to
  // about 0.8 - 134 * 0.003 = 0.398, and the volume is left there and not raised to 0.4.
  EXPECT_EQ(ticks, 134);
  EXPECT_FLOAT_EQ(scene->musicVol, 0.39799824f);
}

TEST_F(StoryTest, NoPressCountsWhileTheSceneFadesAndTheBoxClosesWithIt) {
  // At a tween speed of 1 the actor is in place within a few ticks, long before the scene's own
  // fade-in ends. That separates the two conditions: the step is finished, yet the press still
  // must not count.
  Started(Step(1, Actor("pip", "MIDDLE", " tweenspeed=\"1\"") + "<text>Quick</text>") +
          Step(2, Actor("pip", "MIDDLE", " tweenspeed=\"1\"")));
  Run(5);
  EXPECT_EQ(Part("1").finished, 1);
  Press(VK_RETURN);
  Run();
  EXPECT_EQ(scene->index, 1) << "the press fell into the fade-in";
  Run(100);
  StoryPart& first = Part("1");
  // Two actors in place would run the box twice a tick; one runs it once: 250 ms of fade-in.
  EXPECT_EQ(first.DialogText->Transitioning, 0);
  scene->Close(1);
  Run();
  scene->Draw();
  EXPECT_EQ(first.DialogText->Transitioning, 2);
  // The second draw meets a box that is already closing and has to leave it so.
  scene->Draw();
  EXPECT_EQ(first.DialogText->Transitioning, 2);
}

TEST_F(StoryTest, TwoActorsInPlaceBringTheBoxInTwiceAsFast) {
  Started(Step(1, Actor("pip", "MIDDLE", " tweenspeed=\"1\"") + "<text>One</text>") +
          Step(2, Actor("pip", "MIDDLE", " tweenspeed=\"1\"") + Actor("hazel", "MIDDLE", " tweenspeed=\"1\"") +
                      "<text>Two</text>"));
  // Takes the scene past its fade-in, during which the press would be ignored.
  Run(110);
  Press(VK_RETURN);
  Run();
  ASSERT_EQ(scene->index, 2);
  Run(3);
  const float one = Part("1").DialogText->Alpha;
  const float two = Part("2").DialogText->Alpha;
  EXPECT_GT(two, 0);
  EXPECT_GT(one, 0);
  Run(10);
  // One run a tick adds 1/50 to the alpha, as 250 ms are 50 ticks. With two actors, about 12 of
  // the 13 ticks give 2 * 12 / 50 = 0.48, where a single actor would reach 0.24; the tolerance of
  // 0.05 is about one tick's worth.
  EXPECT_NEAR(Part("2").DialogText->Alpha, 2 * 12 / 50.0f, 0.05f);
}

TEST_F(StoryTest, TheFocusHooksPauseOnlyAStartedVoice) {
  Started(Step(1, Actor("pip", "MIDDLE"), " soundfile=\"hello\""));
  // After 10 ticks the step is not in place and its voice is only cued, so a resume must not start
  // it early.
  Run(10);
  scene->PauseVoice();
  scene->ResumeVoice();
  EXPECT_EQ(CountSound("play", "hello"), 0);
  EXPECT_EQ(Part("1").channel->IsPlaying(), 0);
  // 110 ticks in all, past the 102nd on which the voice starts; from here on the hooks do act on
  // it.
  Run(100);
  EXPECT_EQ(Part("1").channel->IsPlaying(), 1);
  scene->PauseVoice();
  EXPECT_EQ(Part("1").channel->IsPlaying(), 0);
  scene->ResumeVoice();
  EXPECT_EQ(Part("1").channel->IsPlaying(), 1);
}

}  // namespace
