#include "table/slot.h"

#include <algorithm>

#include "core/debug_log.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/program_globals.h"
#include "platform/draw.h"
#include "platform/draw_state_scope.h"
#include "platform/game.h"
#include "platform/render_backend.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {
constexpr float kButtonFadeIn = 0.015f, kPowerUpFadeIn = 0.005f;
constexpr float kTipFadeOut = 0.01f;
constexpr float kUsesAbove = 12;
constexpr float kFullLift = 5;
constexpr float kNotBoughtAlpha = 0.2f;
constexpr int kCoverShade = 150, kNotBoughtShade = 10;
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
  tip->OffsetX =
      x + static_cast<float>(slot->w2 + background->w) > ScreenWidth ? -static_cast<float>(background->w) : 0;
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

int TSlot::Ready() const { return characterSlot == 0 ? 1 : Full(); }

void TSlot::Update() {
  Alpha = std::min(1.0f, Alpha + (characterSlot ? kPowerUpFadeIn : kButtonFadeIn) * Delta);
  if (name == "undo") UpdateUndo();
  if (characterSlot != 0) UpdateCharge();
  ManageGlow();
}

void TSlot::UpdateCharge() {
  if (Full()) {
    ooy = oy - kFullLift;
    if (GlowMode != 3) SetGlow(3, 0, 0.5f, 0, 0.3f);
  } else {
    ooy = oy;
    GlowMode = 2;
    GlowSpeed = 0.4f;
  }
}

float TSlot::CoverFor(int charge) const {
  if (!grayImage) return 0;
  const float h = static_cast<float>(grayImage->h);
  return h - h * (static_cast<float>(charge) / static_cast<float>(characterMaxAmount));
}

int TSlot::IncreasePower() {
  if (!grayImage) return 0;
  chargeAmount += 1;
  DebugLog("chargeAmount= " + std::to_string(chargeAmount) + "/" + std::to_string(characterMaxAmount));
  characterAmount = CoverFor(chargeAmount);
  DebugLog("characterAmount = " + std::to_string(characterAmount));
  if (characterAmount <= 0) characterAmount = 0;
  chargeAmount = std::min(chargeAmount, characterMaxAmount);
  SetSlotChargeAmountText();
  return 0;
}

// A saved charge may come from an older maximum or an edited profile: it is kept within the
// slot's range so the cover never grows past the picture or turns negative.
void TSlot::SetCharge(int charge) {
  chargeAmount = std::clamp(charge, 0, characterMaxAmount);
  characterAmount = CoverFor(chargeAmount);
  SetSlotChargeAmountText();
}

void TSlot::Empty() {
  characterAmount = grayImage ? static_cast<float>(grayImage->h) : 0.0f;
  chargeAmount = 0;
  SetSlotChargeAmountText();
  HideTip();
}

int TSlot::SetSlotChargeAmountText() {
  buttonToolTip->SetText1(
      Text.Find("CHARGE") + ": " + std::to_string(chargeAmount) + "/" + std::to_string(characterMaxAmount), 1);
  return 0;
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
  if (broken) SetScaleXY(0.5f);
  if (characterSlot != 0) {
    DrawPowerUp();
    return;
  }
  DoDraw();
  if (broken || GameScreen.miniGameMode != 0) return;
  SetAlpha(Alpha);
  if (disabled && disabledImage) DrawImage(*disabledImage, x, y, 0);
  SetImageFont(SmallButtonFont.get());
  SetColor(255, 255, 255);
  DrawTextWithShadow(std::to_string(uses), x, y - kUsesAbove, 1);
  SetAlpha(1);
}

void TSlot::DrawPowerUp() {
  DrawStateScope saved;
  if (notBought) Alpha = std::min(Alpha, kNotBoughtAlpha);
  // The glow is the slot's own round picture, lighter and a little larger, behind it: the
  // card-shaped glow of the table would frame a round slot in a pale box.
  if (GlowMode > 0 && image) {
    const int glow = static_cast<int>(255 * Glow);
    SetBlend(BLEND_LIGHT);
    SetColor(glow, glow, glow);
    SetAlpha(saved.alpha * Alpha);
    SetScale(ScaleX + 0.1f, ScaleY + 0.1f);
    DrawImage(*image, x, y);
    // Back to the caller's state: a colour set before the draw (the choice dialog's black
    // silhouette) tints the slot and its cover too.
    SetBlend(saved.blend);
    SetColor(saved.r, saved.g, saved.b);
    SetScale(saved.scaleX, saved.scaleY);
  }
  SetAlpha(saved.alpha);
  DoDraw();
  if (!grayImage || characterAmount <= 0) return;
  const int shade = notBought ? kNotBoughtShade : kCoverShade;
  SetColor(shade * saved.r / 255, shade * saved.g / 255, shade * saved.b / 255);
  SetAlpha(saved.alpha * Alpha);
  DrawImagePart(*grayImage, x - static_cast<float>(grayImage->w2), y - static_cast<float>(grayImage->h2), 0, 0,
                static_cast<float>(grayImage->w), characterAmount);
}
