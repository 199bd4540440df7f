// The snowman game's part of the test driver: what the player's snowman wears and what the photo
// shows in the dump, and "click-accessory".
#include <string>

#include "minigames/mini_assemble_snowman.h"
#include "minigames/minigame_script_kit.h"
#include "platform/button.h"
#include "platform/script_driver.h"
#include "platform/strings.h"

namespace {
// sizeof counts the string's closing zero, so one is taken off: "btSnowman" gives 9 and ScriptName
// cuts exactly nine characters.
constexpr size_t kPrefix = sizeof("btSnowman") - 1;

// "btSnowmanTophat" is "tophat" to a script.
std::string ScriptName(const TSnowmanButton& b) { return LowerCase(std::string(b.button).substr(kPrefix)); }

// Calls flag with each button's item code and stores the answer under the button's script name, so
// "worn" and "wanted" have the same keys and can be compared entry by entry.
template <typename Flag>
TDumpValue Flags(Flag flag) {
  TDumpValue out = TDumpValue::Object();
  for (const TSnowmanButton& b : TMiniAssembleSnowman::kButtons) out.Set(ScriptName(b), flag(b.item));
  return out;
}

void SnowmanDump(TDumpValue& out) {
  const TMiniAssembleSnowman& game = MiniAssembleSnowman;
  out.Set("state", game.state)
      .Set("worn", Flags([&](int item) { return game.Added(item); }))
      .Set("wanted", Flags([&](int item) { return game.snowman->Has(item); }));
}

// The shown-game test comes first, so a script cannot click a button of a game that is not on the
// screen.
bool ClickAccessory(const std::vector<std::string>& args, std::string& error) {
  if (args.size() == 1 && ShownMiniGame() == MiniAssembleSnowmanPtr)
    for (const TSnowmanButton& b : TMiniAssembleSnowman::kButtons)
      if (ScriptName(b) == args[0]) {
        const ButtonPtr button = MiniAssembleSnowman.burgerMenu->FindButton(b.button);
        // x and y are the button's top-left corner, so adding the halves aims the click at its
        // centre.
        return ScriptClick(button->x + button->w2, button->y + button->h2, error);
      }
  // Reached on a wrong argument count, another game being shown or an unknown name.
  error =
      "'click-accessory' needs the snowman game shown and NAME: beanie, buttons, cap, eyes, mouth, nose, arms, "
      "scarf, tophat or vest";
  return false;
}
}  // namespace

void RegisterSnowmanScript() {
  AddMiniGameDump("snowman", SnowmanDump);
  ScriptDriver::AddCommand("click-accessory", ClickAccessory);
}
