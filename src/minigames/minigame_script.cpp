/*
 * Lets a test script see, open and leave the mini-games. The dump finds the shown game, writes the
 * fields common to them and then calls the function registered under that game's screen name for
 * the rest. Showing goes straight to the screen object, while skipping feeds key, tick and click
 * lines to the driver. Registration ties these to the driver and has each game add its own part.
 */
#include "minigames/minigame_script.h"

#include <map>

#include "minigames/minigame_script_kit.h"
#include "platform/button.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/screen_registry.h"
#include "platform/script_driver.h"
#include "platform/strings.h"

namespace {
// ShownMiniGame looks through these screen names only, so a new mini-game must be added here to be
// dumped or skipped.
constexpr const char* kKinds[] = {"match3", "matchthemup", "snowman", "findpudding", "puzzle", "chocolate"};

// The map is built on first use, so a caller in another source file can add to it without
// depending on the order in which globals are initialised.
std::map<std::string, std::function<void(TDumpValue&)>>& Dumps() {
  static std::map<std::string, std::function<void(TDumpValue&)>> dumps;
  return dumps;
}

TDumpValue MiniGameDump() {
  TMiniGameScreen* game = ShownMiniGame();
  if (!game) return {};
  TDumpValue out = TDumpValue::Object()
                       .Set("kind", game->name)
                       .Set("intro", game->IntroAnim->IsRunning() ? 1 : 0)
                       .Set("outro", game->OutroAnim->IsRunning() ? 1 : 0)
                       .Set("fading", game->FadeOut->IsRunning() ? 1 : 0)
                       .Set("seconds", game->clock ? TDumpValue(game->clock->seconds) : TDumpValue())
                       .Set("points", game->pointsThisShow);
  // A game with no registered function still gets the common fields.
  const auto dump = Dumps().find(game->name);
  if (dump != Dumps().end()) dump->second(out);
  return out;
}

bool ShowMiniGame(const std::vector<std::string>& args, std::string& error) {
  if (args.size() != 1) {
    error = "'show-minigame' needs KIND";
    return false;
  }
  // An unknown name and a screen that is not a mini-game both end up null here and share one
  // error.
  auto* game = dynamic_cast<TMiniGameScreen*>(FindScreenOrNull(args[0]));
  if (!game) {
    error = "no mini-game is called '" + args[0] + "'";
    return false;
  }
  if (!Game.CurrentTScreen || Game.CurrentTScreen->name != "game") {
    error = "'show-minigame' needs the table on the screen";
    return false;
  }
  game->Show(1);
  return true;
}

bool SkipMiniGame(const std::vector<std::string>&, std::string& error) {
  TMiniGameScreen* game = ShownMiniGame();
  if (!game) {
    error = "'skip-minigame' needs a mini-game shown";
    return false;
  }
  constexpr int kLimit = 3000;
  // Each pass is counted as 20 ticks, so the limit allows 150 passes. The state is looked at
  // afresh in each one, since a tip, the intro and the fade may follow one another.
  for (int tick = 0; tick < kLimit && game->Active; tick += 20) {
    // A tip takes Esc once it has faded in; SKIP waits for the intro and the tip.
    const char* step = game->isTutShowing()                                         ? "key Escape"
                       : game->IntroAnim->IsRunning() || game->FadeOut->IsRunning() ? "ticks 1"
                                                                                    : nullptr;
    if (step) {
      if (!RunScriptLine(step, error) || !RunScriptLine("ticks 19", error)) return false;
      // The button is not clicked in this pass; the next one first checks whether anything still
      // has to be waited for.
      continue;
    }
    const ButtonPtr skip = game->Menu->FindButton("SKIP");
    if (!ScriptClick(skip->x + skip->w2, skip->y + skip->h2, error) || !RunScriptLine("ticks 19", error)) return false;
  }
  if (game->Active) error = "the mini-game was still shown after " + std::to_string(kLimit) + " ticks";
  return !game->Active;
}
}  // namespace

TMiniGameScreen* ShownMiniGame() {
  for (const char* kind : kKinds) {
    auto* game = dynamic_cast<TMiniGameScreen*>(FindScreenOrNull(kind));
    if (game && game->Active) return game;
  }
  return nullptr;
}

// `out` is written even when the answer is false, so use it only after true. With high below low,
// as for an index into an empty list (0 to -1), every text is refused.
bool WholeNumberIn(const std::string& text, int low, int high, int& out) {
  out = StrToInt(text);
  return !Trim(text).empty() && out >= low && out <= high;
}

// A second call for the same kind replaces the first function.
void AddMiniGameDump(const std::string& kind, std::function<void(TDumpValue&)> dump) {
  Dumps()[kind] = std::move(dump);
}

void RegisterMiniGameScript() {
  ScriptDriver::AddDumpField("minigame", MiniGameDump);
  ScriptDriver::AddCommand("show-minigame", ShowMiniGame);
  RegisterPairsScript();
  RegisterMatch3Script();
  RegisterPuddingScript();
  RegisterPuzzleScript();
  RegisterChocolateScript();
  RegisterSnowmanScript();
  ScriptDriver::AddCommand("skip-minigame", SkipMiniGame);
}
