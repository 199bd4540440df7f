/*
 * Lets the player open a map level once enough stars are collected. ShowBuyStateDialog creates the
 * dialog, styles it, places its menu and starts it. Manage compares the star count with the
 * marker's price at each call, dims the stars and disables OPEN when it falls short, and otherwise
 * marks the level as bought and writes the profile on a click. MenuPosition chooses between a
 * computed place and the one held in MenuOX and MenuOY.
 */
#include "frontend/dialog_buy_state.h"

#include "core/debug_log.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/menu_layout.h"
#include "core/menu_xml.h"
#include "core/program_globals.h"
#include "core/session.h"
#include "frontend/level_select_screen.h"
#include "frontend/slide_up_dialog.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_bank.h"

namespace {

// Slots in Pictures, filled by Create and dimmed by Manage through the same numbers.
constexpr int kLeftStar = 3, kRightStar = 4;
constexpr int kRowStep = 165;  // added to each button's width along the row
const TColor kDarkened(130, 130, 130, 1.0f);

TSaveData& Data() { return Session.Player.SaveData; }

}  // namespace

std::shared_ptr<TDialogBuyState> TDialogBuyState::Create(const std::string& caption, const MarkerPtr& marker,
                                                         ImagePtr background, int w, int h, int px, int withMenu) {
  auto dialog = std::make_shared<TDialogBuyState>();
  dialog->item = marker;
  dialog->Init(caption, std::move(background), w, h, px, 0);
  dialog->notEnoughCash = 0;
  ImagePtr star = ImageBank.Find("star");
  const int halfStar = star->w / 2;
  const float starY = static_cast<float>(ScreenHeight / 2);
  // The two stars mirror each other about the middle: on a screen 1024 wide with a star 80 wide,
  // the left one is at 512 - 256 + 20 - 25 = 251 and the right one at 773, both 261 from 512.
  dialog->SetPicture(kLeftStar, star,
                     static_cast<float>(static_cast<int>(ScreenWidth / 2 - ScreenWidth / 4 + halfStar * 0.5f) - 25),
                     starY, 0.75f);
  dialog->SetPicture(kRightStar, star,
                     static_cast<float>(static_cast<int>(ScreenWidth / 2 + ScreenWidth / 4 - halfStar * 0.5f) + 25),
                     starY, 0.75f);
  if (withMenu) dialog->MenuCreate(dialog->ButtonGap);
  // Offsets other than 0, 0 make MenuPosition use them as they are; ShowBuyStateDialog replaces
  // this pair with its own.
  dialog->MenuOX = 10;
  dialog->MenuOY = 120;
  return dialog;
}

void TDialogBuyState::MenuCreate(int) {
  Menu = LoadMenuXML("unlockDialog.xml");
  MenuPosition();
  float right = 0;
  for (const ButtonPtr& button : Menu->Buttons) {
    // The step is added before the move, so the first button does not stand at 0: widths of 100
    // and 120 put the buttons at 265 and 550.
    right += static_cast<float>(button->width + kRowStep);
    button->MoveTo(right, 0);
  }
  FitMenuToButtons(*Menu);
}

void TDialogBuyState::MenuPosition() {
  if (!Menu) return;
  // Both offsets at 0 mean that no place was given. The menu is then centred and set above the
  // lower edge: y 200, height 350, a border of 10 and a menu height of 60 give 420.
  if (MenuOX == 0 && MenuOY == 0) {
    DebugLog("1");
    Menu->SetX(static_cast<float>(MenuGetCentredX()));
    Menu->SetY(static_cast<float>(y + height - Border - 60) - Menu->height);
  } else {
    DebugLog("2");
    Menu->SetX(static_cast<float>(MenuOX));
    Menu->SetY(static_cast<float>(MenuOY));
  }
  DebugLog(std::to_string(static_cast<int>(Menu->Top())));
  Menu->ManageNoSound(OffsetX, OffsetY);
}

// A count equal to the price is enough: 30 stars open a level that needs 30.
bool TDialogBuyState::ShortOfStars() const { return Data().GetNoOfStars() < item->stars; }

int TDialogBuyState::Manage() {
  if (!TDialog::Manage()) return 0;
  // A dialog that has gone reports its result here, before the menu or the pictures are touched.
  if (!Active) return CloseResult;
  ButtonPtr open = Menu->FindButton("OPEN");
  auto disableOpen = [&] {
    // The menu may have no OPEN button, in which case there is nothing to disable.
    if (!open) return;
    open->Disabled = 1;
    open->ClickDisabled = 0;
  };
  if (ShortOfStars()) {
    disableOpen();
    Pictures[kLeftStar].colour = kDarkened;
    Pictures[kRightStar].colour = kDarkened;
  }
  if (Transitioning) return 0;
  if (Menu->Clicked("OPEN")) {
    // The count is tested again at the click, so a press on the disabled button leaves the dialog
    // open and changes nothing in the save data.
    if (ShortOfStars()) {
      disableOpen();
      return 0;
    }
    LevelSelectScreen.CreateSleeveParticle();
    DebugLog("Session.Player.SaveData.GetNoOfStars() = " + std::to_string(Data().GetNoOfStars()));
    DebugLog("item.stars = " + std::to_string(item->stars));
    DebugLog("item level = " + std::to_string(item->level));
    // Levels count from 1 and the array from 0, so level 1 sets levelBought[0]. A level outside
    // the range records nothing, though the dialog still closes with 3.
    if (item->level >= 1 && item->level <= TSaveData::MAX_LEVELS) Data().levelBought[item->level - 1] = 1;
    // Follows the mark, so the written profile includes the newly opened level.
    Session.Player.WriteProfile(Game.CurrentProfile);
    DebugLog("closing = 3");
    return Close(3);
  }
  if (Menu->Clicked("Back")) return Close(2);
  return 0;
}

void TDialogBuyState::Draw() {
  TDialog::Draw();
  if (!Active) return;
  SetAlpha(Alpha);
  SetColor(255, 255, 255);
  // Cut to a whole number, so the text moves in whole steps as OffsetY changes.
  const float y0 = static_cast<float>(static_cast<int>(250 + OffsetY));
  const float cx = ScreenWidth / 2.0f;
  SetImageFont(XLargeButtonFont.get());
  DrawTextAligned(Text.Find("OPEN") + " " + item->name, cx, y0 + 55, 1, 1);
  SetImageFont(MainButtonFont.get());
  DrawTextAligned(Text.Find("ITEMS_TO_OPEN") + ": " + std::to_string(item->stars) + " " + Text.Find("STARS"), cx,
                  y0 + 115, 1, 1);
  DrawTextAligned(Text.Find("AVAILABLE") + ": " + std::to_string(Data().GetNoOfStars()) + " " + Text.Find("STARS"), cx,
                  y0 + 155, 1, 1);
  // Puts colour and alpha back to opaque white, so the dialog's fade does not carry over to what
  // is drawn next.
  SetColor(255, 255, 255);
  SetAlpha(1);
}

std::shared_ptr<TDialogBuyState> ShowBuyStateDialog(const std::string& caption, const MarkerPtr& marker) {
  auto dialog = TDialogBuyState::Create(caption, marker, LevelSelectScreen.buyDialogImage, 350, 0, 0, 1);
  StyleSlideUpDialog(*dialog, TColor(255, 255, 255, 1.0f), 115);
  dialog->Menu->gap = 100;
  // Worked out only after the styling and the new gap, from the dialog's place and size at that
  // point. It relies on withMenu being 1 above, since Menu is used without a check.
  dialog->MenuOX = dialog->MenuGetCentredX();
  dialog->MenuOY = dialog->y + dialog->height - static_cast<int>(dialog->Menu->height) + 10;
  StartSlideUpDialog(*dialog, 300);
  Game.FixedRateLogic.Init();
  return dialog;
}
