/*
 * Lets the player choose store power-ups and keeps three things in step: the toggle in Menu, the
 * slot in powerUpList and the entry in storeItemSelected, tied together by the item number in the
 * button's data and the slot's id. Create loads the menu before the slots, because building the
 * slots also disables toggles. Manage serves an open tutorial or limit message first, then the
 * slots, the toggles and the closing buttons. A choice by slot or by toggle ends in Record, which
 * saves it and lets LimitSelection take it back.
 */
#include "table/dialog_power_up_select.h"

#include <string>

#include "core/debug_log.h"
#include "core/dialog_background.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/menu_xml.h"
#include "core/program_globals.h"
#include "core/session.h"
#include "core/tutorial_once.h"
#include "platform/draw.h"
#include "platform/draw_state_scope.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/label.h"
#include "platform/maths.h"
#include "platform/strings.h"
#include "table/table_sound.h"

namespace {
constexpr int kChoiceTutorial = 28;
constexpr float kSlotX = 237, kSlotGap = 92, kSlotY = 360;
constexpr float kRestScale = 0.95f, kHoverScale = 0.97f;
constexpr float kTipDelay = 500;
constexpr float kTitleY = 180, kTitleDrop = 40;
constexpr int kMessageWrap = 530;
const TColor kWhite(255, 255, 255, 1.0f);

TSaveData& Data() { return Session.Player.SaveData; }

std::string ItemName(int item) { return "store_item" + std::to_string(item + 1); }

// The toggles are named "1" to "7"; OK and Back carry no item.
bool IsToggle(const TButton& button) { return button.name != "OK" && button.name != "BACK"; }
}  // namespace

std::weak_ptr<TDialogPowerUpSelect> TDialogPowerUpSelect::Shown;

std::shared_ptr<TDialogPowerUpSelect> TDialogPowerUpSelect::Create(const std::string&, ImagePtr background, int w,
                                                                   int h, int px, int withMenu) {
  auto dialog = std::make_shared<TDialogPowerUpSelect>();
  // The base gets an empty caption, as Draw writes the heading itself.
  dialog->Init("", std::move(background), w, h, px, 0);
  if (withMenu) dialog->MenuCreate(dialog->ButtonGap);
  dialog->CreateSlots();
  return dialog;
}

void TDialogPowerUpSelect::MenuCreate(int) {
  Menu = LoadMenuXML("dialogPowerUpSelectOK.xml");
  // The file places the toggles under their slots: the menu stays where it lies.
  MenuOX = static_cast<int>(Menu->Left());
  MenuOY = static_cast<int>(Menu->Top());
  // Toggles of items saved as chosen start checked; one left unchecked would still count towards
  // the limit through its save entry.
  for (int item = 0; item < TSaveData::NO_OF_STORE_ITEMS; ++item) {
    if (Data().storeItemSelected[static_cast<size_t>(item)] != 1) continue;
    for (const ButtonPtr& button : Menu->Buttons)
      if (button->data == item) button->checked = 1;
  }
}

void TDialogPowerUpSelect::CreateSlots() {
  powerUpList.Clear();
  // k counts power-ups only, so skipped items leave no gap: x runs 237, 329, 421 and so on.
  int k = 0;
  for (int item = 0; item < TSaveData::NO_OF_STORE_ITEMS; ++item) {
    if (!TSaveData::IsPowerUp(item)) continue;
    const std::string name = ItemName(item);
    const float x = kSlotX + kSlotGap * static_cast<float>(k);
    SlotPtr slot = TSlot::CreateSpecial(UpperCase(name), ImageBank.Find(name + "_btn"), x, kSlotY, 1, 0,
                                        Text.Find(name + "_slot"), 0);
    slot->id = item;
    slot->ox = x;
    slot->oy = kSlotY;
    slot->grayImage = slot->disabledImage = ImageBank.Find(name + "_btn-grey");
    slot->Alpha = 1;
    slot->SetScaleXY(kRestScale, kRestScale);
    slot->characterMaxAmount = StrToInt(Text.Find(name + "_max_amount"));
    slot->buttonToolTip->SetCollideCounterMax(kTipDelay);
    slot->chargeAmount = Data().storeItemChargeAmount[static_cast<size_t>(item)];
    const float h = static_cast<float>(slot->grayImage->h);
    // The uncharged share of the image height: a height of 80 with 5 of 20 charges gives 80 - 20 =
    // 60, and a full charge gives 0. A maximum of 0 takes the whole height, which also avoids
    // dividing by zero.
    slot->characterAmount = slot->characterMaxAmount > 0 ? h - h * static_cast<float>(slot->chargeAmount) /
                                                                   static_cast<float>(slot->characterMaxAmount)
                                                         : h;
    slot->notBought = Data().storeItem[static_cast<size_t>(item)] == 0 ? 1 : 0;
    powerUpList.Add(slot);
    ++k;
  }
  if (!Menu) return;
  for (const SlotPtr& slot : powerUpList) {
    if (!slot->notBought) continue;
    for (const ButtonPtr& button : Menu->Buttons)
      if (button->data == slot->id && IsToggle(*button)) {
        button->Disabled = 1;
        button->ClickDisabled = 0;
      }
  }
}

void TDialogPowerUpSelect::CalcSize() {
  TDialog::CalcSize();
  // With a background the base's size stands. Otherwise the height is summed here: a caption of
  // 20, Gap 50, Border 39 and a menu of 100 give 20 + 50 + 78 + 100 = 248.
  if (Background) return;
  const int caption = Caption ? Caption->Height() : 0;
  height = caption + Gap + 2 * Border + (Menu ? static_cast<int>(Menu->height) : 0);
}

int TDialogPowerUpSelect::Manage() {
  if (!TDialog::Manage()) return 0;
  if (!Active) return CloseResult;
  // Slots are tested against the pointer at their rest places but drawn shifted by OffsetX and
  // OffsetY, so input waits until the transition is over.
  if (Transitioning) return 0;
  ShowTutorial(kChoiceTutorial);
  if (TutorialDialog) {
    if (TutorialDialog->Manage()) {
      TutorialDialog->Kill();
      TutorialDialog = nullptr;
      Menu->ManageNoSound(OffsetX, OffsetY);
    }
    // A tutorial still open holds back everything below; one closed in this tick lets the rest run
    // at once.
    if (TutorialDialog && TutorialDialog->Active) return 0;
  }
  if (DialogOK) {
    if (DialogOK->Manage()) {
      DialogOK->Kill();
      DialogOK = nullptr;
      Menu->ManageNoSound(OffsetX, OffsetY);
    }
    if (DialogOK && DialogOK->Active) return 0;
  }
  ManageSlots();
  // A clicked toggle has already changed its own mark, so it is only recorded here; calling Toggle
  // would turn it back.
  for (int n = 1; n <= static_cast<int>(powerUpList.Count()); ++n)
    if (Menu->Clicked(std::to_string(n)))
      if (ButtonPtr button = Menu->FindButton(std::to_string(n))) Record(*button);
  if (Menu->Clicked("OK")) return Close(1);
  if (Menu->Clicked("Back")) return Close(-1);
  return 0;
}

void TDialogPowerUpSelect::ManageSlots() {
  const float mx = Game.Mouse.GetX(), my = Game.Mouse.GetY();
  for (const SlotPtr& slot : powerUpList) {
    TSlot& s = *slot;
    // The slot's position is its centre, so half its scaled size comes off to reach the corner. An
    // unowned slot fails the test at once and never grows, clicks or shows its tip.
    const bool under =
        !s.notBought && RectsOverlap(mx, my, 1, 1, s.x - static_cast<float>(s.w2 - 1) * s.ScaleX,
                                     s.y - static_cast<float>(s.h2) * s.ScaleY, static_cast<float>(s.w - 1) * s.ScaleX,
                                     static_cast<float>(s.h) * s.ScaleY);
    if (under) {
      s.SetScaleXY(kHoverScale, kHoverScale);
      if (Game.Mouse.MouseHit(1)) {
        Play(Menu->ClickSound);
        for (const ButtonPtr& button : Menu->Buttons)
          if (button->data == s.id && IsToggle(*button)) Toggle(*button);
      }
      s.buttonToolTip->Collide(1);
    } else {
      if (!s.notBought) s.buttonToolTip->Collide(0);
      s.SetScaleXY(kRestScale, kRestScale);
    }
    s.ManageGlow();
  }
}

void TDialogPowerUpSelect::Toggle(TButton& button) {
  button.checked = button.checked ? 0 : 1;
  Record(button);
}

void TDialogPowerUpSelect::Record(TButton& button) {
  // The save is written before the limit is checked, because LimitSelection counts the saved
  // entries and must see the new choice.
  Data().storeItemSelected[static_cast<size_t>(button.data)] = button.checked;
  LimitSelection(button);
}

void TDialogPowerUpSelect::LimitSelection(TButton& button) {
  int chosen = 0;
  // Only items with a slot are counted, so save entries of other store items do not use up the
  // limit.
  for (const SlotPtr& slot : powerUpList)
    if (Data().storeItemSelected[static_cast<size_t>(slot->id)] != 0) ++chosen;
  if (chosen <= MAX_SELECTED) return;
  // With four chosen, a fifth makes the count 5, so its mark and its save entry both go back to 0
  // and the count is 4 again. Clearing just one would leave the two disagreeing.
  if (button.checked == 1) {
    button.checked = 0;
    Data().storeItemSelected[static_cast<size_t>(button.data)] = 0;
  }
  const std::string text = Text.Find("MAX_LIMIT_ITEMS");
  DialogOK = TMyDialogOK::Create(text, nullptr, 0, 0, 0);
  DialogOK->SetShadow(1, 3, 3, 0.4f);
  DialogOK->SetBackground("gui/dialogError.png");
  DialogOK->DrawHighlight = 0;
  DialogOK->Start();
  DialogOK->Caption = TLabel::CreateSpecial(text, 0, 0, 1, kMessageWrap, 0);
  DialogOK->Caption->Init(MainButtonFont.get(), kWhite, std::nullopt);
  DialogOK->Caption->PreCalcWordWrap();
  DialogOK->SetupCaption(MainButtonFont.get(), kWhite, TShadow(1, 1, 1));
  DialogOK->CaptionOffsetY -= 70;
  if (ButtonPtr ok = DialogOK->Menu->FindButton("OK")) ok->MoveBy(0, 30);
  Game.FixedRateLogic.Init();
}

void TDialogPowerUpSelect::ShowTutorial(int n) {
  // Manage asks again on later ticks, so a tutorial already open must not be replaced.
  if (TutorialDialog) return;
  TutorialDialog = ShowTutorialOnce(n, "", "", 0);
  if (TutorialDialog) Game.FixedRateLogic.Init();
}

void TDialogPowerUpSelect::DrawSlot(TSlot& s) {
  DrawStateScope saved;
  // The shift lasts for this draw only: ManageSlots reads the same x and y, and a shift left in
  // place would add up from frame to frame.
  const float restX = s.x, restY = s.y;
  s.x += OffsetX;
  s.y += OffsetY;
  s.Alpha = Alpha;
  // An unowned power-up is a silhouette: the colour black under the slot's own tint.
  SetColor(s.notBought ? 0 : 255, s.notBought ? 0 : 255, s.notBought ? 0 : 255);
  s.Draw();
  s.x = restX;
  s.y = restY;
}

void TDialogPowerUpSelect::Draw() {
  TDialog::Draw();
  if (!Active) return;
  SetColor(255, 255, 255);
  SetAlpha(Alpha);
  SetImageFont(XLargeButtonFont.get());
  DrawTextAligned(Text.Find("SELECT_ITEMS"), static_cast<float>(ScreenWidth) / 2,
                  static_cast<float>(static_cast<int>(kTitleY + OffsetY) + kTitleDrop), 1, 1);
  for (const SlotPtr& slot : powerUpList) DrawSlot(*slot);
  // Tips are drawn after the last slot so that no neighbouring slot covers them; the tutorial and
  // the message follow, above both.
  for (const SlotPtr& slot : powerUpList)
    if (!slot->notBought) slot->buttonToolTip->Draw();
  SetColor(255, 255, 255);
  SetAlpha(1);
  if (TutorialDialog) TutorialDialog->Draw();
  if (DialogOK) DialogOK->Draw();
}

void TDialogPowerUpSelect::Kill() {
  DebugLog("KILLING POWER UP DIALOG!");
  TDialog::Kill();
  if (TutorialDialog) TutorialDialog->Kill();
  TutorialDialog = nullptr;
  if (DialogOK) DialogOK->Kill();
  DialogOK = nullptr;
}

DialogPtr ShowPowerUpSelectDialog() {
  auto dialog = TDialogPowerUpSelect::Create(Text.Find("SELECT_ITEMS"),
                                             LoadDialogBackground("gui\\dialogRoundSelect.png"), 350, 0, 0, 1);
  dialog->Border = 39;
  dialog->DrawHighlight = 0;
  dialog->SetupCaption(nullptr, kWhite, TShadow(1, 1, 0.6f));
  dialog->CaptionOffsetY = -55;
  dialog->SetTransitions(250, 250, 0, 1, 0, 0);
  dialog->Slide = SLIDE_BOTTOM;
  dialog->Start();
  // Shown is a weak pointer and does not keep the dialog alive; the returned pointer shares its
  // ownership.
  TDialogPowerUpSelect::Shown = dialog;
  return dialog;
}
