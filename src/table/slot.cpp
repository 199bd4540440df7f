#include "table/slot.h"

#include <algorithm>

#include "core/fonts.h"
#include "core/program_globals.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {
constexpr float kButtonFadeIn = 0.015f, kPowerUpFadeIn = 0.005f;
constexpr float kTipFadeOut = 0.01f;
constexpr float kUsesAbove = 12;
}  // namespace

TList<TSlot> TSlot::list;

std::shared_ptr<TSlot> TSlot::CreateSpecial(const std::string& name, const ImagePtr& image, float x, float y,
                                            int characterSlot, int uses, const std::string& desc, int smallTip) {
  auto slot = std::make_shared<TSlot>();
  slot->Init(image, x, y, 0);
  slot->name = name;
  slot->characterSlot = characterSlot;
  slot->uses = uses;
  slot->desc = desc;
  const ImagePtr background =
      TGameImage::Create(Game.ImagePath + (smallTip ? "gui\\slotSmallTooltip.png" : "gui\\slotTooltip.png"), -1, 0);
  const TColor white(255, 255, 255, 1);
  ToolTipPtr tip = TToolTip::Create(background, SmallButtonFont.get(), white, SmallButtonFont.get(), white, 300);
  tip->SetCollideCounterMax(750);
  tip->Gap = 0;
  tip->MaxFade = 0.9f;
  tip->MaxTextFade = 1.0f;
  // The tip follows the pointer to its right; near the right edge it opens to the left so it
  // stays on the screen.
  tip->OffsetX = x + static_cast<float>(slot->w2 + background->w) > ScreenWidth ? -static_cast<float>(background->w) : 0;
  tip->SetLineGap(28);
  tip->Text1X = 20;
  // The small tip holds one line: in its middle, clear of the picture's frame.
  tip->Text1Y = smallTip ? static_cast<float>(background->h - SmallButtonFont->Height()) / 2 : 2;
  tip->Text2X = 20;
  tip->Text2Y = 70;
  tip->AlwaysAbove = 1;
  tip->FadeOutSpeed = 0.02f;
  tip->SetText(desc);
  slot->buttonToolTip = tip;
  return slot;
}

int TSlot::Ready() const { return characterSlot == 0 ? 1 : 0; }

void TSlot::Update() {
  Alpha = std::min(1.0f, Alpha + (characterSlot ? kPowerUpFadeIn : kButtonFadeIn) * Delta);
  if (name == "undo") UpdateUndo();
  ManageGlow();
}

// Undo takes back the discard pile's top card only when an earlier card lies under it and
// the top is a card of the table or the deck: not one a token or a power-up made, not a pick.
void TSlot::UpdateUndo() {
  const auto& discard = GameScreen.level->discardPile->cards;
  const CardPtr top = discard.Last();
  disabled = discard.Count() < 2 || top->fromWildCard != 0 || top->suit == "pick" || uses == 0 ? 1 : 0;
}

void TSlot::HideTip() {
  buttonToolTip->CollideCounter = 0;
  buttonToolTip->FadeLevel = 0;
  buttonToolTip->FadeTextLevel = 0;
}

void TSlot::FadeTipOut() {
  TToolTip& tip = *buttonToolTip;
  tip.Fade = 1;
  tip.FadeLevel = std::max(0.0f, tip.FadeLevel - kTipFadeOut * Delta);
  tip.FadeTextLevel = tip.MaxFade > 0 ? tip.FadeLevel / tip.MaxFade : 0.0f;
}

void TSlot::Draw() {
  DoDraw();
  if (characterSlot != 0 || GameScreen.miniGameMode != 0) return;
  SetAlpha(Alpha);
  if (disabled && disabledImage) DrawImage(*disabledImage, x, y, 0);
  SetImageFont(SmallButtonFont.get());
  SetColor(255, 255, 255);
  DrawTextWithShadow(std::to_string(uses), x, y - kUsesAbove, 1);
  SetAlpha(1);
}
