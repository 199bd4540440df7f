// The resource manifests: every validation message from a small bad fixture, the dispatch of
// image entries, atlases, the loading steps and the folder listings.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/resources.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/image_bank.h"
#include "platform/image_codec.h"
#include "platform/sound_bank.h"
#include "support/headless_game.h"

namespace {

// A tiny WAV: 10 ms of silence.
std::string Wav() {
  // 441 samples of two bytes at 44100 per second make the 10 ms, or 882 bytes of data.
  std::string pcm(441 * 2, '\0');
  // Both helpers write the lowest byte first, as the format demands, whatever the byte order of
  // the machine.
  auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // The size after RIFF counts what follows it: 36 bytes of headers plus the 882 of data, so 918.
  // The rate of 88200 bytes per second is 44100 samples of two bytes.
  return "RIFF" + le32(36 + pcm.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(44100) + le32(88200) +
         le16(2) + le16(16) + "data" + le32(pcm.size()) + pcm;
}

// Builds a small game folder in a temporary home for each test and points the global image and
// sound banks at its own members. Tests write a manifest with Sounds or Images, run the loader on
// it, then look in the banks or at the error raised.
class Manifests : public ::testing::Test {
 protected:
  HeadlessGame h;
  TImageBank images{""};
  TSoundBank sounds{""};
  std::string root;

  void SetUp() override {
    root = h.home() + "/";
    PointGameAt(root);
    // The bank folders can be set only after PointGameAt, since that call is what gives the game
    // its paths under this root.
    images.Folder = Game.ImagePath;
    sounds.Folder = Game.SoundPath;
    ImageBankPtr = &images;
    SoundBankPtr = &sounds;
    std::filesystem::create_directories(root + "data/xml/resources");
    std::filesystem::create_directories(root + "data/graphics/gui");
    std::filesystem::create_directories(root + "data/sound");
    WriteFileAtomic(root + "data/sound/ding.ogg", Wav());  // formats go by signature
    Picture("gui/dot.png", 4, 4);
    StartedFlag = 1;
  }
  void TearDown() override {
    // The global pointers refer to members of this fixture, so they are cleared before those
    // members are destroyed.
    StartedFlag = 0;
    ImageBankPtr = nullptr;
    SoundBankPtr = nullptr;
  }
  void Picture(const std::string& name, int w, int h) {
    Pixmap p;
    p.w = w;
    p.h = h;
    // Four bytes per pixel, all 255, give an opaque white picture; the tests care about sizes and
    // names, not content.
    p.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    ASSERT_TRUE(SavePng(root + "data/graphics/" + name, p));
  }
  void Sounds(const std::string& attrs) {
    WriteFileAtomic(root + "data/xml/resources/sounds.xml",
                    "<sounds extension='ogg'><sound filename='ding' " + attrs + "/></sounds>");
  }
  void Images(const std::string& body) {
    WriteFileAtomic(root + "data/xml/resources/images.xml", "<images>" + body + "</images>");
  }
  // Turns the fatal error raised by the call into its message so that it can be compared as text.
  // Other exception types pass through and fail the test, and a call that raises nothing fails the
  // comparison with the expected message.
  std::string FatalOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const FatalErrorSeen& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(Manifests, SoundValuesAreCheckedWithTheirWords) {
  // Two wordings are kept apart: 0 and text that is not a number get the "Check" message, while
  // values out of range, nan and inf get the one that states the range. The offending value is
  // quoted exactly as written, down to the case of "-NaN".
  const std::pair<const char*, const char*> cases[] = {
      {"volume='1.01'", "Sound XML: volume must a float and not be < 0 or > 1, it is set to: 1.01"},
      {"volume='0'", "Sound XML: Check volume, it is set to: 0"},
      {"volume='-1'", "Sound XML: volume must a float and not be < 0 or > 1, it is set to: -1"},
      {"pitch='fast'", "Sound XML: Check pitch, it is set to: fast"},
      {"pitch='-2'", "Sound XML: pitch must a float and not be < 0, it is set to: -2"},
      {"pitch='nan'", "Sound XML: pitch must a float and not be < 0, it is set to: nan"},
      {"pitch='inf'", "Sound XML: pitch must a float and not be < 0, it is set to: inf"},
      {"volume='nan'", "Sound XML: volume must a float and not be < 0 or > 1, it is set to: nan"},
      {"volume='-NaN'", "Sound XML: volume must a float and not be < 0 or > 1, it is set to: -NaN"},
      {"loop='yes'", "Sound XML: loop must be TRUE, FALSE or empty, it is set to: yes"},
      {"movebar='1'", "Sound XML: movebar must be TRUE, FALSE or empty, it is set to: 1"},
  };
  for (const auto& [attrs, message] : cases) {
    Sounds(attrs);
    EXPECT_EQ(FatalOf([] { LoadSoundsXML(0); }), message) << attrs;
  }
  // A name made only of blanks counts as empty.
  WriteFileAtomic(root + "data/xml/resources/sounds.xml", "<sounds><sound filename='  '/></sounds>");
  EXPECT_EQ(FatalOf([] { LoadSoundsXML(0); }), "Sound XML: filename must not be empty");
}

TEST_F(Manifests, GoodSoundsLoadUnderTheirNames) {
  // The override replaces the file name as the sound's name, and the lookup below finds "Bell" as
  // "bell", so case does not matter.
  Sounds("volume='1' loop='true' pitch='1.5' nameoveride='Bell'");
  LoadSoundsXML(0);
  SoundPtr bell = sounds.Find("bell");
  EXPECT_EQ(bell->loop, 1);
  EXPECT_FLOAT_EQ(bell->pitch, 1.5f);
}

TEST_F(Manifests, ImageValuesAreCheckedWithTheirWords) {
  // Unlike the other flags here, movebar does not take 1 for TRUE.
  const std::pair<const char*, const char*> cases[] = {
      {"tmidhandle='x'", "Image XML: tmidhandleAttribute must be TRUE, 1, FALSE, 0 or empty, it is set to: x"},
      {"movebar='1'", "Image XML: movebar must be TRUE, FALSE or empty, it is set to: 1"},
      {"altas='y'", "Image XML: altasAttribute must be TRUE, 1, FALSE, 0 or empty, it is set to: y"},
      {"mouse='z'", "Image XML: mouseAttribute must be TRUE, 1, FALSE, 0 or empty, it is set to: z"},
      {"paused='q'", "Image XML: pausedAttribute must be TRUE, 1, FALSE, 0 or empty, it is set to: q"},
  };
  for (const auto& [attrs, message] : cases) {
    Images(std::string("<image filename='gui/dot' ") + attrs + "/>");
    EXPECT_EQ(FatalOf([] { LoadImagesXML(0); }), message) << attrs;
  }
  Images("<image filename=''/>");
  EXPECT_EQ(FatalOf([] { LoadImagesXML(0); }), "Image XML: filename must not be empty");
  // The picture is 4 by 4, so frames of 2 by 2 give four. The absurd total must be refused by
  // comparing it with that number, and the message names the entry by its override in upper case.
  Images("<image filename='gui/dot' total='2000000000' w='2' h='2' nameoveride='flurry'/>");
  EXPECT_EQ(FatalOf([] { LoadImagesXML(0); }),
            "Animation FLURRY asks for frames 0 to 1999999999 of a picture holding 4");
}

TEST_F(Manifests, ImageEntriesDispatchToSinglesStripsAtlasesAndThePausePicture) {
  // At 30 by 10, each picture holds three frames of 10 by 10, which matches the strip's total of
  // 3.
  Picture("gui/strip.png", 30, 10);
  Picture("gui/sheet.png", 30, 10);
  WriteFileAtomic(root + "data/graphics/gui/sheet.xml",
                  "<TextureAtlas imagePath='gui/sheet.png'><SubTexture name=' a ' x='0' y='0' width='10' height='10'/>"
                  "<SubTexture name='b' x='10' y='0' width='10' height='10'/>"
                  "<SubTexture name='c' x='20' y='0' width='8' height='6'/></TextureAtlas>");
  Images(
      "<image filename='gui/dot' tmidhandle='0' paused='TRUE'/>"
      "<image filename='gui/strip' total='3' w='10' h='10' nameoveride='sparkle'/>"
      "<image filename='gui/sheet.xml' altas='1'/>");
  LoadImagesXML(0);
  EXPECT_FLOAT_EQ(images.Find("DOT")->handleX, 0) << "tmidhandle 0 gives a top-left handle";
  EXPECT_EQ(Game.PausedImage, images.Find("dot"));
  EXPECT_EQ(images.Find("sparkle")->FrameCount(), 3);
  ImagePtr sheet = images.Find("sheet");
  EXPECT_EQ(sheet->FrameCount(), 3) << "the whole picture has the sub-images as frames";
  EXPECT_EQ(sheet->w, 8) << "and the size of the last one";
  EXPECT_EQ(images.Find("a")->w, 10) << "names are trimmed";
  // Two come from the dot and the strip; four come from the atlas: the whole sheet plus a, b and
  // c.
  EXPECT_EQ(images.Count(), 2 + 4);
}

TEST_F(Manifests, ReaderErrorsAreRunTimeErrors) {
  WriteFileAtomic(root + "data/xml/resources/images.xml", "<pictures/>");
  EXPECT_THROW(
      {
        try {
          // The inner catch checks the message and throws again, because EXPECT_THROW has to see
          // the exception itself to confirm its type.
          LoadImagesXML(0);
        } catch (const RunTimeError& e) {
          EXPECT_STREQ(e.what(), "Not a images file!");
          throw;
        }
      },
      RunTimeError);
  WriteFileAtomic(root + "data/graphics/gui/bad.xml", "<atlas imagePath='gui/dot.png'/>");
  try {
    LoadSparrowAtlas(images, "gui/bad.xml", 1, 1, "");
    // Reached only if the loader returns normally, which would otherwise let the test pass without
    // checking anything.
    ADD_FAILURE();
  } catch (const RunTimeError& e) {
    EXPECT_STREQ(e.what(), "Not a Sparrow file!");
  }
  // The root element is right this time, so reading gets as far as the picture, which does not
  // exist.
  WriteFileAtomic(root + "data/graphics/gui/nopic.xml", "<TextureAtlas imagePath='gui/none.png'/>");
  try {
    LoadSparrowAtlas(images, "gui/nopic.xml", 1, 1, "");
    ADD_FAILURE();
  } catch (const RunTimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Failed to load image " + Game.ImagePath + "gui/none.png");
  }
}

TEST_F(Manifests, LoadingStepsCountTheMarkedEntriesOfBothFiles) {
  Sounds("movebar='TRUE'");
  // The same picture appears three times because entries are counted, not distinct files. Two are
  // marked here, in either case of "true", and one in the sounds file, which makes 3.
  Images(
      "<image filename='gui/dot' movebar='true'/><image filename='gui/dot' movebar='FALSE'/>"
      "<image filename='gui/dot' movebar='TRUE'/>");
  EXPECT_EQ(CountLoadingSteps(), 3);
}

TEST_F(Manifests, ListingsKeepExactExtensionsInNameOrderAndStopAtThirty) {
  std::string folder = root + "data/music/game/";
  std::filesystem::create_directories(folder);
  for (const char* f : {"b.ogg", "a.ogg", "Loud.OGG", "notes.txt"}) WriteFileAtomic(folder + f, "x");
  std::array<std::string, kMaxListedFiles> list;
  // The folder was created as "data" but is asked for as "Data", and it must still be found. The
  // extension is stricter: "Loud.OGG" does not match "ogg". Names are stored without their
  // extension.
  EXPECT_EQ(ListFilesInto(root + "Data/music/game/", "ogg", list), 2);
  EXPECT_EQ(list[0], "a");
  EXPECT_EQ(list[1], "b");
  // The new names run from t100 to t134. After a and b, 28 of the 30 places remain, so the last
  // one listed is t127 and the other seven are dropped.
  for (int i = 0; i < 35; ++i) WriteFileAtomic(folder + "t" + std::to_string(100 + i) + ".ogg", "x");
  EXPECT_EQ(ListFilesInto(folder, "ogg", list), kMaxListedFiles);
  EXPECT_EQ(list[29], "t127");
  std::array<std::string, kMaxListedFiles> none;
  EXPECT_EQ(ListFilesInto(root + "data/nowhere/", "ogg", none), 0) << "no tracks is an empty list, never -1";
}

}  // namespace
