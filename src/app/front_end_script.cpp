/*
 * Gives the script driver commands that click a button by its name, and dump fields for the open
 * dialog, its labels, the player and the map's markers. CurrentInput chooses one menu from the
 * current screen and the dialogs open over it, testing them in a fixed order where the first match
 * wins. The clicks and the dialog dumps both ask it afresh, so they follow the same choice. The
 * only state kept here is the outcome of the last try-button, which the next dump takes and
 * clears. RegisterFrontEndScript has to run before a script can use these commands.
 */
#include "app/front_end_script.h"

#include "app/menu_script.h"
#include "core/achievement_dialog.h"
#include "core/layout.h"
#include "core/tutorial_dialog.h"
#include "frontend/game_menu.h"
#include "frontend/level_select_screen.h"
#include "frontend/mini_games_dialog.h"
#include "frontend/options_dialog.h"
#include "frontend/store_screen.h"
#include "frontend/title_screen.h"
#include "minigames/hidden_object_screen.h"
#include "platform/dialog_text_input.h"
#include "platform/game.h"
#include "platform/profile.h"
#include "platform/script_driver.h"
#include "table/game_screen.h"
#include "table/level_complete_dialog.h"

namespace {

// The menu that takes input on the current screen, where it is drawn and whose it is: the
// dialog (with the layout of its labels, when it has one) or the screen.
struct InputMenu {
  // The pointers here are borrowed from the screen or dialog, so an InputMenu is meant for
  // immediate use and not for keeping. A null menu means nothing takes input.
  TMenu* menu = nullptr;
  // Added to a button's own position to get the point to click; zero for a menu that belongs to a
  // screen.
  float ox = 0, oy = 0;
  // Empty when the screen's own menu has the input.
  std::string dialog;
  const TDialog* box = nullptr;
  // Set for the level-complete dialog alone, whose labels are then dumped by id.
  const TLayout* layout = nullptr;
};

// The offsets are copied as they are now, so a dialog that moves later needs a new call.
InputMenu FromDialog(const TDialog& dialog, const std::string& name, const TLayout* layout = nullptr) {
  return {dialog.Menu.get(), dialog.OffsetX, dialog.OffsetY, name, &dialog, layout};
}

InputMenu TitleInput() {
  const TTitleScreen& title = TitleScreen;
  // The order decides who wins when several are open: the confirm box, for one, has to be tested
  // before the player dialog that holds it.
  if (title.firstEnterName && title.firstEnterName->Active) return FromDialog(*title.firstEnterName, "prompt");
  if (title.playerManager && title.playerManager->Active) return FromDialog(*title.playerManager, "playermanager");
  if (title.playerDialog && title.playerDialog->DialogYesNo)
    return FromDialog(*title.playerDialog->DialogYesNo, "confirm");
  if (title.playerDialog && title.playerDialog->Active) return FromDialog(*title.playerDialog, "player");
  if (title.optionsDialog && title.optionsDialog->Active) return FromDialog(*title.optionsDialog, "options");
  if (title.minigamesDialog && title.minigamesDialog->Active) return FromDialog(*title.minigamesDialog, "freeplay");
  return {title.Menu.get(), 0, 0, ""};
}

InputMenu MapInput() {
  const TLevelSelectScreen& map = LevelSelectScreen;
  if (map.isTutShowing()) return FromDialog(*map.tutorialDialog, "tutorial");
  if (map.DialogRoundSelect && map.DialogRoundSelect->Active) return FromDialog(*map.DialogRoundSelect, "roundselect");
  if (map.DialogBuy && map.DialogBuy->Active) return FromDialog(*map.DialogBuy, "openlevel");
  return {map.Menu.get(), 0, 0, ""};
}

// A dialog that was never created counts as closed, so callers need no null test of their own.
bool Open(const std::shared_ptr<TDialog>& dialog) { return dialog && dialog->Active; }

// The in-game menu over its host, and what it opened, come before everything of the host.
InputMenu GameMenuInput() {
  const TGameMenu& menu = GameMenu;
  if (Open(menu.DialogYesNo)) return FromDialog(*menu.DialogYesNo, "confirm");
  if (Open(menu.optionsDialog)) return FromDialog(*menu.optionsDialog, "options");
  if (Open(menu.achievementDialog)) return FromDialog(*menu.achievementDialog, "achievements");
  // The menu has a dialog name but no box, so a dump names it while its labels stay empty.
  return {menu.Menu.get(), 0, 0, "gamemenu"};
}

// Over the table the level-complete dialog, and any box it opened, come before the table's
// own buttons.
InputMenu TableInput() {
  const TGameScreen& table = GameScreen;
  if (GameMenu.Active) return GameMenuInput();
  if (Open(table.tutorialDialog)) return FromDialog(*table.tutorialDialog, "tutorial");
  const auto& result = table.levelCompleteDialog;
  if (Open(result)) {
    // These boxes are looked at only while the level-complete dialog is itself active, and before
    // it, since they take the input from it.
    if (Open(result->DialogYesNo)) return FromDialog(*result->DialogYesNo, "confirm");
    if (Open(result->TutorialDialog)) return FromDialog(*result->TutorialDialog, "tutorial");
    if (Open(result->DialogOK)) return FromDialog(*result->DialogOK, "levelcompleted");
    if (Open(result->FailedDialogOK)) return FromDialog(*result->FailedDialogOK, "roundfailed");
    return FromDialog(*result, "levelcomplete", result->layout.get());
  }
  return {table.Menu.get(), 0, 0, ""};
}

InputMenu StoreInput() {
  const TStoreScreen& store = StoreScreen;
  if (Open(store.TutorialDialog)) return FromDialog(*store.TutorialDialog, "tutorial");
  if (Open(store.DialogBuy)) return FromDialog(*store.DialogBuy, "buy");
  return {store.Menu.get(), 0, 0, ""};
}

InputMenu CurrentInput() {
  TScreen* screen = Game.CurrentTScreen;
  // With no screen the result is empty, and a click then fails with the missing button's error.
  if (!screen) return {};
  if (screen == TitleScreenPtr) return TitleInput();
  if (screen == LevelSelectScreenPtr) return MapInput();
  if (screen == GameScreenPtr) return TableInput();
  if (screen == StoreScreenPtr) return StoreInput();
  if (screen == HiddenObjectScreenPtr && Open(HiddenObjectScreen.HODialog))
    return FromDialog(*HiddenObjectScreen.HODialog, "hodialog");
  // Screens without a case of their own, and the hidden object screen once its dialog is closed,
  // end up here.
  return {screen->Menu.get(), 0, 0, ""};
}

TDumpValue PlayerDump() {
  const TPlayer& player = Session.Player;
  const TSaveData& data = player.SaveData;
  return TDumpValue::Object()
      .Set("name", Game.CurrentProfile ? Game.CurrentProfile->Name : "")
      .Set("level", player.Level)
      .Set("unlocked", player.Unlocked)
      .Set("mode", data.gameMode)
      .Set("round", data.round)
      .Set("stars", data.GetNoOfStars())
      .Set("cash", player.Score);
}

// The texts of the dialog that takes input, as last drawn: its caption and header, a
// tutorial's text, a text input's label and text, and every label of its layout by id.
TDumpValue LabelsDump(const InputMenu& input) {
  TDumpValue labels = TDumpValue::Array();
  auto add = [&labels](const std::string& name, const std::string& text) {
    labels.Add(TDumpValue::Object().Set("name", name).Set("text", text));
  };
  // An empty array, not a null value, stands for a screen's own menu or the in-game menu.
  const TDialog* box = input.box;
  if (!box) return labels;
  if (box->Caption) add("caption", box->Caption->Text);
  if (box->Header) add("header", box->Header->Text);
  // The casts find the kind of dialog; a box of another kind gives null and adds nothing.
  if (const auto* tutorial = dynamic_cast<const TTutorialDialog*>(box); tutorial && tutorial->textCaption)
    add("text", tutorial->textCaption->Text);
  if (const auto* opening = dynamic_cast<const THODialog*>(box); opening && opening->textCaption)
    add("text", opening->textCaption->Text);
  if (const auto* asking = dynamic_cast<const TDialogTextInput*>(box)) {
    if (asking->InputLabel) add("inputLabel", asking->InputLabel->Text);
    // Added even when empty, so a script can tell a blank input from a dialog without one.
    add("input", asking->Text);
  }
  if (input.layout)
    for (const auto& [id, label] : input.layout->labels) add(id, label->Text);
  return labels;
}

const char* StateName(TLevelSelectScreen::LevelState state) {
  switch (state) {
    case TLevelSelectScreen::LevelState::Locked:
      return "locked";
    case TLevelSelectScreen::LevelState::Unlocked:
      return "unlocked";
    // Any state other than the two above is reported as opened.
    default:
      return "opened";
  }
}

TDumpValue MarkersDump() {
  TDumpValue markers = TDumpValue::Array();
  // Other screens get an empty array, so the field can be part of every dump.
  if (Game.CurrentTScreen != LevelSelectScreenPtr) return markers;
  const TLevelSelectScreen& map = LevelSelectScreen;
  // The scroll is added to turn a map position into one on the screen: a marker at X 700 with
  // ScrollX -200 is reported at 500.
  for (const auto& marker : map.Coords)
    markers.Add(TDumpValue::Object()
                    .Set("level", marker->level)
                    .Set("x", marker->X + map.ScrollX)
                    .Set("y", marker->Y + map.ScrollY)
                    .Set("state", StateName(TLevelSelectScreen::StateOf(marker->level))));
  return markers;
}

// The button's name from the command's words: names may hold spaces ("New Game").
std::string ButtonName(const std::vector<std::string>& args) {
  // The words are joined with single spaces, so "New" and "Game" look up "New Game".
  std::string name = args.empty() ? "" : args[0];
  for (size_t i = 1; i < args.size(); ++i) name += " " + args[i];
  return name;
}

// Clicks the named button of the menu that takes input; false with why it could not.
bool ClickNamed(const std::string& name, std::string& error) {
  // Asked once, so the button, its offsets and the dialog named in an error all belong to the same
  // menu.
  const InputMenu input = CurrentInput();
  const std::string where = input.dialog.empty() ? "" : " in the " + input.dialog + " dialog";
  ButtonPtr button = input.menu ? input.menu->FindButton(name) : nullptr;
  if (!button) {
    error = "no button '" + name + "' to click" + where;
    return false;
  }
  // A button that is found but cannot be clicked fails here, and the error tells an active but
  // disabled one from one that is not shown.
  if (!button->Clickable()) {
    error = "the button '" + name + "'" + where + " is " + (button->Active ? "disabled" : "not shown");
    return false;
  }
  // Aims at the button's centre: x 100 in a dialog offset by 200, with width 80, gives 100 + 200 +
  // 40 = 340.
  const float x = button->x + input.ox + button->width / 2.0f, y = button->y + input.oy + button->height / 2.0f;
  return ScriptClick(x, y, error);
}

bool ClickButton(const std::vector<std::string>& args, std::string& error) {
  if (args.empty()) {
    error = "'button' needs the button's name";
    return false;
  }
  return ClickNamed(ButtonName(args), error);
}

// What the last try-button did, for the next dump only; null when there was none since.
TDumpValue& LastTry() {
  static TDumpValue last;
  return last;
}

// A click that fails is recorded for the dump and the command still succeeds, so the script can
// test for it; only a missing name is an error. The plain button command passes the failure on
// instead.
bool TryButton(const std::vector<std::string>& args, std::string& error) {
  if (args.empty()) {
    error = "'try-button' needs the button's name";
    return false;
  }
  const std::string name = ButtonName(args);
  std::string why;
  const bool clicked = ClickNamed(name, why);
  LastTry() = TDumpValue::Object().Set("name", name).Set("clicked", clicked ? 1 : 0).Set("why", why);
  return true;
}

// Reading clears the value, so a second dump without a new try-button finds it null.
TDumpValue TakeLastTry() {
  TDumpValue last = LastTry();
  LastTry() = TDumpValue();
  return last;
}

}  // namespace

// The fields are registered as functions, not values, so what they report is worked out when they
// are called.
void RegisterFrontEndScript() {
  ScriptDriver::AddDumpField("dialog", [] { return TDumpValue(CurrentInput().dialog); });
  ScriptDriver::AddDumpField("labels", [] { return LabelsDump(CurrentInput()); });
  ScriptDriver::AddDumpField("player", PlayerDump);
  ScriptDriver::AddDumpField("markers", MarkersDump);
  ScriptDriver::AddDumpField("tryButton", TakeLastTry);
  ScriptDriver::AddCommand("button", ClickButton);
  ScriptDriver::AddCommand("try-button", TryButton);
  RegisterMenuScript();
}
