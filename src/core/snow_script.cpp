#include "core/snow_script.h"

#include <string>

#include "core/snowy_screen.h"
#include "platform/game.h"
#include "platform/script_driver.h"

void RegisterSnowScript() {
  ScriptDriver::AddDumpField("snow", [] {
    const auto* snowy = dynamic_cast<const TSnowyScreen*>(Game.CurrentTScreen);
    return "{\"flakes\":" + std::to_string(snowy ? snowy->SnowFlakesShown() : 0) + "}";
  });
}
