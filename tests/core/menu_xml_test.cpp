// The menu reader: every attribute's default and meaning from small files, its two errors and
// the Enter-key button.
#include "core/menu_xml.h"

#include "game_ui_fixture.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {

// Each test writes a small menu file, loads it with LoadMenuXML and checks the buttons that come
// out. SetUp sends the XML and the pictures to separate folders in the test's home, so a test
// knows exactly which pictures exist and how large they are, and positions can be worked out by
// hand. Load wraps root attributes and a body into m.xml, and Buttons wraps elements into the
// group that the reader looks for. Texts and fonts still come from GameUi, which is set up before
// the paths are moved.
class MenuFiles : public GameUi {
 protected:
  std::string menus;

  void SetUp() override {
    GameUi::SetUp();
    // The files come from a fixture folder; the pictures of a plain, a tall and a check button
    // from another, so which pictures exist is up to the test.
    Game.DataPrefix = h.home() + "/";
    menus = h.home() + "/data/xml/menus/";
    std::filesystem::create_directories(menus);
    Game.MenuPath = h.home() + "/menus/";
    // The name with MO added is the mouse-over picture and the one with _disabled the greyed
    // picture. Only "withoff" has the latter, so the tests can see both outcomes.
    for (const char* name : {"plain", "plainMO", "withoff", "withoffMO", "withoff_disabled"})
      SolidPng(Game.MenuPath + name + ".png", 100, 40);
    for (const char* name : {"tall", "tallMO"}) SolidPng(Game.MenuPath + name + ".png", 120, 60);
    SolidPng(Game.MenuPath + "mark.png", 20, 20);
  }
  // root is a string of attributes placed after the root's name; an empty one leaves just a space,
  // which is still valid XML.
  MenuPtr Load(const std::string& root, const std::string& body, const std::string& rootName = "menu") {
    WriteFileAtomic(menus + "m.xml", "<" + rootName + " " + root + ">" + body + "</" + rootName + ">");
    return LoadMenuXML("m.xml");
  }
  static std::string Buttons(const std::string& inside) { return "<buttons>" + inside + "</buttons>"; }
};

TEST_F(MenuFiles, ButtonsStackByTheGapAndTheMenuGoesWhereTheRootSays) {
  struct Case {
    const char* root;
    float firstX, firstY, secondY;
  };
  // plain is 100 x 40, tall 120 x 60; without x every button is centred on the 1024 width.
  const Case cases[] = {
      {"", 462, 0, 50},         // no gap: 10 pixels
      {"gap='0'", 462, 0, 40},  // touching
      {"gap='25' y='100'", 462, 100, 165},
      {"x='50' y='30'", 60, 30, 80},  // the leftmost button (tall, at 452) lands on 50
      {"x='abc' y=''", 10, 0, 50},    // not a number reads as 0 (the tall button lands on it), empty is absent
  };
  for (const Case& c : cases) {
    MenuPtr m = Load(c.root, Buttons("<b action='one' image='plain'/><b action='two' image='tall'/>"));
    ASSERT_EQ(m->Buttons.size(), 2u);
    EXPECT_EQ(m->Buttons[0]->x, c.firstX) << c.root;
    EXPECT_EQ(m->Buttons[0]->y, c.firstY) << c.root;
    EXPECT_EQ(m->Buttons[1]->y, c.secondY) << c.root;
  }
}

TEST_F(MenuFiles, EveryElementOfEveryButtonsGroupIsAButtonInDocumentOrder) {
  // Any element name will do inside a group, as "foo" shows, but the group's own name has to match
  // exactly: "extra" and "Buttons" add nothing.
  MenuPtr m = Load(
      "", Buttons("<button action='a' image='plain'/><foo action='b' image='plain'/>") +
              "<extra><button action='x' image='plain'/></extra><Buttons><button action='y' image='plain'/></Buttons>" +
              Buttons("<button action='c' image='plain'/>"));
  ASSERT_EQ(m->Buttons.size(), 3u);
  EXPECT_EQ(m->Buttons[0]->name + m->Buttons[1]->name + m->Buttons[2]->name, "ABC");
  // Two buttons of 40 pixels and two gaps of 10 come before it: 2 * 50 = 100.
  EXPECT_EQ(m->Buttons[2]->y, 100) << "the second group goes on below the first";
}

TEST_F(MenuFiles, CaptionColoursFallBackOnlyWhenAllThreePartsAreAbsent) {
  struct Case {
    const char* attrs;
    TColor colour, mouseOver;
  };
  // One part that is present is enough to leave the default colour, and the parts not given then
  // become 0. An empty attribute counts as absent, while "x" counts as present and reads as 0,
  // hence black. The mouse-over colour is decided separately by its own three parts.
  const Case cases[] = {
      {"", FontColour, FontMouseOverColour},
      {"r='255'", TColor(255, 0, 0), FontMouseOverColour},
      {"r='' g='' b=''", FontColour, FontMouseOverColour},
      {"r='1' g='2' b='3' mb='200'", TColor(1, 2, 3), TColor(0, 0, 200)},
      {"g='x'", TColor(0, 0, 0), FontMouseOverColour},
  };
  for (const Case& c : cases) {
    ButtonPtr b = Load("", Buttons(std::string("<button action='a' image='plain' ") + c.attrs + "/>"))->Buttons[0];
    EXPECT_EQ(std::tie(b->CaptionColour.r, b->CaptionColour.g, b->CaptionColour.b),
              std::tie(c.colour.r, c.colour.g, c.colour.b))
        << c.attrs;
    EXPECT_EQ(std::tie(b->CaptionMouseOverColour.r, b->CaptionMouseOverColour.g, b->CaptionMouseOverColour.b),
              std::tie(c.mouseOver.r, c.mouseOver.g, c.mouseOver.b))
        << c.attrs;
  }
}

TEST_F(MenuFiles, CaptionTextFontAlignmentAndOffsets) {
  MenuPtr m =
      Load("", Buttons("<button action='a' image='plain'>Plain words</button>"
                       "<button action='b' image='plain' key='btn_ok' font='mainbuttonfont' alignment='left' "
                       "offsetX='3.5' offsetY='10'>ignored</button>"
                       "<button action='c' image='plain' key='' font='NoSuchFont' alignment='Right'>kept</button>"
                       "<button action='d' image='plain' alignment='middle'/>"));
  const auto& b = m->Buttons;
  EXPECT_EQ(b[0]->Caption->Text, "Plain words");
  // The key is found in any case and goes before the words inside the element.
  EXPECT_EQ(b[1]->Caption->Text, Text.Find("BTN_OK"));
  EXPECT_EQ(b[2]->Caption->Text, "kept") << "an empty key takes the element's text";
  EXPECT_EQ(b[0]->Caption->Font, nullptr);
  EXPECT_EQ(b[1]->Caption->Font, MainButtonFont.get());
  EXPECT_EQ(b[2]->Caption->Font, nullptr) << "an unknown font name gives no image font";
  EXPECT_EQ(b[0]->Caption->Alignment, 1);
  EXPECT_EQ(b[1]->Caption->Alignment, 0);
  EXPECT_EQ(b[2]->Caption->Alignment, 2);
  EXPECT_EQ(b[3]->Caption->Alignment, 1) << "any other word keeps the centre";
  EXPECT_EQ(b[0]->CaptionOffsetY, -5) << "without offsetY the caption sits 5 pixels higher";
  // The 5 pixels are taken off a given offset too: 10 - 5 = 5. The horizontal offset is used as it
  // is.
  EXPECT_EQ(b[1]->CaptionOffsetY, 5);
  EXPECT_EQ(b[1]->CaptionOffsetX, 3.5f);
}

TEST_F(MenuFiles, ButtonSwitchesDataAndPictures) {
  // addShadow and shadow are read by different rules: FALSE and 0 both turn the first off, while
  // "false" leaves the second on. The first button has "false" for shadow, the second "0", to show
  // the difference.
  MenuPtr m = Load("shadow='1' shadowx='4' shadowy='5' shadowalpha='0.5'",
                   Buttons("<button action='ok' image='plain' addShadow='FALSE' shadow='false' data='7'/>"
                           "<button action='b' image='withoff' addShadow='0' shadow='0' imagecheckfile='mark'/>"
                           "<button action='c' image='plain' addShadow='yes' data='x'/>"));
  EXPECT_EQ(std::tie(m->ShadowOn, m->Shadow.x, m->Shadow.y, m->Shadow.alpha), std::make_tuple(1, 4.0f, 5.0f, 0.5f));
  const auto& b = m->Buttons;
  EXPECT_EQ(b[0]->name, "OK") << "actions are stored upper-cased";
  EXPECT_EQ(std::make_tuple(b[0]->TakesMenuShadow, b[1]->TakesMenuShadow, b[2]->TakesMenuShadow),
            std::make_tuple(0, 0, 1));
  EXPECT_EQ(std::make_tuple(b[0]->SpriteShadow, b[1]->SpriteShadow), std::make_tuple(1, 0))
      << "only \"0\" switches it off";
  // Text that is not a number gives 0, the same as no data would look to a caller.
  EXPECT_EQ(std::make_tuple(b[0]->data, b[2]->data), std::make_tuple(7, 0));
  EXPECT_FALSE(b[0]->disabledImage) << "no plain_disabled.png";
  // The reader finds withoff_disabled.png by its name alone; nothing in the XML mentions it.
  EXPECT_TRUE(b[1]->disabledImage);
  EXPECT_TRUE(b[1]->checkImage);
  EXPECT_TRUE(b[0]->mouseOverImage);
  EXPECT_EQ(b[0]->GlowMax, 0.25f);
  EXPECT_EQ(b[0]->GlowSpeed, 0.005f);
}

TEST_F(MenuFiles, ButtonsMoveToThenByTheirOwnPlaces) {
  // The button's own x or y replaces the stacked place, and moveBy is added afterwards. The second
  // button has no x and goes from the centred 462 to 460, with y 300 + 4 = 304; the third goes
  // from 20 to 21.
  MenuPtr m = Load("gap='0'", Buttons("<button action='a' image='plain' x='10.5'/>"
                                      "<button action='b' image='plain' y='300' moveByX='-2' moveByY='4'/>"
                                      "<button action='c' image='plain' x='20' y='30' moveByX='1'/>"));
  const auto& b = m->Buttons;
  EXPECT_EQ(std::make_pair(b[0]->x, b[0]->y), std::make_pair(10.5f, 0.0f));
  EXPECT_EQ(std::make_pair(b[1]->x, b[1]->y), std::make_pair(460.0f, 304.0f));
  EXPECT_EQ(std::make_pair(b[2]->x, b[2]->y), std::make_pair(21.0f, 30.0f));
  // The lowest edge counts, not the last button: the second one ends at 304 + 40 = 344, the third
  // already at 70.
  EXPECT_EQ(m->height, 344) << "the menu's height is that of its buttons where they stand";
  EXPECT_EQ(m->Top(), 0);
}

TEST_F(MenuFiles, AnOkActionIsTheEnterKeyButtonAndClickedAnswersInAnyCase) {
  MenuPtr m = Load("", Buttons("<button action='play' image='plain'/><button action='ok' image='plain'/>"));
  ASSERT_TRUE(m->FindButton("Ok"));
  EXPECT_EQ(m->FindButton("Ok")->OKButton, 1);
  EXPECT_EQ(m->FindButton("PLAY")->OKButton, 0);
  // The key is set before the tick so that Manage sees it and turns it into a click on the OK
  // button; Clicked is asked after that, within the same tick.
  Press(VK_RETURN);
  int clicked = 0;
  Tick([&] {
    m->Manage();
    clicked = m->Clicked("Ok");
  });
  EXPECT_EQ(clicked, 1);
  // Manage is not called here, so the click is forgotten because the tick has passed and not
  // because the menu was managed again.
  Tick([&] { clicked = m->Clicked("OK"); });
  EXPECT_EQ(clicked, 0) << "reported in the tick of the click only";
}

TEST_F(MenuFiles, ReaderErrorsAndAMissingKey) {
  WriteFileAtomic(menus + "broken.xml", "<menu><buttons>");
  WriteFileAtomic(menus + "root.xml", "<menus/>");
  // A menu without any buttons group is no error and gives an empty menu.
  WriteFileAtomic(menus + "upper.xml", "<MENU/>");
  const std::pair<const char*, std::string> cases[] = {
      {"broken.xml", "Can not load menu file: " + menus + "broken.xml"},
      {"missing.xml", "Can not load menu file: " + menus + "missing.xml"},
      {"root.xml", "Not a menu file!"},
  };
  for (const auto& [file, message] : cases) {
    try {
      LoadMenuXML(file);
      ADD_FAILURE() << file;
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
  EXPECT_TRUE(LoadMenuXML("upper.xml")->Buttons.empty()) << "the root's name is compared in any case";
  WriteFileAtomic(menus + "key.xml",
                  "<menu><buttons><button action='a' image='plain' key='NO_SUCH_KEY'/></buttons></menu>");
  EXPECT_EQ(FatalMessage([] { LoadMenuXML("key.xml"); }), TTextMap::MissingKeyMessage("NO_SUCH_KEY"));
  WriteFileAtomic(menus + "pic.xml", "<menu><buttons><button action='a' image='nothing'/></buttons></menu>");
  // The picture's path is MenuPath, the image attribute and ".png". A missing main picture is
  // fatal, unlike a missing disabled one.
  EXPECT_EQ(FatalMessage([] { LoadMenuXML("pic.xml"); }), "Error loading bitmap " + Game.MenuPath + "nothing.png");
}

}  // namespace
