// The image and sound banks: names in any case, name rules, replacement by name, quiet and
// fatal lookups, strips, atlases and the memory estimates.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/image_bank.h"
#include "platform/image_codec.h"
#include "platform/log.h"
#include "platform/sound_bank.h"
#include "sound_fixtures.h"
#include "support/fatal_message.h"
#include "support/headless_game.h"
#include "support/temp_folder.h"

namespace {

// Filled by the Capture hook and shared by the whole file, so a test clears it before it installs
// the hook.
std::vector<std::string> logged;
void Capture(const std::string& line) { logged.push_back(line); }

// Declaration order matters here: folder is built from files, and both banks are built from
// folder. Members are destroyed in reverse, so the banks let go of their pictures and sounds while
// the headless game still exists.
class Banks : public ::testing::Test {
 protected:
  HeadlessGame h;
  TempFolder files;
  std::string folder = files.Path() + "/";
  TImageBank images{folder};
  TSoundBank sounds{folder};

  // Writes a real PNG with each channel of each pixel at 200, making the parent folders first. The
  // ASSERT needs a void function and leaves only this helper when it fails, so the calling test
  // carries on.
  void Picture(const std::string& relative, int w, int h) {
    Pixmap p;
    p.w = w;
    p.h = h;
    p.rgba.assign(static_cast<size_t>(w) * h * 4, 200);
    const std::filesystem::path path = files / relative;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(SavePng(path.string(), p));
  }
  // 400 zero bytes of 16-bit mono are 200 silent samples, enough for a file that loads.
  void Sound(const std::string& relative) { files.Write(relative, PcmWav(1, 22050, 16, std::string(400, '\0'))); }
};

// One load and what it should give: the file as passed to Load, the override name, the spelling
// used for the lookup, and the name the entry ends up with.
struct NameCase {
  std::string file, name, findAs, stored;
};

TEST_F(Banks, ImagesAreNamedByFileOrOverrideAndFoundInAnyCase) {
  Picture("cards/backcard3.png", 4, 4);
  Picture("minigames/chocolate/box.png", 6, 2);
  Picture("gui/pointer.PNG", 2, 2);
  // The rows mix both slashes, with and without an extension. The first is stored under its
  // override, not its file name; the second loses its folders and becomes BOX.
  const NameCase cases[] = {
      {"cards\\backcard3", "backcard", "BackCard", "BACKCARD"},
      {"minigames\\chocolate\\box", "", "box", "BOX"},
      {"cards/backcard3.png", "", "BACKcard3", "BACKCARD3"},
      {"gui/pointer.PNG", "", "Pointer", "POINTER"},
  };
  for (const NameCase& c : cases) {
    ImagePtr loaded = images.Load(c.file, c.name, -1, 1);
    ImagePtr found = images.Find(c.findAs);
    // Compares pointers: Find must hand back the very entry that Load returned, not an equal one.
    // The ASSERT also stops the test before found is dereferenced below.
    ASSERT_EQ(found, loaded) << c.file;
    EXPECT_EQ(found->name, c.stored);
  }
  // Loaded by the second row with a last argument of 1, so the 6-pixel width puts the handle at 3.
  ImagePtr box = images.Find("box");
  EXPECT_EQ(box->w, 6);
  EXPECT_FLOAT_EQ(box->handleX, 3) << "a centre handle";
  EXPECT_FLOAT_EQ(images.Load("minigames/chocolate/box", "", -1, 0)->handleX, 0) << "a top-left handle";
}

TEST_F(Banks, LoadingANameAgainReplacesTheEntryAndOldHoldersKeepTheirs) {
  Picture("cards/backcard1.png", 4, 4);
  Picture("cards/backcard2.png", 8, 8);
  ImagePtr old = images.Load("cards/backcard1", "backcard");
  // Taken after the first load, so an entry added under a second spelling of the name would show
  // as one more.
  int count = images.Count();
  images.Load("cards/backcard2", "BACKCARD");
  EXPECT_EQ(images.Count(), count);
  EXPECT_EQ(images.Find("backcard")->w, 8);
  EXPECT_EQ(old->w, 4) << "a card still holding the old image keeps it";
  // Wraps the old picture in a new entry without reading a file. Insert must replace by name in
  // any case, just as Load does.
  ImagePtr made = TGameImage::CreateFromImage(old->image, "backCard", 0);
  images.Insert(made);
  EXPECT_EQ(images.Find("BACKCARD"), made);
}

TEST_F(Banks, MissingImagesAreFatalUnlessQuiet) {
  EXPECT_EQ(FatalMessage([&] { images.Find("nope"); }), "Image 'NOPE' was Not found in the ImageBank");
  // The message shows the path that was tried, with the bank's folder in front and .png added.
  EXPECT_EQ(FatalMessage([&] { images.Load("gone"); }), "Error loading bitmap " + folder + "gone.png");
  logged.clear();
  SetLogHook(Capture);
  // A quiet miss returns null and logs the text that the fatal lookup would have ended with.
  EXPECT_EQ(images.Find("Gone", 1), nullptr);
  // Takes the hook out before the check, so later tests do not add to the captured lines.
  SetLogHook(nullptr);
  EXPECT_EQ(logged, std::vector<std::string>{"Image 'GONE' was Not found in the ImageBank"});
}

TEST_F(Banks, StripsAreCutRowByRowFromTheirStartCell) {
  Picture("minigames/chocolate/chocStrip.png", 30, 20);
  // The 30 x 20 sheet has three 10 x 10 cells in a row. Starting at cell 2 for 3 frames takes the
  // last cell of the first row, then wraps to the first two of the second.
  ImagePtr strip = images.LoadAnim("minigames\\chocolate\\chocStrip", 10, 10, 2, 3, -1, 1);
  ASSERT_EQ(images.Find("CHOCSTRIP"), strip);
  ASSERT_EQ(strip->FrameCount(), 3);
  const int expected[3][2] = {{20, 0}, {0, 10}, {10, 10}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(strip->FrameRect(k).x, expected[k][0]) << k;
    EXPECT_EQ(strip->FrameRect(k).y, expected[k][1]) << k;
  }
  // The image reports the size of one cell, not the sheet's width of 30.
  EXPECT_EQ(strip->w, 10);
  EXPECT_EQ(images.LoadAnim("minigames/chocolate/chocStrip", 10, 10, 0, 1, 2, 1, "backcard")->name, "BACKCARD");
}

TEST_F(Banks, AnAtlasMakesSubImagesAndAWholeEntryInFileOrder) {
  // The sheet is made in memory, so the atlas needs no file. The three rectangles differ in size,
  // which lets the checks below tell the frames apart.
  PicturePtr sheet = PictureFromPixmap(Pixmap{100, 50, std::vector<uint8_t>(100 * 50 * 4, 9)}, 0, "sheet");
  const std::vector<AtlasSubTexture> subs = {{"Ace", 0, 0, 30, 40}, {"two", 30, 0, 20, 40}, {"Three", 50, 10, 24, 30}};
  int before = images.Count();
  images.InsertAtlas(sheet, subs, 1, 1, "cards1");
  EXPECT_EQ(images.Count(), before + 4) << "three sub-images and the whole picture";
  ImagePtr whole = images.Find("Cards1");
  ASSERT_EQ(whole->FrameCount(), 3);
  EXPECT_EQ(whole->mainImage, 1);
  EXPECT_EQ(whole->atlas, 1);
  // The last rectangle is 24 x 30, which gives a width of 24 and a half height of 15.
  EXPECT_EQ(whole->w, 24) << "it ends with the last sub-image's size";
  EXPECT_EQ(whole->h2, 15);
  const char* names[] = {"ACE", "TWO", "THREE"};
  for (int k = 0; k < 3; ++k) {
    ImagePtr sub = images.Find(names[k]);
    // The whole entry refers to the same sub-image objects that the bank finds by name, not to
    // copies of them.
    EXPECT_EQ(&whole->FrameOwner(k), sub.get()) << k;
    EXPECT_EQ(sub->atlas, 1);
    EXPECT_EQ(sub->FrameRect(0).x, subs[k].x);
    // The fourth argument of InsertAtlas was 1, so each handle sits at half the rectangle's width:
    // 15, 10 and 12.
    EXPECT_FLOAT_EQ(sub->handleX, static_cast<float>(subs[k].w / 2));
  }
  // Drops earlier recorded draws so that the size check counts this one alone.
  h.draws.clear();
  DrawImage(*whole, 0, 0, 2);
  ASSERT_EQ(h.draws.size(), 1u);
  EXPECT_FLOAT_EQ(h.draws[0].w, 24) << "frame 2 draws only the third rectangle";

  images.InsertAtlas(sheet, {{"map_marker", 0, 0, 10, 12}}, 0, 0, "");
  EXPECT_FLOAT_EQ(images.Find("MAP_MARKER")->handleY, 0) << "a top-left handle, no whole entry";
  // Only one entry joined the four from the first atlas.
  EXPECT_EQ(images.Count(), before + 5);

  images.InsertAtlas(sheet, {{"ace", 1, 1, 5, 5}}, 1, 0, "");
  EXPECT_EQ(images.Find("ACE")->w, 5) << "a later atlas replaces a sub-image by name";
}

TEST_F(Banks, MemoryEstimatesCountEachPictureOnce) {
  Picture("a.png", 10, 10);
  Picture("b.png", 20, 10);
  images.Load("a");
  ImagePtr b = images.Load("b");
  // A second entry over b's picture, which must add nothing to either estimate.
  images.Insert(TGameImage::CreateFromImage(b->image, "b again", 1));
  // The two files hold 100 + 200 = 300 pixels, at 5 bytes each here and 4 each for VRAM. Counting
  // the shared picture twice would give 500 pixels.
  EXPECT_EQ(images.RAM(), 300u * 5);
  EXPECT_EQ(images.VRAM(), 300u * 4);
}

TEST_F(Banks, SoundsCarryTheirSettingsAndAreFoundInAnyCase) {
  Sound("sfx/Click.wav");
  Sound("thud.ogg.wav");
  Sound("coin.wav");
  // The extension is given without its dot here and with it in the missing-sound test; both forms
  // must work.
  sounds.SetExtension("wav");
  SoundPtr click = sounds.Load("sfx\\Click", 1.2f, 0.5f, "", 1);
  ASSERT_EQ(sounds.Find("click"), click);
  EXPECT_EQ(click->name, "CLICK");
  EXPECT_FLOAT_EQ(click->pitch, 1.2f);
  EXPECT_FLOAT_EQ(click->volume, 0.5f);
  EXPECT_EQ(click->loop, 1);
  // The name already ends in the extension and must still find its file, although another dot
  // comes before it.
  EXPECT_EQ(sounds.Load("thud.ogg.wav", 1, 1, "bump")->name, "BUMP");
  EXPECT_NE(sounds.Find("Bump"), nullptr);

  int count = sounds.Count();
  // A different file under the name of the first sound: the entry is replaced, while click still
  // holds the old one.
  SoundPtr again = sounds.Load("coin", 0.9f, 1, "click");
  EXPECT_EQ(sounds.Count(), count);
  EXPECT_EQ(sounds.Find("CLICK"), again) << "replaced by name";
  EXPECT_FLOAT_EQ(click->pitch, 1.2f) << "the old sound keeps its settings";

  // Takes a full path and loads past the bank, so the count stays as it was.
  SoundPtr voice = LoadSoundOrExit(folder + "coin.wav");
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(sounds.Count(), count) << "not put in the bank";
}

TEST_F(Banks, MissingSoundsAreFatal) {
  sounds.SetExtension(".ogg");
  EXPECT_EQ(FatalMessage([&] { sounds.Find("Nope"); }), "Sound 'NOPE' was not found in the SoundBank");
  EXPECT_EQ(FatalMessage([&] { sounds.Load("gone"); }), "Error loading sample " + folder + "gone.ogg");
  // Without a bank the message repeats the path exactly as it was passed.
  EXPECT_EQ(FatalMessage([&] { LoadSoundOrExit(folder + "story/none.ogg"); }),
            "Error loading sample " + folder + "story/none.ogg");
}

}  // namespace
