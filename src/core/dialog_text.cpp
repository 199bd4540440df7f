/*
 * Builds a text box, with or without a menu, and reports its closing through Manage. Create sets
 * the text, picture and wrap width; ShowTextDialog adds the style and the transitions before it
 * starts the box.
 */
#include "core/dialog_text.h"

#include "core/dialog_background.h"
#include "core/dialog_fit.h"
#include "core/fonts.h"
#include "core/menu_xml.h"
#include "platform/game.h"

namespace {
constexpr int kBoxHeight = 100;
constexpr int kBoxWidth = 350;
constexpr int kBoxBorder = 39;
}  // namespace

std::shared_ptr<TDialogText> TDialogText::Create(const std::string& text, ImagePtr background, int width, int x, int y,
                                                 int withMenu) {
  auto dialog = std::make_shared<TDialogText>();
  dialog->Centre = 0;
  // Init comes before the wrap width and the menu, because Caption is used right after it.
  dialog->Init(text, std::move(background), width, kBoxHeight, x, y);
  // A picture gives the box its size, so the width given is where the text wraps.
  dialog->Caption->WrapWidth = width;
  if (withMenu) dialog->MenuCreate();
  return dialog;
}

void TDialogText::CalcSize() {
  // The base class sizes the box first; the fitted height then replaces its result only when there
  // is no Background.
  TDialog::CalcSize();
  FitHeightToContent(*this);
}

void TDialogText::MenuCreate() { Menu = LoadMenuXML("textDialog.xml"); }

int TDialogText::Manage() {
  if (!TDialog::Manage()) return 0;
  if (CloseResult) return CloseResult;
  // A click on "OK" counts only once the transition is over, and a box without a menu skips the
  // test.
  if (!Transitioning && Menu && Menu->Clicked("OK")) return Close(-1);
  return 0;
}

std::shared_ptr<TDialogText> ShowTextDialog(const std::string& text, int x, int y, const std::string& imageName,
                                            int withMenu) {
  auto dialog = TDialogText::Create(text, LoadDialogBackground("gui/" + imageName), kBoxWidth, x, y, withMenu);
  dialog->Border = kBoxBorder;
  dialog->DrawHighlight = 0;
  dialog->SetupCaption(SmallButtonFont.get(), TColor(0, 0, 0, 1.0f), std::nullopt);
  dialog->SetTransitions(250, 250, 0, 1, SLIDE_NONE, SLIDE_NONE);
  dialog->Start();
  Game.FixedRateLogic.Init();
  return dialog;
}
