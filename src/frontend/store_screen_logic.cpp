// The store's tick and frame: the tutorial and buy dialog first, the page arrows, leaving, and
// the items.
#include "core/fonts.h"
#include "core/format_money.h"
#include "core/game_text.h"
#include "core/program_globals.h"
#include "core/session.h"
#include "frontend/store_screen.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/sprite.h"

namespace {
constexpr int kStoreTutorial = 11;
constexpr int kPowerUpLimitTutorial = 29;
// An item standing anywhere on the screen ends a slide at least 50 pixels beyond its edge.
constexpr float kPageShift = ScreenWidth + 50;

// A button the menu does not have is passed over. ClickDisabled is cleared either way, so Disabled
// alone carries the state.
void SetEnabled(TMenu& menu, const char* action, bool enabled) {
  if (ButtonPtr button = menu.FindButton(action)) {
    button->Disabled = enabled ? 0 : 1;
    button->ClickDisabled = 0;
  }
}
}  // namespace

// The tutorial comes first, and while it is active the screen's own tick and the buy dialog wait.
// The buy dialog is ticked after TScreen::Logic, and a true result makes Logic skip the arrows,
// BACK and the items.
bool TStoreScreen::ManageDialogs() {
  ShowTutorial(kStoreTutorial);
  if (TutorialDialog) {
    TutorialDialog->Manage();
    if (TutorialDialog->CloseResult != 0 || !TutorialDialog->Active) {
      TutorialDialog->Kill();
      TutorialDialog.reset();
      Menu->ManageNoSound();
    }
    if (TutorialDialog && TutorialDialog->Active) return true;
  }
  TScreen::Logic();
  if (!DialogBuy) return false;
  // Esc over the dialog means Back, and never also leaves the store behind it.
  if (DialogBuy->Active && !DialogBuy->Transitioning && Game.ConsumeKeyHit(VK_ESCAPE))
    DialogBuy->Close(TDialogBuy::BACK);
  DialogBuy->Manage();
  // The result is copied before the dialog is dropped, because the choice of tutorial below still
  // needs it.
  if (const int result = DialogBuy->CloseResult) {
    DialogBuy->Kill();
    DialogBuy.reset();
    if (result == TDialogBuy::BOUGHT_OVER_LIMIT) {
      TutorialDialog = TTutorialDialog::CreateTutorial(kPowerUpLimitTutorial, "", "TUTORIAL_29_TITLE");
      TutorialDialog->Start();
    }
  }
  if (ShopItems)
    for (const ShopItemPtr& item : *ShopItems)
      if (item->buttonToolTip) item->buttonToolTip->Collide(0);
  return DialogBuy && DialogBuy->Active;
}

// MOVE_RIGHT sends the items left: one at x 300 gets the end place 300 - (ScreenWidth + 50), which
// is 250 - ScreenWidth. MOVE_LEFT adds the same distance and brings it back to 300. Both pages
// move together, since each item gets the same shift.
void TStoreScreen::SlidePages(int direction) {
  moveState = direction;
  for (const ShopItemPtr& item : *ShopItems) {
    item->tweenTimer = 0;
    item->ox = item->x;
    item->ex = item->x - static_cast<float>(direction) * kPageShift;
    item->move = 1;
  }
  page += direction;
}

void TStoreScreen::Leave() {
  Game.IgnoreEscapeKey = 0;
  Game.DestinationTScreen = Destination;
  Game.GameFade.Init(Game.FadeTime, 1, channel, 1, 0, nullptr);
  Game.FlushInput();
}

void TStoreScreen::Logic() {
  if (ManageDialogs()) return;
  // A slide starts only when the last one has ended. Otherwise SlidePages would take its start
  // from an item halfway along, and the pages would settle away from their places. The tests on
  // page keep it at 0 or 1.
  if (Menu->Clicked("RIGHT") && moveState == 0 && page < 1) SlidePages(MOVE_RIGHT);
  if (Menu->Clicked("LEFT") && moveState == 0 && page > 0) SlidePages(MOVE_LEFT);
  SetEnabled(*Menu, "RIGHT", page == 0);
  SetEnabled(*Menu, "LEFT", page == 1);
  // The arrows are released only when no item has its move flag set any more. An empty catalogue
  // releases them at once.
  if (moveState != 0) {
    bool moving = false;
    for (const ShopItemPtr& item : *ShopItems) moving = moving || item->move;
    if (!moving) moveState = 0;
  }
  if (Menu->Clicked("BACK") || Game.ConsumeKeyHit(VK_ESCAPE)) {
    Leave();
    // Returning here keeps the items from being ticked once the way out has begun.
    return;
  }
  ShopItems->Manage();
}

void TStoreScreen::Draw() {
  Cls();
  SetBlend(BLEND_SOLID);
  if (Image) DrawImage(*Image, ScreenWidth / 2.0f, ScreenHeight / 2.0f);
  // The picture is drawn solid, so alpha blending has to be back on before the dimming and
  // everything above it.
  SetBlend(BLEND_ALPHA);
  DrawDimmedBackdrop(0.8f);
  if (Header) {
    Header->Draw();
    SetImageFont(XLargeButtonFont.get());
    DrawTextShadowed(Text.Find("AVAILABLE_CASH") + ": " + FormatMoney(Session.Player.Score), ScreenWidth / 2.0f,
                     Header->y + static_cast<float>(Header->h2) - 15, 1, TColor(255, 255, 255, 1.0f),
                     TShadow(1, 1, 0.7f), 1.0f);
  }
  Menu->Draw();
  ShopItems->Draw();
  // The dialogs are drawn last so that they lie over the items and the menu.
  if (TutorialDialog) TutorialDialog->Draw();
  if (DialogBuy) DialogBuy->Draw();
}
