/*
 * Builds a message dialog in two steps, the framework's set-up and then the XML menu, and polls it
 * for input that closes it. The input checks in Manage all end in OKClick, which closes with 1.
 */
#include "core/quick_dialog_ok.h"

#include "core/dialog_fit.h"
#include "core/menu_xml.h"
#include "core/session.h"
#include "platform/game.h"

std::shared_ptr<TQuickDialogOK> TQuickDialogOK::Create(const std::string& caption, ImagePtr background, int a, int b,
                                                       int c) {
  auto dialog = std::make_shared<TQuickDialogOK>();
  dialog->Init(caption, std::move(background), a, b, c, 0);
  dialog->MenuCreate();
  return dialog;
}

void TQuickDialogOK::CalcSize() {
  TDialog::CalcSize();
  FitHeightToContent(*this);
}

void TQuickDialogOK::MenuCreate() {
  Menu = LoadMenuXML("OKDialog.xml");  // the reader makes "OK" the Enter-key button
  // The menu changes the dialog's own size, so size, place and menu are worked out again.
  CalcAll();
}

int TQuickDialogOK::Manage() {
  if (!TDialog::Manage()) return 0;
  if (CloseResult) return CloseResult;
  if (!TakesInput()) return 0;
  bool testMode = Session.testMode != 0;
  // Test mode is looked at after TakesInput, so even the automatic close waits until the dialog
  // accepts input.
  if (Game.ConsumeKeyHit(VK_ESCAPE) || (ClickAnywhereCloses && Game.Mouse.MouseHit(1)) || testMode) {
    // OKClick follows either way, so a menu without an OK button can still be closed.
    if (ButtonPtr ok = Menu ? Menu->FindButton("OK") : nullptr) ok->SimulateClick();
    return OKClick();
  }
  if (Menu && Menu->Clicked("OK")) return OKClick();
  return 0;
}

int TQuickDialogOK::OKClick() {
  Game.FlushInput();
  return Close(1);
}
