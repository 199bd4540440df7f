/*
 * Gives the script driver three views of the menus as pieces of JSON. RegisterMenuScript hands
 * over the functions themselves, so the text is built from the global screens when the driver
 * calls them, and they only read. The options are reported whether or not their dialog is open,
 * while the credits and the card back fall back to null or an empty string away from their
 * screens.
 */
#include "frontend/menu_script.h"

#include <sstream>

#include "frontend/credits_screen.h"
#include "frontend/game_menu.h"
#include "frontend/title_screen.h"
#include "platform/game.h"
#include "platform/script_driver.h"
#include "platform/strings.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {

// On the title screen only its own dialog counts. Elsewhere the menu's pointer is tested before
// the menu is used, and a dialog held by an inactive menu counts as closed.
bool OptionsOpen() {
  if (Game.CurrentTScreen == TitleScreenPtr) return TitleScreen.optionsDialog != nullptr;
  return GameMenuPtr && GameMenu.Active && GameMenu.optionsDialog != nullptr;
}

std::string OptionsJson() {
  const TSaveData& data = GameScreen.Player.SaveData;
  std::ostringstream json;
  json << "{\"open\":" << (OptionsOpen() ? 1 : 0) << ",\"sound\":" << Game.SoundVolume
       << ",\"music\":" << Game.MusicVolume << ",\"fullscreen\":" << Game.FullScreen
       << ",\"widescreen\":" << Game.WideScreen << ",\"aspect\":" << Game.AspectRatioMode
       << ",\"systemPointer\":" << Game.Mouse.useSystemPointer << ",\"cursor\":" << data.cursor
       << ",\"minigames\":" << data.allowMinigames << ",\"snow\":" << data.allowSnow << ",\"front\":" << data.cardsImage
       << ",\"back\":" << data.backcardImage << ",\"pointer\":" << data.mouseImage << "}";
  return json.str();
}

std::string CreditsJson() {
  if (Game.CurrentTScreen != CreditsScreenPtr) return "null";
  return "{\"scrollY\":" + FloatToText(CreditsScreen.scrollY) + ",\"lines\":" + std::to_string(CreditsScreen.maxindex) +
         "}";
}

// The picture the deck's top card shows as its back, "" off the table.
std::string CardBackJson() {
  // Each link is tested before the next is followed. The result is two quote characters, an empty
  // JSON string, so the dump stays well formed.
  if (Game.CurrentTScreen != GameScreenPtr || !GameScreen.level || !GameScreen.level->deck) return "\"\"";
  const CardPtr top = GameScreen.level->deck->cards.Last();
  if (!top || !top->cardBackImage || !top->cardBackImage->image) return "\"\"";
  return JsonString(top->cardBackImage->image->path);
}

}  // namespace

void RegisterMenuScript() {
  ScriptDriver::AddDumpField("options", OptionsJson);
  ScriptDriver::AddDumpField("credits", CreditsJson);
  ScriptDriver::AddDumpField("cardBack", CardBackJson);
}
