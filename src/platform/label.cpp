// Text labels.
#include "platform/label.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/draw_state_scope.h"
#include "platform/game.h"
#include "platform/image_font.h"
#include "platform/strings.h"
#include "platform/word_wrap.h"

TImageFont* FontOrDefault(TImageFont* font) {
  if (font) return font;
  if (GamePtr && Game.DefaultFont) return Game.DefaultFont;
  return GetImageFont();
}

void DrawTextShadowed(const std::string& text, float x, float y, int alignment, const TColor& colour,
                      const std::optional<TShadow>& shadow, float alpha) {
  // The shadow fades with its text: a label faded out leaves no dark copy behind.
  if (shadow) {
    SetColor(0, 0, 0);
    // The three alphas multiply: a shadow of 0.5 on a colour of 0.8 drawn at 0.5 comes out at 0.2.
    SetAlpha(shadow->alpha * colour.alpha * alpha);
    DrawTextAligned(text, x + shadow->x, y + shadow->y, alignment, 1);
  }
  SetColor(colour.r, colour.g, colour.b);
  SetAlpha(colour.alpha * alpha);
  DrawTextAligned(text, x, y, alignment, 1);
}

std::shared_ptr<TLabel> TLabel::Create(const std::string& text, float x, float y, int alignment) {
  return CreateSpecial(text, x, y, alignment, 0, 0);
}

std::shared_ptr<TLabel> TLabel::CreateSpecial(const std::string& text, float x, float y, int alignment, int wrapWidth,
                                              int centreVertically) {
  auto label = std::make_shared<TLabel>();
  label->Text = text;
  label->X = x;
  label->Y = y;
  label->Alignment = alignment;
  label->WrapWidth = wrapWidth;
  label->CentreVertically = centreVertically;
  return label;
}

void TLabel::Init(TImageFont* font, const TColor& colour, std::optional<TShadow> shadow) {
  Font = font;
  Colour = colour;
  Shadow = shadow;
}

void TLabel::PreCalcWordWrap() {
  TImageFont* font = FontOrDefault(Font);
  // The text is split at its own line breaks first, so wrapping works on each of those lines and
  // never joins two of them.
  Lines = WordWrap(SplitLines(Text), WrapWidth, font);
  NumberOfLines = static_cast<int>(Lines.size());
  Width = 0;
  if (font)
    for (const std::string& line : Lines) Width = std::max(Width, font->TextWidth(line));
  wrappedText_ = Text;
  // The resolved font is remembered, not Font, so a label without its own font is wrapped again
  // when the default font changes.
  wrappedFont_ = font;
  wrappedWidth_ = WrapWidth;
}

void TLabel::EnsureWrapped() {
  // Text, Font and WrapWidth are public and may be assigned at any time, so each use compares them
  // with the values of the last wrap.
  if (wrappedText_ != Text || wrappedFont_ != FontOrDefault(Font) || wrappedWidth_ != WrapWidth || Lines.empty())
    PreCalcWordWrap();
}

int TLabel::EffectiveLineGap() {
  // A negative gap counts as unset too.
  if (LineGap > 0) return LineGap;
  TImageFont* font = FontOrDefault(Font);
  return font ? font->Height() : 0;
}

int TLabel::Height() {
  EnsureWrapped();
  return NumberOfLines * EffectiveLineGap();
}

void TLabel::Draw(float dx, float dy, float alpha) {
  if (Text.empty()) return;
  EnsureWrapped();
  DrawStateScope keep;
  SetImageFont(FontOrDefault(Font));
  SetBlend(BLEND_ALPHA);
  float gap = static_cast<float>(EffectiveLineGap());
  // The block is centred by its full height: three lines with a gap of 20 at Y 100 start at 70 and
  // follow at 90 and 110.
  float top = Y + dy - (CentreVertically ? gap * NumberOfLines / 2 : 0.0f);
  for (size_t i = 0; i < Lines.size(); ++i)
    DrawTextShadowed(Lines[i], X + dx, top + gap * static_cast<float>(i), Alignment, Colour, Shadow, alpha);
}

// Font, colours and position survive, so the label can be given a new Text; the empty Lines then
// force a fresh wrap.
void TLabel::Kill() {
  Text.clear();
  Lines.clear();
  NumberOfLines = 0;
  wrappedText_.clear();
}
