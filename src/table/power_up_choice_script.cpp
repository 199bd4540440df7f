/*
 * Lets test scripts read and operate the open power-up choice dialog. Registration hooks a dump
 * function and two commands into the script driver. Each of them looks the dialog up afresh
 * through Open, and both commands end in ClickButton, which clicks the middle of a named button on
 * the screen instead of changing the dialog's state directly.
 */
#include "table/power_up_choice_script.h"

#include "platform/dump_value.h"
#include "platform/menu.h"
#include "platform/script_driver.h"
#include "platform/strings.h"
#include "table/dialog_power_up_select.h"

namespace {

// Shown does not keep the dialog alive, so it is locked first; a dialog that is gone or no longer
// active counts as not open.
std::shared_ptr<TDialogPowerUpSelect> Open() {
  auto dialog = TDialogPowerUpSelect::Shown.lock();
  return dialog && dialog->Active ? dialog : nullptr;
}

TDumpValue ChoiceDump() {
  const auto dialog = Open();
  if (!dialog) return {};
  TDumpValue slots = TDumpValue::Array();
  for (const SlotPtr& slot : dialog->powerUpList)
    slots.Add(TDumpValue::Object()
                  .Set("id", slot->id)
                  .Set("notBought", slot->notBought)
                  .Set("x", slot->x + dialog->OffsetX)
                  .Set("y", slot->y + dialog->OffsetY));
  TDumpValue toggles = TDumpValue::Array();
  // Every button except OK and BACK is reported as a toggle.
  for (const ButtonPtr& button : dialog->Menu->Buttons)
    if (button->name != "OK" && button->name != "BACK")
      toggles.Add(TDumpValue::Object()
                      .Set("name", button->name)
                      .Set("item", button->data)
                      .Set("checked", button->checked)
                      .Set("disabled", button->Disabled));
  return TDumpValue::Object().Set("slots", slots).Set("toggles", toggles).Set("message", dialog->DialogOK ? 1 : 0);
}

bool ClickButton(const std::string& name, std::string& error) {
  const auto dialog = Open();
  // A closed dialog and an unknown button name both end in the same error.
  const ButtonPtr button = dialog ? dialog->Menu->FindButton(name) : nullptr;
  if (!button) {
    error = "no power-up choice with a button '" + name + "' is open";
    return false;
  }
  // Button positions are the left and top edges within the dialog, so half the size and the
  // dialog's offset are added: x 100, width 50 and offset 20 click at 145.
  const float x = button->x + static_cast<float>(button->width) / 2 + dialog->OffsetX;
  const float y = button->y + static_cast<float>(button->height) / 2 + dialog->OffsetY;
  return ScriptClick(x, y, error);
}

bool TogglePowerUp(const std::vector<std::string>& args, std::string& error) {
  if (args.size() != 1) {
    error = "'toggle-power-up' needs N";
    return false;
  }
  return ClickButton(args[0], error);
}

bool ConfirmPowerUps(const std::vector<std::string>&, std::string& error) { return ClickButton("OK", error); }

}  // namespace

void RegisterPowerUpChoiceScript() {
  ScriptDriver::AddDumpField("powerUpChoice", ChoiceDump);
  ScriptDriver::AddCommand("toggle-power-up", TogglePowerUp);
  ScriptDriver::AddCommand("confirm-power-ups", ConfirmPowerUps);
}
