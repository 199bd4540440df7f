/*
 * Registers a dump field with the snowflakes shown, 0 when the current screen is not a
 * TSnowyScreen.
 */
#include "core/snow_script.h"

#include "core/snowy_screen.h"
#include "platform/game.h"
#include "platform/script_driver.h"

void RegisterSnowScript() {
  ScriptDriver::AddDumpField("snow", [] {
    const auto* snowy = dynamic_cast<const TSnowyScreen*>(Game.CurrentTScreen);
    return TDumpValue::Object().Set("flakes", snowy ? snowy->SnowFlakesShown() : 0);
  });
}
