/*
 * Runs the purchase of one store item, from the styled pop-up to the saved profile.
 * CreateBuyDialog builds the dialog through Create, sets its look and menu place, and starts it.
 * Manage then disables Buy when the item can't be bought, and on a click takes the price, has
 * RecordPurchase update the save data, and writes the profile. The shop item is shared with the
 * caller, so its bought mark outlives the dialog. Draw reads the same item for the picture, the
 * price and the sold-out state.
 */
#include "frontend/dialog_buy.h"

#include "core/debug_log.h"
#include "core/dialog_background.h"
#include "core/fonts.h"
#include "core/format_money.h"
#include "core/game_text.h"
#include "core/menu_xml.h"
#include "core/program_globals.h"
#include "core/session.h"
#include "frontend/shop_item.h"
#include "frontend/slide_up_dialog.h"
#include "frontend/store_screen.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/sound_bank.h"
#include "platform/strings.h"
#include "platform/word_wrap.h"

namespace {
constexpr int kRowGap = 35;
constexpr int kTextWidth = 430;
constexpr int kLineStep = 25;

TPlayer& Player() { return Session.Player; }

void DrawLines(const std::vector<std::string>& lines, float x, float y) {
  for (const std::string& line : lines) {
    DrawText(line, x, y);
    y += kLineStep;
  }
}
}  // namespace

std::shared_ptr<TDialogBuy> TDialogBuy::Create(const std::string& caption, const ShopItemPtr& item, ImagePtr background,
                                               int w, int h, int px, int withMenu) {
  auto dialog = std::make_shared<TDialogBuy>();
  dialog->item = item;
  dialog->Init(caption, std::move(background), w, h, px, 0);
  // Set once at creation, and only for the item named "Bullet"; other items the player can't
  // afford just get a disabled Buy button in Manage.
  dialog->notEnoughCash = Player().Score - item->cost < 0 && item->name == "Bullet" ? 1 : 0;
  if (withMenu) dialog->MenuCreate(dialog->ButtonGap);
  return dialog;
}

void TDialogBuy::CalcSize() {
  TDialog::CalcSize();
  // Without a background picture the height comes from the contents: a caption of 40, the gap of
  // 50, two borders of 10 and a menu of 60 make 170. With a picture the base class's size stands.
  if (!Background && Menu)
    height = (Caption ? Caption->Height() : 0) + Gap + 2 * Border + static_cast<int>(Menu->height);
}

void TDialogBuy::MenuCreate(int) {
  Menu = LoadMenuXML("buyDialog.xml");
  // Needs the menu loaded first, because CalcSize reads its height and MenuPosition places it.
  CalcAll();
  Menu->MakeRow(kRowGap, 0);
}

// The framework's CalcAll places the menu through this, after the size and place.
void TDialogBuy::MenuPosition() { PlaceSlideUpMenu(*this); }

// Cash equal to the price is enough: 500 against a cost of 500 leaves 0, which is not below zero.
bool TDialogBuy::CannotBuy() const { return Player().Score - item->cost < 0 || item->bought == 1; }

int TDialogBuy::RecordPurchase() {
  // Leaves before the bought mark is set, so a wildcard is not sold out by this purchase and takes
  // no slot in the save data; Manage still charges for it.
  if (item->codeName == "WILDCARD") return 0;
  item->bought = 1;
  const int i = StoreItemOf(item->codeName);
  // An item without a store slot keeps its bought mark but must not reach the arrays below, where
  // a negative index would be out of range.
  if (i < 0) return 0;
  TSaveData& save = Player().SaveData;
  const size_t at = static_cast<size_t>(i);
  save.storeItem[at] = item->noOfUses;
  save.storeItemAmount[at] = static_cast<float>(item->amount);
  // Slots count from 0 but the text keys from 1: slot 4 reads "store_item5_max_amount".
  save.storeItemChargeAmount[at] = StrToInt(Text.Find("store_item" + std::to_string(i + 1) + "_max_amount"));
  DebugLog("GameScreen.Player.SaveData.storeItemChargeAmount[" + std::to_string(i) +
           "] = " + std::to_string(save.storeItemChargeAmount[at]));
  if (!TSaveData::IsPowerUp(i)) return 0;
  int chosen = 0;
  for (int j = 0; j < TSaveData::NO_OF_STORE_ITEMS; ++j)
    if (TSaveData::IsPowerUp(j) && save.storeItemSelected[static_cast<size_t>(j)] != 0) ++chosen;
  DebugLog("COUNT = " + std::to_string(chosen));
  // Counted before the new item is selected: with three chosen it becomes the fourth, with four it
  // is owned but left unselected and the caller gets 1.
  if (chosen < MAX_CHOSEN_POWER_UPS) {
    save.storeItemSelected[at] = 1;
    return 0;
  }
  return 1;
}

int TDialogBuy::Manage() {
  if (!TDialog::Manage()) return 0;
  if (CannotBuy())
    if (ButtonPtr buy = Menu->FindButton("Buy")) {
      buy->Disabled = 1;
      buy->ClickDisabled = 0;
    }
  if (CloseResult) return CloseResult;
  // Clicks count only while the dialog is at rest, not during a transition.
  if (Transitioning) return 0;
  // The cash is compared again here, so the sale does not depend on the button's state alone.
  if (Menu->Clicked("Buy") && Player().Score >= item->cost) {
    SoundPtr sale = StoreScreen.saleSnd ? StoreScreen.saleSnd : SoundBank.Find("sale");
    Game.Channels.PlayGameSound(sale, nullptr, 1.0f);
    DebugLog("GameScreen.Player.Score = " + std::to_string(Player().Score));
    DebugLog("item.cost = " + std::to_string(item->cost));
    Player().Score -= item->cost;
    DebugLog("New GameScreen.Player.Score = " + std::to_string(Player().Score));
    const int overLimit = RecordPurchase();
    // Comes after both the charge and the record, so the profile is written with the two together.
    Player().WriteProfile(Game.CurrentProfile);
    return Close(overLimit ? BOUGHT_OVER_LIMIT : BOUGHT);
  }
  if (Menu->Clicked("Back")) return Close(BACK);
  return 0;
}

void TDialogBuy::Draw() {
  TDialog::Draw();
  SetAlpha(Alpha);
  SetColor(255, 255, 255);
  const float y0 = static_cast<float>(static_cast<int>(230 + OffsetY));
  const int pictureHalf = item->image ? item->image->w / 2 : 0;
  const int backgroundWidth = Background ? Background->w : width;
  // Left edge of the centred background, plus half the picture and a margin of 40: on a screen
  // 1024 wide, a background of 600 and a picture of 100 give 512 - 300 + 50 + 40 = 302.
  const float xP = static_cast<float>(ScreenWidth / 2 - backgroundWidth / 2 + pictureHalf + 40);
  SetImageFont(MainButtonFont.get());
  DrawTextAligned(item->name + " - " + Text.Find("COST") + " " + FormatMoney(item->cost), ScreenWidth / 2.0f, y0 + 45,
                  1, 1);
  if (notEnoughCash == 1) {
    SetImageFont(SmallButtonFont.get());
    SetColor(100, 0, 0);
    DrawTextAligned(Text.Find("NOT_ENOUGH_MONEY"), ScreenWidth / 2.0f, y0 + 80, 1);
  }
  if (item->image) {
    SetColor(item->bought ? 100 : 255, item->bought ? 100 : 255, item->bought ? 100 : 255);
    DrawImage(*item->image, xP + 5, ScreenHeight / 2.0f + OffsetY);
  }
  if (item->bought && Transitioning != 2) {
    SetImageFont(MainButtonFont.get());
    SetColor(255, 255, 255);
    SetRotation(-35);
    DrawTextAligned(Text.Find("SOLD_OUT"), xP + 5, ScreenHeight / 2.0f + 10 + OffsetY, 1);
    // The rotation would otherwise carry over to the description drawn next.
    SetRotation(0);
  }
  SetColor(255, 255, 255);
  SetImageFont(SmallButtonFont.get());
  TImageFont* font = SmallButtonFont.get();
  const float textX = xP + static_cast<float>(item->w2) + 20;
  const std::vector<std::string> desc = WordWrap(SplitLines(item->desc), kTextWidth, font);
  const int count = static_cast<int>(desc.size());
  // Centres the block on the screen's middle, then lifts it by 10: four lines are 100 high, so the
  // first starts 60 above the middle.
  DrawLines(desc, textX,
            static_cast<float>(static_cast<int>(ScreenHeight / 2.0f - (kLineStep * count) / 2.0f + OffsetY - 10)));
  const std::string charge = item->chargeAmount > 0
                                 ? Text.Find("CHARGE_AMOUNT") + ": " + std::to_string(item->chargeAmount)
                                 : Text.Find("PASSIVE_ABILITY");
  DrawLines(WordWrap(SplitLines(charge), kTextWidth, font), textX, 440 + OffsetY);
  SetColor(255, 255, 255);
  SetAlpha(1);
}

std::shared_ptr<TDialogBuy> CreateBuyDialog(const std::string& caption, const ShopItemPtr& item) {
  auto dialog = TDialogBuy::Create(caption, item, LoadDialogBackground("gui\\dialogBuy.png"), 350, 0, 0, 1);
  StyleSlideUpDialog(*dialog, TColor(40, 105, 105, 1.0f), -15);
  // Both offsets use the dialog's final place and size, so they follow the styling and precede the
  // start. Menu is there to read because Create was called with withMenu 1.
  dialog->MenuOX = dialog->MenuGetCentredX();
  dialog->MenuOY = dialog->y + dialog->height - static_cast<int>(dialog->Menu->height) + 15;
  StartSlideUpDialog(*dialog, 300);
  Game.FixedRateLogic.Init();
  return dialog;
}
