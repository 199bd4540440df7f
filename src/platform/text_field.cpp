// One-line text entry.
#include "platform/text_field.h"

#include <cmath>

#include "platform/draw.h"
#include "platform/draw_state_scope.h"
#include "platform/game.h"
#include "platform/image_font.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/strings.h"

namespace {
// The caret is on for 250 ms (50 ticks), then off as long.
constexpr float kBlinkTicks = 50.0f;

bool PrintableLatin1(int c) { return (c >= 32 && c <= 126) || (c >= 160 && c <= 255); }
}  // namespace

int TTextField::Length() const {
  int n = 0;
  for (size_t i = 0; i < Text.size();) {
    NextCodePoint(Text, i);
    ++n;
  }
  return n;
}

int TTextField::Type(int c) {
  if (Filter ? !Filter(c, Text) : !PrintableLatin1(c)) return 0;
  if (MaxLength > 0 && Length() >= MaxLength) return 0;
  std::string longer = Text + CodePointToUtf8(static_cast<char32_t>(c));
  TImageFont* font = FontOrDefault(Font);
  if (MaxPixelWidth > 0 && font && font->TextWidth(longer) > MaxPixelWidth) return 0;
  Text = longer;
  return 1;
}

void TTextField::Backspace() {
  if (Text.empty()) return;
  size_t last = Text.size() - 1;
  // Step back over UTF-8 continuation bytes to the start of the last character.
  while (last > 0 && (static_cast<unsigned char>(Text[last]) & 0xC0) == 0x80) --last;
  Text.erase(last);
}

int TTextField::Manage(TKeyboard& keys) {
  CaretClock += Delta;
  std::string before = Text;
  bool erased = false;
  for (int c = keys.PopTyped(); c >= 0; c = keys.PopTyped()) {
    if (c == VK_BACK) {
      Backspace();
      erased = true;
    } else {
      Type(c);
    }
  }
  // The key hit stands in when the window queues no character for Backspace.
  if (keys.ConsumeKeyHit(VK_BACK) && !erased) Backspace();
  return Text != before;
}

int TTextField::CaretVisible() const { return std::fmod(CaretClock, 2 * kBlinkTicks) < kBlinkTicks; }

void TTextField::Draw(float x, float y, float alpha) {
  TImageFont* font = FontOrDefault(Font);
  DrawStateScope keep;
  SetImageFont(font);
  SetBlend(BLEND_ALPHA);
  SetRotation(0);
  SetScale(1, 1);
  DrawTextShadowed(Text, x, y, 0, Colour, Shadow, alpha);
  if (CaretVisible() && font) DrawRect(x + font->TextWidth(Text) + 2, y, 2, static_cast<float>(font->Height()));
}
