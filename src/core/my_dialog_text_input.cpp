#include "core/my_dialog_text_input.h"

#include "core/debug_log.h"
#include "core/menu_layout.h"
#include "core/menu_xml.h"

namespace {
// How much higher the OK and CANCEL row stands than OK alone.
constexpr float kRowLift = 30.0f;
}  // namespace

std::shared_ptr<TMyDialogTextInput> TMyDialogTextInput::CreateSpecial(const std::string& caption,
                                                                      const std::string& text, int maxLength,
                                                                      ImagePtr background, int a, int b, int c,
                                                                      int maxPixelWidth) {
  auto dialog = std::make_shared<TMyDialogTextInput>();
  dialog->Init(caption, std::move(background), a, 0, b, c);
  dialog->SetInputLabel(text, 0, 0);
  dialog->BoxColour = TColor(0, 0, 0, 1.0f);
  dialog->Input = TTextField{};
  dialog->MaxLength = maxLength;
  dialog->MaxPixelWidth = maxPixelWidth;
  return dialog;
}

void TMyDialogTextInput::MenuCreate(int cancelButton, int gap) {
  Menu = LoadMenuXML("dialogTextInput.xml");
  DebugLog("TMyDialogTextInput.MenuCreate = cancelButton = " + std::to_string(cancelButton));
  if (cancelButton)
    PutBeside(*Menu, "OK", "CANCEL", gap);
  else
    Menu->RemoveButton("CANCEL");
  if (ButtonPtr ok = Menu->FindButton("OK")) ok->OKButton = 1;
  MenuPosition();
}

void TMyDialogTextInput::MenuPosition() {
  TDialogTextInput::MenuPosition();
  // Placing the menu puts its top at one spot, so the lift is applied after every placing.
  if (Menu && Menu->FindButton("CANCEL")) Menu->MoveBy(0, -kRowLift);
}
