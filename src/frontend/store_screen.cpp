// The store's life and its catalogue.
#include "frontend/store_screen.h"

#include <algorithm>

#include "core/debug_log.h"
#include "core/game_text.h"
#include "core/menu_xml.h"
#include "core/program_globals.h"
#include "core/session.h"
#include "core/tutorial_once.h"
#include "platform/errors.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/menu.h"
#include "platform/screen_fade.h"
#include "platform/sound_bank.h"
#include "platform/sprite.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace {
constexpr float kFirstX = 220, kFirstY = 280, kStepX = 200, kStepY = 160;
// Puts the second page a full screen width and 50 pixels to the right, out of view while the first
// is shown.
constexpr float kPageShift = ScreenWidth + 50;

// The item's place: four a row, twelve a page; past the second page's twelve the rows go on.
void PlaceOf(int n, float& x, float& y) {
  // Counting from 0, item 17 has m = 5, column 1 and row 1: x is 220 + 200 + kPageShift and y is
  // 280 + 160 = 440. Item 26 falls in row 3, at y = 760.
  const bool secondPage = n >= TStoreScreen::ITEMS_PER_PAGE;
  const int m = secondPage ? n - TStoreScreen::ITEMS_PER_PAGE : n;
  x = kFirstX + kStepX * static_cast<float>(m % TStoreScreen::ITEMS_PER_ROW) + (secondPage ? kPageShift : 0);
  y = kFirstY + kStepY * static_cast<float>(m / TStoreScreen::ITEMS_PER_ROW);
}

// Owned when the store item the code names has uses left.
int Owned(const std::string& codeName) {
  // StoreItemOf gives -1 for an unknown code, so the range test must come before the index.
  const int i = StoreItemOf(codeName);
  return i >= 0 && Session.Player.SaveData.storeItem[static_cast<size_t>(i)] > 0 ? 1 : 0;
}
}  // namespace

void TStoreScreen::Load() {
  name = "store";
  Game.DrawLoading(1);
  Menu = LoadMenuXML("shopMenu.xml");
  HeaderLoad("text/storeheader", ScreenWidth / 2.0f, 0);
  // The height is known only once HeaderLoad has run, so the 0 passed there is replaced here: a
  // header 100 high ends up at y = 40.
  Header->y = static_cast<float>(Header->h2 - 10);
  ImageLoad("backgrounds/store.jpg", FILTEREDIMAGE, 1);
  Image->MidHandle();
  lockItem = ImageBank.Find("lockItem");
  LoadStoreText();
  saleSnd = SoundBank.Find("sale");
  Menu->Precache();
}

void TStoreScreen::LoadStoreText() {
  ShopItems = std::make_shared<TShopItems>();
  const std::string path = Game.DataPrefix + "data/graphics/store/store.xml";
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load file: " + path);
  const TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "store") throw RunTimeError("Not a store file!");
  int n = 0;
  for (const TxmlNode& items : root.getChildren()) {
    if (items.getName() != "items") continue;
    for (const TxmlNode& node : items.getChildren()) {
      if (node.getName() != "item") continue;
      const std::string codeName = UpperCase(node.getAttribute("codeName"));
      // An entry that names no store item would take the player's cash and record nothing.
      if (StoreItemOf(codeName) < 0) {
        DebugLog("Store entry " + codeName + " names no store item: skipped");
        continue;
      }
      // A count of 0 or less becomes 1.
      const int uses = std::max(1, StrToInt(node.getAttribute("uses")));
      float x = 0, y = 0;
      // n moves on only for entries that are kept, so a skipped one leaves no gap on the page.
      PlaceOf(n++, x, y);
      ShopItemPtr item = ShopItems->AddNew(x, y, ImageBank.Find(node.getAttribute("imageBankName")),
                                           StrToInt(node.getAttribute("cost")), Text.Find(node.getAttribute("nameKey")),
                                           Text.Find(node.getAttribute("descKey")), node.getAttribute("toolTipDescKey"),
                                           Owned(codeName), uses, StrToInt(node.getAttribute("amount")), codeName, 1);
      // The charge comes from the game text, not from the store file: code "7" looks up
      // "store_item7_max_amount" and converts the text found to a number.
      item->chargeAmount = StrToInt(Text.Find("store_item" + codeName + "_max_amount"));
      item->locked = 0;
    }
  }
}

void TStoreScreen::Start() {
  TScreen::Start();
  page = 0;
  moveState = 0;
  FadeIn();
  Game.FixedRateLogic.Init();
  // Without this the framework would take Esc as "quit".
  Game.IgnoreEscapeKey = 1;
}

void TStoreScreen::Kill() {
  TScreen::Kill();
  DialogBuy.reset();
  // No tutorial may have been shown, and an earlier Kill releases both the tutorial and the items,
  // so each is tested for null.
  if (TutorialDialog) TutorialDialog->Kill();
  TutorialDialog.reset();
  if (ShopItems) ShopItems->Kill();
  ShopItems.reset();
}

// When ShowTutorialOnce gives back nothing, TutorialDialog keeps what it held and FixedRateLogic
// runs on undisturbed.
void TStoreScreen::ShowTutorial(int number) {
  if (auto dialog = ShowTutorialOnce(number, "", "", 0)) {
    TutorialDialog = dialog;
    Game.FixedRateLogic.Init();
  }
}
