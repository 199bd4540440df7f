/*
 * Builds the OK dialog in a fixed order, Init, caption offset, then the menu from its file, and
 * draws the title after the framework has drawn the rest.
 */
#include "core/my_dialog_ok.h"

#include "core/menu_xml.h"
#include "platform/draw.h"

namespace {
constexpr int kCaptionTop = 60;
}  // namespace

std::shared_ptr<TMyDialogOK> TMyDialogOK::Create(const std::string& caption, ImagePtr background, int a, int b, int c) {
  auto dialog = std::make_shared<TMyDialogOK>();
  dialog->Init(caption, std::move(background), a, b, c, 0);
  dialog->CaptionOffsetY = kCaptionTop;
  dialog->MenuCreate();
  return dialog;
}

void TMyDialogOK::MenuCreate() {
  Menu = LoadMenuXML("dialogOK.xml");  // the reader makes "OK" the Enter-key button
  MenuPosition();
}

void TMyDialogOK::Draw() {
  TDialogOK::Draw();
  // The title stays null until an owner sets it, so it is tested on each draw.
  if (!Active || !title) return;
  title->Draw(0, 0, Alpha);
  TextAlpha = 1;
}
