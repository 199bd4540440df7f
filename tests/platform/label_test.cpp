// Labels: line breaks and word wrap in the font's metrics, vertical centring, shadows, alphas.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/label.h"
#include "platform/word_wrap.h"
#include "ui_fixture.h"

namespace {

class LabelTest : public UiTest {
 protected:
  // Keeps the text draws in the order they were made, which the tests below rely on when they
  // index the result.
  std::vector<DrawRecord> Texts() {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : Draws())
      if (r.op == "text") out.push_back(r);
    return out;
  }
};

TEST_F(LabelTest, LineBreaksAndWordWrap) {
  struct Case {
    const char* text;
    const char* widthOf;  // the wrap width is this text's width; "" = no wrapping
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one two three four five", "one two three", {"one two three", "four five"}},
      {"a supercalifragilistic b", "a b c", {"a", "supercalifragilistic", "b"}},
      {"x\r\ny\nz", "", {"x", "y", "z"}},
      {"first line\r\nsecond one here", "second one", {"first line", "second one", "here"}},
      {"no wrap at all here", "", {"no wrap at all here"}},
  };
  for (const Case& c : cases) {
    // The wrap width is measured in the test's own font, so the expected breaks need no pixel
    // numbers. A word wider than that width is not split here: it gets a line to itself.
    LabelPtr label = TLabel::CreateSpecial(c.text, 0, 0, 0, *c.widthOf ? Font()->TextWidth(c.widthOf) : 0, 0);
    label->Init(Font(), TColor{});
    label->PreCalcWordWrap();
    EXPECT_EQ(label->Lines, c.lines) << c.text;
    EXPECT_EQ(label->NumberOfLines, static_cast<int>(c.lines.size()));
  }
}

// The error box once split only at line feeds, so a long path ran out of its 600 pixels.
TEST_F(LabelTest, WrappingThatBreaksWordsKeepsEveryLineInsideTheWidth) {
  const std::string path = "/home/holly/.local/share/Quillmoor/Glimmerdeck/data/levels/12-3.xml";
  const int width = Font()->TextWidth("/home/holly/.local/share/");
  const std::vector<std::string> lines =
      WrapBreakingWords({"Can not load level file: " + path, "second"}, width, Font());
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(Font()->TextWidth(line), width) << line;
    EXPECT_FALSE(line.empty());
    // Rebuilds the message to prove nothing was dropped. A break at a space swallows the space, so
    // one is put back, unless the text so far ends in '/', where the path was cut and had none.
    if (line != "second") joined += (joined.empty() || joined.back() == '/' ? "" : " ") + line;
  }
  EXPECT_EQ(joined, "Can not load level file: " + path) << "nothing lost, paths broken after a separator";
  EXPECT_EQ(lines.back(), "second");
  EXPECT_EQ(lines[lines.size() - 2].back(), 'l') << "the path's last piece ends the first paragraph";
  EXPECT_GE(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.back() == '/'; }), 2);

  // A word without separators narrower than one character still makes progress.
  EXPECT_EQ(WrapBreakingWords({"\xC3\xA9\xC3\xA9"}, 1, Font()), (std::vector<std::string>{"\xC3\xA9", "\xC3\xA9"}));
  // A width of 0 turns wrapping off and the line comes back whole.
  EXPECT_EQ(WrapBreakingWords({"as it is"}, 0, Font()), std::vector<std::string>{"as it is"});
}

TEST_F(LabelTest, DrawPlacesLinesAtTheGapCentredVerticallyWithTheShadowFirst) {
  LabelPtr label = TLabel::CreateSpecial("a\nb\nc", 100, 200, 1, 0, 1);
  label->Init(Font(), TColor{10, 20, 30, 0.8f}, TShadow{2, 3, 0.5f});
  label->LineGap = 30;
  TextAlpha = 0.5f;
  // The offset 5 is added to x, so the text lands at 105 and its shadow, 2 further, at 107. Alphas
  // multiply: 0.8 x 0.5 (this call) x 0.5 (TextAlpha) = 0.2 for the text, and half of that, 0.1,
  // for the shadow.
  label->Draw(5, 0, 0.5f);
  // TextAlpha outlives this label, so it is put back before the first ASSERT, which could leave
  // the test early and dim later ones.
  TextAlpha = 1;
  std::vector<DrawRecord> t = Texts();
  ASSERT_EQ(t.size(), 6u);
  const float tops[] = {155, 185, 215};  // 200 - 30 x 3 / 2, then 30 apart
  for (int line = 0; line < 3; ++line) {
    const DrawRecord& shadow = t[line * 2];
    const DrawRecord& text = t[line * 2 + 1];
    EXPECT_EQ(shadow.r, 0);
    EXPECT_FLOAT_EQ(shadow.x, 107);
    EXPECT_FLOAT_EQ(shadow.y, tops[line] + 3);
    // The shadow fades with the text's own alpha too.
    EXPECT_FLOAT_EQ(shadow.alpha, 0.5f * 0.8f * 0.5f * 0.5f);
    EXPECT_EQ(text.r, 10);
    EXPECT_FLOAT_EQ(text.x, 105);
    EXPECT_FLOAT_EQ(text.y, tops[line]);
    EXPECT_FLOAT_EQ(text.alpha, 0.8f * 0.5f * 0.5f);
    EXPECT_EQ(text.alignment, 1);
  }
}

TEST_F(LabelTest, TheDefaultLineGapIsTheFontHeightAndANewTextIsWrappedAgain) {
  LabelPtr label = TLabel::Create("a\nb", 0, 0);
  label->Init(Font(), TColor{});
  label->Draw();
  ASSERT_EQ(Texts().size(), 2u);
  // The label starts at y 0, so the second line's top is exactly one gap down.
  EXPECT_FLOAT_EQ(Texts()[1].y, static_cast<float>(Font()->Height()));
  // Text is assigned directly with no new Init, so Draw itself has to notice the change; stale
  // lines would still give two records.
  label->Text = "only";
  ClearDraws();
  label->Draw();
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, "only");
  label->RemoveShadow();
  EXPECT_EQ(label->Height(), Font()->Height());
}

}  // namespace
