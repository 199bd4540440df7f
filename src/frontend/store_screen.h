#pragma once
// The store: the catalogue of "data/graphics/store/store.xml" on two pages that slide, each
// item with its price and tool tip, and the buy dialog on a click. The screen that opens it
// stays alive and sets itself as the store's Destination, to which BACK and Esc return.
#include <memory>

#include "core/tutorial_dialog.h"
#include "frontend/dialog_buy.h"
#include "frontend/shop_items.h"
#include "platform/screen.h"
#include "platform/sound.h"

class TChannel;

class TStoreScreen : public TScreen {
 public:
  static constexpr int MOVE_RIGHT = 1, MOVE_LEFT = -1;
  static constexpr int ITEMS_PER_PAGE = 12, ITEMS_PER_ROW = 4;

  TStoreScreen() : TScreen("store") {}
  void Load() override;
  void Start() override;
  void Kill() override;
  void Logic() override;
  void Draw() override;
  // Reads the catalogue into ShopItems.
  void LoadStoreText();
  void ShowTutorial(int number);

  std::shared_ptr<TChannel> channel;  // nothing sets it: the music plays on
  std::shared_ptr<TShopItems> ShopItems;
  std::shared_ptr<TDialogBuy> DialogBuy;
  std::shared_ptr<TTutorialDialog> TutorialDialog;
  SoundPtr saleSnd;
  ImagePtr lockItem;
  int moveState = 0;
  int page = 0;

 private:
  // The tutorial and the buy dialog; true while one of them holds the screen.
  bool ManageDialogs();
  void SlidePages(int direction);
  void Leave();
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TStoreScreen* StoreScreenPtr = nullptr;
#define StoreScreen (*StoreScreenPtr)
