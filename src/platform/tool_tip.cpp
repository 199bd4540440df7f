// Tool tips.
#include "platform/tool_tip.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/draw_state_scope.h"
#include "platform/draw_top_left.h"
#include "platform/game.h"

namespace {
// At Delta 1 a delay of 500 ms is reached on the 100th touched call.
constexpr float kTickMs = 5.0f;

LabelPtr TipText(TImageFont* font, const TColor& colour, int width) {
  LabelPtr label = TLabel::CreateSpecial("", 0, 0, 0, width, 0);
  label->Init(font, colour);
  label->LineGap = 28;
  return label;
}
}  // namespace

std::shared_ptr<TToolTip> TToolTip::Create(ImagePtr background, TImageFont* font1, const TColor& colour1,
                                           TImageFont* font2, const TColor& colour2, int textWidth) {
  auto tip = std::make_shared<TToolTip>();
  tip->Background = std::move(background);
  tip->Text1 = TipText(font1, colour1, textWidth);
  tip->Text2 = TipText(font2, colour2, textWidth);
  return tip;
}

void TToolTip::SetText(const std::string& text) { Text1->Text = text; }
// The line argument is ignored: whatever its value, the whole second block is replaced.
void TToolTip::SetText1(const std::string& text, int) { Text2->Text = text; }

void TToolTip::SetLineGap(int gap) {
  Text1->LineGap = gap;
  Text2->LineGap = gap;
}

// Expects one call per tick. The delay holds back only the fade-in: a tip touched again while
// fading out stays at its present level until the delay has run once more.
void TToolTip::Collide(int touched) {
  if (touched) {
    CollideCounter += kTickMs * Delta;
    if (CollideCounter >= CollideCounterMax)
      FadeLevel = Fade ? std::min(MaxFade, FadeLevel + FadeInSpeed * Delta) : MaxFade;
  } else {
    CollideCounter = 0;
    FadeLevel = Fade ? std::max(0.0f, FadeLevel - FadeOutSpeed * Delta) : 0.0f;
  }
  // The text follows the background as a share of its peak: FadeLevel 0.45 with MaxFade 0.9 gives
  // 0.5. The test avoids a division by zero.
  FadeTextLevel = MaxFade > 0 ? FadeLevel / MaxFade : 0.0f;
}

void TToolTip::Draw() {
  if (FadeLevel <= 0 && FadeTextLevel <= 0) return;
  float bgH = Background ? static_cast<float>(Background->h) : 0.0f;
  float px = Game.Mouse.GetX() + OffsetX;
  // Above the pointer the picture's height is taken off too, so its bottom edge, not its top, lies
  // Gap away.
  float py = AlwaysAbove ? Game.Mouse.GetY() - Gap - bgH : Game.Mouse.GetY() + Gap;
  DrawStateScope keep;
  SetColor(255, 255, 255);
  SetBlend(BLEND_ALPHA);
  SetRotation(0);
  SetScale(1, 1);
  if (Background) {
    SetAlpha(FadeLevel);
    DrawImageTopLeft(*Background, px, py);
  }
  float textAlpha = FadeTextLevel * MaxTextFade;
  Text1->Draw(px + Text1X, py + Text1Y, textAlpha);
  Text2->Draw(px + Text2X, py + Text2Y, textAlpha);
}
