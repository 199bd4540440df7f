// The scene and meter-button files: what each attribute becomes, the drawing order, the
// fallback scene and the errors.
#include <algorithm>
#include <vector>

#include "hidden_object_fixture.h"
#include "platform/support/fatal_message.h"
#include "support/debug_log_lines.h"

namespace {

// What one item must hold after loading. The field alpha is checked against the item's own Alpha
// and tintAlpha against that of its colour. An sy of 0 means that the file gives none and sx
// counts for both directions.
struct Expected {
  std::string name;
  float x, y, alpha, tintAlpha, sx, sy, rotation;
  int z, collectable, red;
  std::string blend;
};

TEST_F(HiddenObjects, ASceneFileBecomesItsItemsInDepthOrder) {
  files.Write(
      "data/holevels/1.xml",
      "<HIDDEN>"
      "<Stage background=\"ho/3.jpg\"><items>" +
          Item("bell", 500, 300, 1) +
          "</items></Stage>"
          "<stage background=\"ho/6.jpg\"><items>" +
          Item("star", 600, 300, 1) +
          "</items></stage>"
          "<stage background=\"ho/1.jpg\" text=\"HO_STAGE\" backgroundOffsetY=\"-12\"><items>"
          "<item image=\"coin.png\" x=\"171\" y=\"40\" z=\"2\" collectable=\"1\" alpha=\"0.3\" red=\"10\" green=\"20\""
          " blue=\"30\" sx=\"0.5\" angle=\"-20\" blend=\"OVERLAY\"/>"
          "<item image=\"bow.png\" x=\"300\" y=\"50\" z=\"1\" alpha=\"1.2\" red=\"255\" sx=\"2\" sy=\"0.5\"/>"
          "<item image=\"bell.png\" z=\"1\" collectable=\"7\"/>"
          "<other image=\"nothing.png\"/>"
          "</items></stage></HIDDEN>");
  hidden.LoadHiddenObject("1.xml");
  // equal depths in the reverse of their file order, then the deeper item
  const std::vector<Expected> expected = {
      {"bell.png", -171, 0, 0.75f, 0, 0, 0, 0, 1, 7, 0, ""},
      {"bow.png", 129, 50, 1.2f, 1.2f, 2, 0.5f, 0, 1, 0, 255, ""},
      {"coin.png", 0, 40, 0.75f, 0.3f, 0.5f, 0.5f, -20, 2, 1, 10, "OVERLAY"},
  };
  ASSERT_EQ(hidden.hObject->itemList.Count(), 3);
  for (size_t i = 0; i < expected.size(); ++i) {
    const HOSpritePtr item = hidden.hObject->itemList.ValueAtIndex(static_cast<int>(i));
    const Expected& e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(item->name, e.name);
    // Loading takes 171 from x: 171 becomes 0, 300 becomes 129, and an item without x lands at
    // -171. y stays as written.
    EXPECT_FLOAT_EQ(item->x, e.x);
    EXPECT_FLOAT_EQ(item->y, e.y);
    // Alpha does not simply follow the file: 0.3 gives 0.75, 1.2 gives 1.2, and no value gives
    // 0.75. The colour's alpha below takes the plain number, or 0 without one.
    EXPECT_FLOAT_EQ(item->Alpha, e.alpha);
    EXPECT_FLOAT_EQ(item->Color.alpha, e.tintAlpha);
    EXPECT_FLOAT_EQ(item->ScaleX, e.sx);
    EXPECT_FLOAT_EQ(item->ScaleY, e.sy == 0 ? e.sx : e.sy);
    EXPECT_FLOAT_EQ(item->Rotation, e.rotation);
    EXPECT_EQ(item->z, e.z);
    EXPECT_EQ(item->collectable, e.collectable);
    EXPECT_EQ(item->Color.r, e.red);
    EXPECT_EQ(item->blend, e.blend);
  }
  EXPECT_EQ(hidden.backgroundName, "ho/1.jpg") << "the last stage is the scene";
  EXPECT_EQ(hidden.backgroundY, -12);
  ASSERT_TRUE(hidden.backgroundImg);
  EXPECT_EQ(hidden.stageTextKey, "HO_STAGE");
  EXPECT_EQ(hidden.textLabel->textStore, Text.Find("HO_STAGE"));
  EXPECT_FLOAT_EQ(hidden.textLabel->X, 512);
  EXPECT_FLOAT_EQ(hidden.textLabel->Y, 718);
  // Any nonzero value makes an item collectable: the coin with 1 and the bell with 7 count, the
  // bow without the attribute does not.
  EXPECT_EQ(hidden.hObject->CollectableCount(), 2);
}

TEST_F(HiddenObjects, AnUnreadableSceneFallsBackToTheFirstAndAStagelessOneIsRefused) {
  Scene("1.xml", Item("bell", 500, 300, 1));
  // The tags are never closed, so the file cannot be parsed. That is only logged, and 1.xml is
  // loaded in its place.
  files.Write("data/holevels/5.xml", "<hidden><stage>");
  const auto lines = DebugLogLinesOf([&] { hidden.LoadHiddenObject("5.xml"); });
  EXPECT_EQ(hidden.hObject->itemList.First()->name, "bell.png");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Can not load file: " + files.Path() + "/data/holevels/5.xml"),
            lines.end());

  // With the first scene broken too there is nothing to fall back on, and the error names 1.xml,
  // not the file asked for.
  files.Write("data/holevels/1.xml", "not xml");
  EXPECT_EQ(RunTimeErrorMessage([&] { hidden.LoadHiddenObject("5.xml"); }),
            "Can not load file: " + files.Path() + "/data/holevels/1.xml");
  // This file parses, so there is no fallback: the wrong root element is refused at once.
  files.Write("data/holevels/5.xml", "<level><stage/></level>");
  EXPECT_EQ(RunTimeErrorMessage([&] { hidden.LoadHiddenObject("5.xml"); }), "Not a hidden object file!");
  // a scene left from an earlier load must not stand in for a file with no stage
  files.Write("data/holevels/5.xml", "<hidden/>");
  EXPECT_EQ(RunTimeErrorMessage([&] { hidden.LoadHiddenObject("5.xml"); }), "Not a hidden object file!");
  // The item name is made into a picture path, and one that climbs out of the folder is refused.
  files.Write("data/holevels/5.xml",
              "<hidden><stage><items>" + Item("../gui/HO_HUD", 0, 0, 1) + "</items></stage></hidden>");
  EXPECT_EQ(RunTimeErrorMessage([&] { hidden.LoadHiddenObject("5.xml"); }),
            "Picture outside its folder: ../gui/HO_HUD.png");
}

TEST_F(HiddenObjects, AStageWithoutABackgroundShowsNoneEvenAfterOneWithIt) {
  Scene("1.xml", Item("bell", 500, 300, 1), "background=\"ho/1.jpg\"");
  hidden.LoadHiddenObject("1.xml");
  ASSERT_TRUE(hidden.backgroundImg);
  Scene("2.xml", Item("bell", 500, 300, 1), "");
  // The second load runs on the same object, so it has to drop the picture that the first one
  // left.
  hidden.LoadHiddenObject("2.xml");
  EXPECT_FALSE(hidden.backgroundImg);
  EXPECT_EQ(hidden.textLabel->textStore, "");
}

TEST_F(HiddenObjects, TheButtonsFileGivesTheMetersInFileOrder) {
  // Only the elements made by Meter become buttons; the one between them is passed over without
  // even a log line.
  Buttons(Meter("HINT", 904, 0.25f) + "<SpecialButton id=\"X\"/>" + Meter("SKIP", 120, 0.5f));
  const auto lines = DebugLogLinesOf([&] { hidden.LoadSpecialButtons(); });
  ASSERT_EQ(hidden.specialButtonList.Count(), 2);
  const auto first = hidden.specialButtonList.First();
  EXPECT_EQ(first->id, "HINT");
  EXPECT_EQ(first->text, Text.Find("HINT"));
  EXPECT_FLOAT_EQ(first->x, 904);
  EXPECT_FLOAT_EQ(first->y, 702);
  EXPECT_EQ(first->oy, 8);
  EXPECT_FLOAT_EQ(first->meterSpeed, 0.25f);
  EXPECT_EQ(first->meter, 0);
  EXPECT_EQ(first->clickable, 0);
  EXPECT_EQ(hidden.specialButtonList.ValueAtIndex(1)->id, "SKIP");
  EXPECT_EQ(lines, (std::vector<std::string>{"Creating Special Button id = HINT", "Creating Special Button id = SKIP",
                                             "Finished loading special buttons"}));
  const std::string path = files.Path() + "/data/xml/menus/hospecialButtons.xml";
  // As with the scenes, two errors are told apart: a readable file with the wrong root, and a file
  // that cannot be parsed.
  files.Write("data/xml/menus/hospecialButtons.xml", "<menu/>");
  EXPECT_EQ(RunTimeErrorMessage([&] { hidden.LoadSpecialButtons(); }), "Not a button file!");
  files.Write("data/xml/menus/hospecialButtons.xml", "<buttons>");
  EXPECT_EQ(RunTimeErrorMessage([&] { hidden.LoadSpecialButtons(); }), "Can not load file: " + path);
}

// Speed 0.5 over a 100-pixel meter: the full check comes before the step, so the 201st tick.
TEST_F(HiddenObjects, AMeterFillsAtItsSpeedAndGreysItsTextUntilFull) {
  TSpecialButton button;
  button.fullImage = images.Load("gui/ho_meter_full.png", "", -1, 1);
  button.emptyImage = images.Load("gui/ho_meter_empty.png", "", -1, 1);
  // A fixed width makes the tick count independent of the real picture.
  button.fullImage->w = 100;
  button.meterSpeed = 0.5f;
  button.x = 300;
  button.y = 700;
  button.text = "Skip";
  int ticks = 0;
  while (!button.clickable && ticks < 1000) {
    Tick([&] { button.Update(); });
    ++ticks;
  }
  EXPECT_EQ(ticks, 201);
  EXPECT_FLOAT_EQ(button.meter, 100);
  std::vector<DrawRecord> draws;
  // The log points at a local vector, so it must be set back to null before the vector goes.
  DrawLog = &draws;
  button.Draw();
  // The second drawing shows a meter filled to 40 of its 100 pixels and not yet clickable.
  button.clickable = 0;
  button.meter = 40;
  button.Draw();
  DrawLog = nullptr;
  std::vector<const DrawRecord*> texts, parts;
  for (const DrawRecord& d : draws) {
    if (d.op == "text") texts.push_back(&d);
    if (d.op == "part") parts.push_back(&d);
  }
  ASSERT_EQ(texts.size(), 2u);
  // Records come in drawing order: the full meter with white text first, then the unfilled one in
  // grey.
  EXPECT_EQ(texts[0]->r, 255);
  EXPECT_EQ(texts[1]->r, 70);
  ASSERT_EQ(parts.size(), 2u);
  // x is the middle of the meter: 300 less half of the 100 pixels gives 250.
  EXPECT_FLOAT_EQ(parts[1]->x, 250) << "the fill starts at the meter's left edge";
  EXPECT_FLOAT_EQ(parts[1]->w, 40);
  const float halfW = button.emptyImage->w / 2.0f;
  EXPECT_TRUE(button.Covers(300 - halfW, 700));
  EXPECT_FALSE(button.Covers(300 - halfW - 3, 700));
  // The upper edge lies just above the button's y: 700 is covered and 697 no longer is.
  EXPECT_FALSE(button.Covers(300, 698 - 1));
}

}  // namespace
