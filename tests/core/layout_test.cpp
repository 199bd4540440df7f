// Layout files: labels and pictures with their defaults, ids that repeat, strips, bank
// pictures, labels added at run time and the reader's errors.
#include "core/layout.h"

#include "game_ui_fixture.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/image_font.h"

namespace {

// The tests write a layout file into the test's home, load it into the one TLayout member and look
// at its label map, picture map and picture list. SetUp lets GameUi load the texts and bank
// pictures first and then moves Game.DataPrefix to the home, where the layouts and the strip
// picture are made. Load rewrites the same l.xml at each call, and since the TLayout lives as long
// as the test, a second Load also shows what happens to the earlier contents. Bad files end in a
// RunTimeError, unknown keys and pictures in a fatal message.
class LayoutFiles : public GameUi {
 protected:
  std::string layouts;
  TLayout layout;

  void SetUp() override {
    GameUi::SetUp();
    // Puts "stars" in the bank, where an image element with that id and no path finds it.
    images.Load("table/stars", "stars");
    Game.DataPrefix = h.home() + "/";
    layouts = h.home() + "/data/xml/layouts/";
    std::filesystem::create_directories(layouts);
    // 90 x 20 pixels cut into exactly three frames of 30 x 20, which is what the "strip" element
    // below asks for.
    SolidPng(h.home() + "/data/graphics/hud/strip.png", 90, 20);
  }
  // The root string serves as both opening and closing tag, so it can't carry attributes; a test
  // that needs them writes its own file.
  void Load(const std::string& body, const std::string& root = "layout") {
    WriteFileAtomic(layouts + "l.xml", "<" + root + ">" + body + "</" + root + ">");
    layout.LoadLayout("l.xml");
  }
  LabelPtr LabelOf(const std::string& id) { return layout.labels.Find(id); }
};

TEST_F(LayoutFiles, LabelsTakeTheirTextByIdAndTheirDefaults) {
  // The second label is a "t" element, so what makes a label is its place under "texts" and not
  // its own name. OPEN sits under "other" and has to be left out.
  Load(
      "<texts><label id='COINS'/>"
      "<t id='LEVELNAME' label='false' x='12.7' y='30' r='255' alignment='Left' font='smallbuttonfont' shadow='FALSE' "
      "wrap='200' displayInList='false'/></texts><other><label id='OPEN'/></other>");
  LabelPtr coins = LabelOf("COINS"), name = LabelOf("LEVELNAME");
  ASSERT_TRUE(coins && name);
  EXPECT_FALSE(LabelOf("OPEN")) << "only \"texts\" children hold labels";
  EXPECT_EQ(coins->Text, Text.Find("COINS"));
  EXPECT_EQ(coins->textStore, coins->Text);
  // The first label gives nothing but its id, so these are the defaults: position 0/0, centred
  // (1), no wrapping and shown in the list.
  EXPECT_EQ(std::make_tuple(coins->X, coins->Y, coins->Alignment, coins->WrapWidth, coins->displayInList),
            std::make_tuple(0.0f, 0.0f, 1, 0, 1));
  EXPECT_EQ(std::tie(coins->Colour.r, coins->Colour.g, coins->Colour.b), std::make_tuple(0, 0, 0))
      << "black by default";
  // A shadow is on unless switched off: one pixel right and down, fully opaque.
  ASSERT_TRUE(coins->Shadow);
  EXPECT_EQ(std::make_tuple(coins->Shadow->x, coins->Shadow->y, coins->Shadow->alpha),
            std::make_tuple(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(coins->Font, nullptr);
  EXPECT_EQ(name->Text, "") << "label FALSE needs no text key";
  EXPECT_EQ(name->id, "LEVELNAME");
  EXPECT_EQ(name->X, 12.0f) << "label positions are whole numbers";
  EXPECT_EQ(std::make_tuple(name->Y, name->Alignment, name->WrapWidth, name->displayInList),
            std::make_tuple(30.0f, 0, 200, 0));
  // Only r is given; the missing parts read as 0 and do not fall back to another colour.
  EXPECT_EQ(std::tie(name->Colour.r, name->Colour.g), std::make_tuple(255, 0));
  EXPECT_EQ(name->Font, SmallButtonFont.get());
  EXPECT_FALSE(name->Shadow);
}

TEST_F(LayoutFiles, PicturesFromTheBankOrAFileWithTheirScaleAndFrames) {
  // Four elements with three different ids: the list keeps all four in document order, while the
  // map ends with three entries. The first "stars" has no path and comes from the bank, the last
  // one is read from a file.
  Load(
      "<layout-root-is-ignored/><images>"
      "<image id='stars' x='12.7' y='5'/>"
      "<pic id='bar' path='hud/strip.png' sx='0.5' frames='1' width='30' height='20' displayInList='FALSE'/>"
      "<image id='strip' path='hud/strip.png' frames='3' width='30' height='20'/>"
      "<image id='stars' path='hud/strip.png' y='9'/></images>");
  ASSERT_EQ(layout.layoutImagesList.size(), 4u);
  SpritePtr first = layout.layoutImagesList[0], bar = layout.layoutImages.Find("bar"),
            strip = layout.layoutImages.Find("strip");
  EXPECT_EQ(first->image, images.Find("stars"));
  // Unlike labels, pictures keep the fraction of their position, and ox and oy hold the same
  // starting place as x and y.
  EXPECT_EQ(std::make_tuple(first->x, first->y, first->ox, first->oy), std::make_tuple(12.7f, 5.0f, 12.7f, 5.0f));
  EXPECT_EQ(std::make_tuple(first->ScaleX, first->ScaleY, first->displayInList), std::make_tuple(1.0f, 1.0f, 1));
  // sx alone shrinks the width to a half; the scale that is not given stays 1.
  EXPECT_EQ(std::make_tuple(bar->ScaleX, bar->ScaleY, bar->displayInList), std::make_tuple(0.5f, 1.0f, 0));
  EXPECT_EQ(bar->image->FrameCount(), 1) << "one frame: the whole file, whatever width and height say";
  EXPECT_EQ(bar->image->w, 90);
  EXPECT_EQ(strip->image->FrameCount(), 3);
  EXPECT_EQ(strip->image->w, 30);
  EXPECT_EQ(layout.layoutImages.Find("stars"), layout.layoutImagesList[3]) << "the map keeps the later of two ids";
  EXPECT_EQ(layout.layoutImages.Count(), 3);
}

TEST_F(LayoutFiles, LoadingAgainReplacesEverythingAndAddLabelTakesItsTextAsItIs) {
  // The root is in capitals and still accepted. Its own x, y and path land in imageX, imageY and
  // imagePath.
  WriteFileAtomic(layouts + "a.xml",
                  "<LAYOUT x='3.5' y='4' path='p'><texts><label id='COINS'/></texts>"
                  "<images><image id='stars'/></images></LAYOUT>");
  layout.LoadLayout("a.xml");
  EXPECT_EQ(std::make_tuple(layout.imageX, layout.imageY, layout.imagePath),
            std::make_tuple(3.5f, 4.0f, std::string("p")));
  Load("<texts><label id='OPEN'/></texts>");
  EXPECT_FALSE(LabelOf("COINS"));
  EXPECT_TRUE(LabelOf("OPEN"));
  EXPECT_TRUE(layout.layoutImagesList.empty());
  EXPECT_EQ(layout.layoutImages.Count(), 0);

  // The id OPEN is already taken by the label from the file, so this also shows that an added
  // label replaces the earlier one. The text is no key, and a look-up would have been fatal.
  layout.AddLabel("OPEN", "NOT_A_KEY: ", 7, 8, 2, MainButtonFont.get(), 1, 10, 20, 30);
  LabelPtr added = LabelOf("OPEN");
  EXPECT_EQ(std::make_tuple(added->Text, added->textStore, added->id),
            std::make_tuple(std::string("NOT_A_KEY: "), std::string("NOT_A_KEY: "), std::string("OPEN")));
  EXPECT_EQ(std::make_tuple(added->X, added->Y, added->Alignment, added->WrapWidth), std::make_tuple(7.0f, 8.0f, 2, 0));
  EXPECT_EQ(std::make_tuple(added->Colour.b, added->Colour.alpha, added->Font),
            std::make_tuple(30, 1.0f, MainButtonFont.get()));
  ASSERT_TRUE(added->Shadow);
  EXPECT_EQ(added->Shadow->alpha, 1.0f);
}

TEST_F(LayoutFiles, ReaderErrorsAndWhatIsFatal) {
  WriteFileAtomic(layouts + "broken.xml", "<layout><texts>");
  WriteFileAtomic(layouts + "root.xml", "<menu/>");
  const std::pair<const char*, std::string> cases[] = {
      {"broken.xml", "Can not load file: " + layouts + "broken.xml"},
      {"missing.xml", "Can not load file: " + layouts + "missing.xml"},
      {"root.xml", "Not a layout file!"},
  };
  for (const auto& [file, message] : cases) {
    try {
      layout.LoadLayout(file);
      ADD_FAILURE() << file;
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
  // An unknown key or picture does not arrive as a RunTimeError like the cases above; FatalMessage
  // runs the load and hands back the fatal text.
  EXPECT_EQ(FatalMessage([&] { Load("<texts><label id='NO_SUCH_KEY'/></texts>"); }),
            TTextMap::MissingKeyMessage("NO_SUCH_KEY"));
  // Without a path the bank is asked, and it reports the id in upper case.
  EXPECT_EQ(FatalMessage([&] { Load("<images><image id='nowhere'/></images>"); }),
            "Image 'NOWHERE' was Not found in the ImageBank");
  SolidPng(h.home() + "/data/strip.png", 10, 10);  // there, but outside the graphics folder
  // The path resolves to the picture just written, so a plain "file not there" can't be the cause
  // of the failure.
  std::string outside = h.home() + "/data/graphics/../strip.png";
  EXPECT_EQ(FatalMessage([&] { Load("<images><image id='x' path='../strip.png'/></images>"); }),
            "Error loading bitmap " + outside)
      << "a path may not leave the graphics folder";
}

}  // namespace
