/*
 * Adds three fields to the test driver's dump, each built by a function handed to ScriptDriver at
 * registration. The functions read the live globals and change nothing, so a dump shows the state
 * at the moment it is taken. The credits and card back fields first check which screen is current,
 * while the options are reported on any screen.
 */
#include "app/menu_script.h"

#include "core/session.h"
#include "frontend/credits_screen.h"
#include "frontend/game_menu.h"
#include "frontend/title_screen.h"
#include "platform/dump_value.h"
#include "platform/game.h"
#include "platform/script_driver.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {

// On the title screen only that screen's own dialog counts. Elsewhere the game menu must be active
// as well, so a dialog held by an inactive menu does not read as open.
bool OptionsOpen() {
  if (Game.CurrentTScreen == TitleScreenPtr) return TitleScreen.optionsDialog != nullptr;
  return GameMenuPtr && GameMenu.Active && GameMenu.optionsDialog != nullptr;
}

TDumpValue OptionsDump() {
  const TSaveData& data = Session.Player.SaveData;
  return TDumpValue::Object()
      .Set("open", OptionsOpen() ? 1 : 0)
      .Set("sound", Game.SoundVolume)
      .Set("music", Game.MusicVolume)
      .Set("fullscreen", Game.FullScreen)
      .Set("widescreen", Game.WideScreen)
      .Set("aspect", Game.AspectRatioMode)
      .Set("systemPointer", Game.Mouse.useSystemPointer)
      .Set("cursor", data.cursor)
      .Set("minigames", data.allowMinigames)
      .Set("snow", data.allowSnow)
      .Set("front", data.cardsImage)
      .Set("back", data.backcardImage)
      .Set("pointer", data.mouseImage);
}

TDumpValue CreditsDump() {
  if (Game.CurrentTScreen != CreditsScreenPtr) return TDumpValue();
  return TDumpValue::Object().Set("scrollY", CreditsScreen.scrollY).Set("lines", CreditsScreen.maxindex);
}

// The picture the deck's top card shows as its back, "" off the table.
TDumpValue CardBackDump() {
  // Tested left to right: the level is looked at only on the table, and the deck only once there
  // is a level.
  if (Game.CurrentTScreen != GameScreenPtr || !GameScreen.level || !GameScreen.level->deck) return TDumpValue("");
  const CardPtr top = GameScreen.level->deck->cards.Last();
  if (!top || !top->cardBackImage || !top->cardBackImage->image) return TDumpValue("");
  return TDumpValue(top->cardBackImage->image->path);
}

}  // namespace

void RegisterMenuScript() {
  ScriptDriver::AddDumpField("options", OptionsDump);
  ScriptDriver::AddDumpField("credits", CreditsDump);
  ScriptDriver::AddDumpField("cardBack", CardBackDump);
}
