/*
 * Runs a stack of notices through sliding in, holding and sliding out, all kept in one shared
 * list. CreateAchievementPopup makes that list on first use and appends to it; UpdateAll then
 * moves the notices and DrawAll paints them. Each notice steps through its own state, but
 * finishing does not take it off the list: UpdateAll drops the whole list once no notice is
 * showing.
 */
#include "core/achievement_popup.h"

#include <algorithm>

#include "core/fonts.h"
#include "core/game_text.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/maths.h"

std::shared_ptr<TList<TAchievementPopup>> TAchievementPopup::list;

namespace {
// Progress per unit of Delta: 1 / 0.008 makes a slide last 125 units.
constexpr float kSlideSpeed = 0.008f;
constexpr float kHoldSpeed = 0.1f;
constexpr float kHoldEnd = 30;  // about 300 ticks at the hold speed
constexpr float kBackgroundFade = 0.4f;
constexpr float kTextX = 85 + 206;
constexpr float kTextY = 126;
constexpr int kLineGap = 30;
}  // namespace

// The notice starts transparent and one picture width left of 0, with x as its resting place; text
// stays empty for the caller to fill.
std::shared_ptr<TAchievementPopup> TAchievementPopup::CreateAchievementPopup(float x, float y) {
  if (!list) list = std::make_shared<TList<TAchievementPopup>>();
  auto popup = std::make_shared<TAchievementPopup>();
  popup->SetImage(ImageBank.Find("achievement_bg"));
  popup->y = y;
  popup->ex = x;
  popup->ox = -static_cast<float>(popup->w);
  popup->x = popup->ox;
  popup->Alpha = 0;
  list->Add(popup);
  return popup;
}

void TAchievementPopup::Update() {
  switch (state) {
    case 0:
      timer += kSlideSpeed * Delta;
      x = SmoothLerpIn(ox, ex, timer);
      Alpha = SmoothLerpIn(0, 1, timer);
      if (timer >= 1) {
        // The last step can overshoot 1, so the end values are set exactly; timer serves every
        // phase and must restart at 0.
        state = 1;
        x = ex;
        Alpha = 1;
        timer = 0;
      }
      break;
    case 1:
      timer += kHoldSpeed * Delta;
      if (timer > kHoldEnd) {
        timer = 0;
        state = 2;
      }
      break;
    case 2:
      timer += kSlideSpeed * Delta;
      x = SmoothLerpIn(ex, ox, timer);
      Alpha = SmoothLerpIn(1, 0, timer);
      if (timer >= 1) {
        state = 3;
        Alpha = 0;
        x = ox;
      }
      break;
    default:
      break;
  }
}

void TAchievementPopup::UpdateAll() {
  if (!list) return;
  bool showing = false;
  for (const std::shared_ptr<TAchievementPopup>& popup : *list) {
    popup->Update();
    // A new notice can still have Alpha 0, so states 0 and 1 count as showing by themselves.
    showing = showing || popup->Alpha > 0 || popup->state < 2;
  }
  // They leave together, so a later one never drops into an earlier one's place.
  if (!showing) KillAll();
}

void TAchievementPopup::Draw() {
  SetColor(255, 255, 255);
  // At Alpha 1 the picture is drawn at 0.6; below 0.4 it is clamped to 0, so the text appears
  // first.
  SetAlpha(std::max(Alpha - kBackgroundFade, 0.0f));
  DrawImage(*image, x, y);
  SetAlpha(Alpha);
  SetImageFont(SmallButtonFont.get());
  // Cut to whole pixels while x slides: x = 10.7 gives 301.7, drawn at 301.
  const float textX = static_cast<float>(static_cast<int>(x + kTextX));
  const int textY = static_cast<int>(y + kTextY);
  DrawTextAligned(Text.Find("ACHIEVEMENT_UNLOCKED"), textX, static_cast<float>(textY), 0, 0);
  DrawTextAligned(text, textX, static_cast<float>(textY + kLineGap), 0, 0);
  SetColor(255, 255, 255);
  SetAlpha(1);
}

void TAchievementPopup::Kill() {
  if (list) list->Remove(this);
}

void TAchievementPopup::DrawAll() {
  if (!list) return;
  for (const std::shared_ptr<TAchievementPopup>& popup : *list) popup->Draw();
}

void TAchievementPopup::KillAll() { list.reset(); }
