/*
 * Runs and draws one store item. Manage tests the mouse against the picture, drives the tool tip,
 * puts a new buy dialog into StoreScreen.DialogBuy on a click and lowers col towards minCol while
 * the item is dimmed; Draw turns col into a grey tint. The item must be owned by a shared_ptr,
 * since a click calls shared_from_this().
 */
#include "frontend/shop_item.h"

#include <algorithm>

#include "core/fonts.h"
#include "core/game_text.h"
#include "core/session.h"
#include "frontend/dialog_buy.h"
#include "frontend/store_screen.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/maths.h"
#include "platform/sound_bank.h"

namespace {
constexpr float kHoverScale = 1.025f;
constexpr float kBoughtLevel = 100, kUnaffordableLevel = 125;
constexpr float kDimSpeed = 0.5f;
constexpr float kSlideSpeed = 0.01f;
constexpr float kSoldOutAngle = -35;
constexpr float kSoldOutDrop = 32;
}  // namespace

std::shared_ptr<TShopItem> TShopItem::CreateSpecial(const ImagePtr& image, float x, float y) {
  auto item = std::make_shared<TShopItem>();
  item->Init(image, x, y, 0);
  item->col = 255;
  return item;
}

// The text must match exactly: "1" gives 0 and "25" gives 24, while "01" or "WILDCARD" gives -1.
int StoreItemOf(const std::string& codeName) {
  for (int i = 0; i < TSaveData::NO_OF_STORE_ITEMS; ++i)
    if (std::to_string(i + 1) == codeName) return i;
  return -1;
}

bool TShopItem::Dimmed() const { return bought || cost > Session.Player.Score; }

void TShopItem::Manage() {
  const int left = static_cast<int>(x - w2), top = static_cast<int>(y - h2);
  // The hit box stops 5 pixels short of the picture's right and bottom edges.
  const int width = static_cast<int>(static_cast<float>(w) - 5), height = static_cast<int>(static_cast<float>(h) - 5);
  const float mx = Game.Mouse.GetX(), my = Game.Mouse.GetY();
  const bool over = left <= mx && mx <= left + width && top <= my && my <= top + height;
  if (over) {
    if (!bought) SetScaleXY(kHoverScale);
    if (buttonToolTip) buttonToolTip->Collide(1);
    if (Game.Mouse.GetMh(1)) {
      Game.Channels.PlayGameSound(SoundBank.Find("buttonclick"), nullptr, 1.0f);
      StoreScreen.DialogBuy = CreateBuyDialog("", shared_from_this());
    }
  } else {
    if (buttonToolTip) buttonToolTip->Collide(0);
    SetScaleXY(1);
  }
  if (bought) minCol = kBoughtLevel;
  // Tested after bought, so an owned item that costs more than the score darkens to 125, not 100.
  if (cost > Session.Player.Score) minCol = kUnaffordableLevel;
  if (Dimmed() && col > minCol) col -= kDimSpeed * Delta;
  if (move) {
    tweenTimerSpeed = kSlideSpeed;
    // At 0.01 per unit of Delta the slide takes 100 units. The cap keeps the last step from
    // passing ex, and the next tick clears move.
    if (tweenTimer < 1) {
      tweenTimer += kSlideSpeed * Delta;
      x = SmoothLerp(ox, ex, std::min(tweenTimer, 1.0f));
    } else {
      move = 0;
    }
  }
}

void TShopItem::Draw() {
  if (Dimmed()) {
    const int level = static_cast<int>(col);
    Color = TColor(level, level, level, 1.0f);
  } else {
    Color = TColor(255, 255, 255, 1.0f);
  }
  DoDraw();
  if (bought) {
    SetImageFont(MainButtonFont.get());
    SetColor(255, 255, 255);
    SetRotation(kSoldOutAngle);
    DrawTextAligned(Text.Find("SOLD_OUT"), x, y + kSoldOutDrop, 1, 1);
    SetRotation(0);
  }
  SetColor(255, 255, 255);
}
