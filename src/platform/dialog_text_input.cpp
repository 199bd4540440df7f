// The text-input dialog.
#include "platform/dialog_text_input.h"

#include "platform/draw.h"
#include "platform/file_name_safe.h"
#include "platform/game.h"
#include "platform/image_font.h"

namespace {
// Space between the text and the box's top and bottom edges.
constexpr float kBoxPadding = 5.0f;
}  // namespace

TDialogTextInput::TDialogTextInput() {
  Input.Filter = MakeCharsFileNameSafe;
  // DrawContent uses InputLabel without a null check, so a label has to exist from construction
  // on.
  SetInputLabel("", 100, 0);
}

void TDialogTextInput::SetInputLabel(const std::string& text, float lx, float ly) {
  InputLabel = TLabel::Create(text, lx, ly, 0);
  TextX = lx;
  // InputGap is read only here: with ly 40 and a gap of 30 the text sits at 70, and a later change
  // of the gap needs another SetInputLabel.
  TextY = ly + InputGap;
}

void TDialogTextInput::SetupText(TImageFont* font, const TColor& colour, std::optional<TShadow> shadow) {
  Input.Font = font;
  Input.Colour = colour;
  Input.Shadow = shadow;
}

bool TDialogTextInput::HasCancel() const { return Menu && Menu->FindButton("CANCEL"); }

void TDialogTextInput::Start() {
  TDialog::Start();
  Input.CaretClock = 0;
  StartTextInput(true);
}

void TDialogTextInput::Finalise() {
  TDialog::Finalise();
  StartTextInput(false);
}

void TDialogTextInput::Kill() {
  // Active has to be read before TDialog::Kill clears it. That call does not go through Finalise,
  // so text input is switched off here.
  if (Active) StartTextInput(false);
  if (ErrorDialog) ErrorDialog->Kill();
  ErrorDialog.reset();
  TDialog::Kill();
}

void TDialogTextInput::Confirm() {
  // The text names a file: trailing spaces and dots would not survive as one, so they go.
  while (!Text.empty() && (Text.back() == ' ' || Text.back() == '.')) Text.pop_back();
  if (Text.empty()) return;
  std::string error;
  // Only -1 refuses; other return values, or having no check function, accept the text. The check
  // sees the trimmed text, for example "Ann" for "Ann. .".
  if (ErrorCheckFunc && ErrorCheckFunc(Text, error) == -1) {
    if (ErrorDialogFunc) ErrorDialog = ErrorDialogFunc(error);
    if (ErrorDialog) {
      if (!ErrorDialog->Active) ErrorDialog->Start();
      // Disabled makes TakesInput false, which keeps this dialog's menu and text field idle while
      // the error is up. With no error dialog it stays enabled and the player can go on typing.
      Disabled = 1;
    }
    return;
  }
  Close(1);
}

void TDialogTextInput::ManageControls() {
  Input.Manage(Game.Keys);
  // The menu has already taken Enter when its OK button is the Enter-key button.
  if ((Menu && Menu->Clicked("OK")) || Game.ConsumeKeyHit(VK_RETURN)) {
    Confirm();
    return;
  }
  // HasCancel is tested first, so without a CANCEL button Esc is not consumed.
  if (HasCancel() && (Menu->Clicked("CANCEL") || Game.ConsumeKeyHit(VK_ESCAPE))) Close(-1);
}

int TDialogTextInput::Manage() {
  int result = TDialog::Manage();
  if (!result || !ErrorDialog) return result;
  // Runs after the base update, so an error dialog opened by Confirm gets its first Manage in the
  // same tick.
  ErrorDialog->Manage();
  if (!ErrorDialog->Active) {
    ErrorDialog->Kill();
    ErrorDialog.reset();
    Disabled = 0;
    // A silent update refreshes the menu after its idle time.
    if (Menu) Menu->ManageNoSound(OffsetX, OffsetY);
  }
  return result;
}

void TDialogTextInput::DrawContent() {
  float left = x + OffsetX, top = y + OffsetY;
  InputLabel->Draw(left, top, Alpha);
  TImageFont* font = FontOrDefault(Input.Font);
  float lineHeight = font ? static_cast<float>(font->Height()) : 0.0f;
  if (BoxColour.alpha > 0) {
    SetColor(BoxColour.r, BoxColour.g, BoxColour.b);
    SetAlpha(BoxColour.alpha * Alpha);
    DrawRect(left + BoxBorderX, top + TextY - kBoxPadding, static_cast<float>(width - 2 * BoxBorderX),
             lineHeight + 2 * kBoxPadding);
  }
  Input.Draw(left + TextX, top + TextY, Alpha);
}

void TDialogTextInput::Draw() {
  TDialog::Draw();
  if (ErrorDialog) ErrorDialog->Draw();
}
