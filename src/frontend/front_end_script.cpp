/*
 * Gives the script driver a view of the front end and a way to click its buttons by name. The
 * "dialog" field and the "button" command both go through CurrentInput, which picks the menu that
 * takes input on the current screen, so a script is told about the same menu its click is aimed
 * at. ClickButton turns a name into screen coordinates and passes them on as an ordinary "click"
 * line. The other fields report the player and the map's markers as JSON.
 */
#include "frontend/front_end_script.h"

#include <sstream>

#include "core/tutorial_dialog.h"
#include "frontend/achievement_dialog.h"
#include "frontend/game_menu.h"
#include "frontend/level_select_screen.h"
#include "frontend/menu_script.h"
#include "frontend/mini_games_dialog.h"
#include "frontend/options_dialog.h"
#include "frontend/title_screen.h"
#include "platform/game.h"
#include "platform/profile.h"
#include "platform/script_driver.h"
#include "table/game_screen.h"
#include "table/level_complete_dialog.h"

namespace {

// The menu that takes input on the current screen, where it is drawn and whose it is.
struct InputMenu {
  // Not owned: it points into a live dialog or screen, so fetch a new InputMenu for each use
  // instead of keeping one across ticks. Null when there is no menu to search.
  TMenu* menu = nullptr;
  float ox = 0, oy = 0;
  std::string dialog;
};

InputMenu FromDialog(const TDialog& dialog, const std::string& name) {
  return {dialog.Menu.get(), dialog.OffsetX, dialog.OffsetY, name};
}

// The order of the tests is the priority: the first box found takes the input, and the title's own
// menu is left for when none is up.
InputMenu TitleInput() {
  const TTitleScreen& title = TitleScreen;
  if (title.firstEnterName && title.firstEnterName->Active) return FromDialog(*title.firstEnterName, "prompt");
  if (title.playerManager && title.playerManager->Active) return FromDialog(*title.playerManager, "playermanager");
  // Asked before the player dialog that holds it, since a question opened from a dialog takes the
  // input away from that dialog.
  if (title.playerDialog && title.playerDialog->DialogYesNo)
    return FromDialog(*title.playerDialog->DialogYesNo, "confirm");
  if (title.playerDialog && title.playerDialog->Active) return FromDialog(*title.playerDialog, "player");
  if (title.optionsDialog && title.optionsDialog->Active) return FromDialog(*title.optionsDialog, "options");
  if (title.minigamesDialog && title.minigamesDialog->Active) return FromDialog(*title.minigamesDialog, "freeplay");
  return {title.Menu.get(), 0, 0, ""};
}

InputMenu MapInput() {
  const TLevelSelectScreen& map = LevelSelectScreen;
  // The dereference relies on isTutShowing being true only while tutorialDialog is set.
  if (map.isTutShowing()) return FromDialog(*map.tutorialDialog, "tutorial");
  if (map.DialogRoundSelect && map.DialogRoundSelect->Active) return FromDialog(*map.DialogRoundSelect, "roundselect");
  if (map.DialogBuy && map.DialogBuy->Active) return FromDialog(*map.DialogBuy, "openlevel");
  return {map.Menu.get(), 0, 0, ""};
}

// A null pointer counts as closed, so callers may dereference straight after a true result.
bool Open(const std::shared_ptr<TDialog>& dialog) { return dialog && dialog->Active; }

// The in-game menu over its host, and what it opened, come before everything of the host.
InputMenu GameMenuInput() {
  const TGameMenu& menu = GameMenu;
  if (Open(menu.DialogYesNo)) return FromDialog(*menu.DialogYesNo, "confirm");
  if (Open(menu.optionsDialog)) return FromDialog(*menu.optionsDialog, "options");
  if (Open(menu.achievementDialog)) return FromDialog(*menu.achievementDialog, "achievements");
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
    // The four inner boxes are tried before the result dialog itself, whose own buttons count only
    // when none of them is open.
    if (Open(result->DialogYesNo)) return FromDialog(*result->DialogYesNo, "confirm");
    if (Open(result->TutorialDialog)) return FromDialog(*result->TutorialDialog, "tutorial");
    if (Open(result->DialogOK)) return FromDialog(*result->DialogOK, "levelcompleted");
    if (Open(result->FailedDialogOK)) return FromDialog(*result->FailedDialogOK, "roundfailed");
    return FromDialog(*result, "levelcomplete");
  }
  return {table.Menu.get(), 0, 0, ""};
}

InputMenu CurrentInput() {
  TScreen* screen = Game.CurrentTScreen;
  // Without a screen the menu stays null, which ClickButton reports as a missing button.
  if (!screen) return {};
  if (screen == TitleScreenPtr) return TitleInput();
  if (screen == LevelSelectScreenPtr) return MapInput();
  if (screen == GameScreenPtr) return TableInput();
  return {screen->Menu.get(), 0, 0, ""};
}

std::string PlayerJson() {
  const TPlayer& player = GameScreen.Player;
  const TSaveData& data = player.SaveData;
  std::ostringstream json;
  // The name is free text and goes through JsonString for quoting; the rest are numbers and are
  // written bare. With no current profile the name is empty.
  json << "{\"name\":" << JsonString(Game.CurrentProfile ? Game.CurrentProfile->Name : "")
       << ",\"level\":" << player.Level << ",\"unlocked\":" << player.Unlocked << ",\"mode\":" << data.gameMode
       << ",\"round\":" << data.round << ",\"stars\":" << data.GetNoOfStars() << "}";
  return json.str();
}

const char* StateName(TLevelSelectScreen::LevelState state) {
  switch (state) {
    case TLevelSelectScreen::LevelState::Locked:
      return "locked";
    case TLevelSelectScreen::LevelState::Unlocked:
      return "unlocked";
    default:
      return "opened";
  }
}

std::string MarkersJson() {
  std::ostringstream json;
  json << "[";
  // On any other screen the result is "[]", so the dump stays valid JSON.
  if (Game.CurrentTScreen == LevelSelectScreenPtr) {
    const TLevelSelectScreen& map = LevelSelectScreen;
    for (size_t i = 0; i < map.Coords.size(); ++i) {
      const TMarker& marker = *map.Coords[i];
      // The scroll is added to give the place where ManageMarkers tests the mouse: a marker at 300
      // with ScrollX -40 is reported at 260. The comma goes before each entry but the first.
      json << (i ? "," : "") << "{\"level\":" << marker.level << ",\"x\":" << marker.X + map.ScrollX
           << ",\"y\":" << marker.Y + map.ScrollY << ",\"state\":\""
           << StateName(TLevelSelectScreen::StateOf(marker.level)) << "\"}";
    }
  }
  json << "]";
  return json.str();
}

bool ClickButton(const std::vector<std::string>& args, std::string& error) {
  if (args.empty()) {
    error = "'button' needs the button's name";
    return false;
  }
  // Names may hold spaces ("New Game").
  std::string name = args[0];
  for (size_t i = 1; i < args.size(); ++i) name += " " + args[i];
  const InputMenu input = CurrentInput();
  ButtonPtr button = input.menu ? input.menu->FindButton(name) : nullptr;
  // A button that exists but can't be clicked now is an error as well, so a script doesn't go on
  // as if the click had worked.
  if (!button || !button->Clickable()) {
    error = "no button '" + name + "' to click" + (input.dialog.empty() ? "" : " in the " + input.dialog + " dialog");
    return false;
  }
  // Aims at the middle of the button in screen coordinates: x 100, dialog offset 20 and width 60
  // give 150. Dividing by 2.0f keeps the half pixel of odd sizes.
  const float x = button->x + input.ox + button->width / 2.0f, y = button->y + input.oy + button->height / 2.0f;
  // A driver of its own runs just this line. What it prints ends up in the local stream and is
  // dropped, while its error goes back to the caller.
  ScriptDriver clicker;
  std::ostringstream out;
  return clicker.RunLine("click " + std::to_string(x) + " " + std::to_string(y), out, error);
}

}  // namespace

void RegisterFrontEndScript() {
  // A function is registered, not a value, so the dialog is looked up when the field is asked for.
  ScriptDriver::AddDumpField("dialog", [] { return JsonString(CurrentInput().dialog); });
  ScriptDriver::AddDumpField("player", PlayerJson);
  ScriptDriver::AddDumpField("markers", MarkersJson);
  ScriptDriver::AddCommand("button", ClickButton);
  RegisterMenuScript();
}
