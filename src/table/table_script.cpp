/*
 * Lets a script start a round, click cards and wait on the card table, and dumps the table's
 * state. The dump reads the screen, its level and the player directly, while clicks and ticks go
 * back through the script runner as ordinary script lines. A usual script runs start-round, then
 * wait-table, then click-card, because start-round only begins the fade and returns before the
 * table is ready. Commands report failure by returning false with the reason in error.
 */
#include "table/table_script.h"

#include "core/profile_prompts.h"
#include "core/story_scene.h"
#include "core/tutorial_dialog.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/script_driver.h"
#include "platform/strings.h"
#include "table/game_screen.h"
#include "table/level.h"

namespace {

// Names the profile that start-round makes when none is loaded.
constexpr const char* kDriverPlayer = "Player";

// A card's blockers by kind (1-5, as the level files number them), and the kind its
// unblocker takes off (0 none).
constexpr int TCard::*kBlockers[] = {&TCard::blocker1, &TCard::blocker2, &TCard::blocker3, &TCard::blocker4,
                                     &TCard::blocker5};
constexpr int TCard::*kUnblockers[] = {&TCard::unblocker1, &TCard::unblocker2, &TCard::unblocker3, &TCard::unblocker4,
                                       &TCard::unblocker5};

// A null card gives an empty value, which the discard top and the last played card rely on when
// there is no such card.
TDumpValue CardDump(const CardPtr& card) {
  if (!card) return {};
  TDumpValue blockers = TDumpValue::Array();
  int unblocker = 0;
  for (int kind = 1; kind <= 5; ++kind) {
    if ((*card).*kBlockers[kind - 1]) blockers.Add(kind);
    // A card reports one unblocker kind: if several fields were set, the highest kind would stand,
    // as later turns overwrite earlier ones.
    if ((*card).*kUnblockers[kind - 1]) unblocker = kind;
  }
  return TDumpValue::Object()
      .Set("suit", card->suit)
      .Set("value", card->value)
      .Set("faceUp", card->isFaceDown ? 0 : 1)
      .Set("covered", card->Covered())
      .Set("clickable", card->canClickOn)
      .Set("moving", card->moving)
      .Set("x", card->x)
      .Set("y", card->y)
      .Set("chefHat", card->chefHat ? 1 : 0)
      .Set("blockers", blockers)
      .Set("unblocker", unblocker);
}

TDumpValue PileDump(const std::shared_ptr<THolder>& pile) {
  TDumpValue cards = TDumpValue::Array();
  for (const CardPtr& card : pile->cards) cards.Add(CardDump(card));
  return cards;
}

// The discard pile's highest card that was dealt onto the table: the last one played (the
// deck's cards come from the deck).
CardPtr LastPlayed(const TLevel& level) {
  const TList<TCard>& discard = level.discardPile->cards;
  // Searches from the top down, so the first match is the latest card played. An empty pile starts
  // at -1 and skips the loop.
  for (int i = discard.Count() - 1; i >= 0; --i) {
    const CardPtr card = discard.ValueAtIndex(i);
    // The old holder is a weak pointer: a card without one, or whose holder is gone, locks to null
    // and does not match the table pile.
    if (card->oldHolder.lock() == level.gameCardPile) return card;
  }
  return nullptr;
}

// The pointer item as the kind of blocker it takes off.
int HeldItem(int mouseItem) {
  // The order of this array sets the answer: MOUSE_UNBLOCKER3 sits at index 2 and gives kind 3. An
  // item not listed here gives 0.
  const int kCodes[] = {TGameScreen::MOUSE_UNBLOCKER1, TGameScreen::MOUSE_UNBLOCKER2, TGameScreen::MOUSE_UNBLOCKER3,
                        TGameScreen::MOUSE_UNBLOCKER4, TGameScreen::MOUSE_UNBLOCKER5};
  for (int kind = 1; kind <= 5; ++kind)
    if (kCodes[kind - 1] == mouseItem) return kind;
  return 0;
}

// The table's piles by their script names; null for an unknown name.
std::shared_ptr<THolder> PileNamed(const TLevel& level, const std::string& name) {
  if (name == "deck") return level.deck;
  if (name == "table") return level.gameCardPile;
  if (name == "discard") return level.discardPile;
  if (name == "moving") return level.movingPile;
  return nullptr;
}

bool OnTable() { return GameScreenPtr && GameScreen.level && Game.CurrentTScreen == GameScreenPtr; }

TDumpValue TableDump() {
  if (!OnTable()) return {};
  const TGameScreen& s = GameScreen;
  const TLevel& level = *s.level;
  // A dialog that exists but is not active also counts as no tutorial.
  const int tutorial = s.tutorialDialog && s.tutorialDialog->Active ? s.tutorialDialog->textNo : -1;
  const ButtonPtr finish = s.Menu ? s.Menu->FindButton("FINISH") : nullptr;
  return TDumpValue::Object()
      .Set("level", s.Player.Level)
      .Set("round", s.Player.SaveData.round)
      .Set("mode", s.Player.SaveData.gameMode)
      .Set("variant", s.miniGameMode)
      .Set("playGame", s.playGame)
      .Set("canClick", s.Player.canClick)
      .Set("tutorial", tutorial)
      .Set("roundScore", s.Player.roundScore)
      .Set("runTotal", s.Player.runTotal)
      .Set("cardPoints", s.cardPoints)
      .Set("barMeter", s.barMeter)
      .Set("barMovement", s.barMovement)
      .Set("stars", s.noOfStars)
      .Set("starsNeeded", s.noOfStarsNeeded)
      .Set("hats", s.noOfChefHats)
      .Set("roundOver", s.endRoundButtonClicked)
      .Set("roundComplete", s.roundComplete)
      .Set("outro", s.OutroAnimRunning() ? 1 : 0)
      .Set("finish", finish && finish->Clickable() ? 1 : 0)
      .Set("multiplier", s.Player.bonus)
      .Set("heldItem", HeldItem(s.mouseItem))
      .Set("deckCount", level.deck->cards.Count())
      .Set("discardCount", level.discardPile->cards.Count())
      .Set("discardTop", CardDump(s.DiscardTop()))
      .Set("lastPlayed", CardDump(LastPlayed(level)))
      .Set("piles", TDumpValue::Object()
                        .Set("deck", PileDump(level.deck))
                        .Set("table", PileDump(level.gameCardPile))
                        .Set("discard", PileDump(level.discardPile))
                        .Set("moving", PileDump(level.movingPile)));
}

// Reads a whole number within low and high, both included. The value is written to out even when
// the check fails, so callers use it only after a true result. Blank text is refused by its own
// test, whatever number it would convert to.
bool ParseInt(const std::string& text, int low, int high, const std::string& what, int& out, std::string& error) {
  out = StrToInt(text);
  if (Trim(text).empty() || out < low || out > high) {
    error = what + " must be " + std::to_string(low) + " to " + std::to_string(high) + ", not '" + text + "'";
    return false;
  }
  return true;
}

bool StartRound(const std::vector<std::string>& args, std::string& error) {
  if (args.size() < 3) {
    error = "'start-round' needs LEVEL ROUND MODE [VARIANT]";
    return false;
  }
  int level = 0, round = 0, mode = 0, variant = 0;
  // The checks stop at the first bad argument, so error names that one. The variant is optional
  // and stays 0 when left out. All arguments are checked before the game is touched, so a refused
  // command changes nothing.
  if (!ParseInt(args[0], 1, Game.MaxLevels - 1, "LEVEL", level, error) ||
      !ParseInt(args[1], 1, TSaveData::ROUNDS_PER_LEVEL, "ROUND", round, error) ||
      !ParseInt(args[2], 1, TSaveData::NO_OF_GAME_MODES, "MODE", mode, error) ||
      (args.size() > 3 && !ParseInt(args[3], 0, 3, "VARIANT", variant, error)))
    return false;
  // GameFade and the destination screen are shared by every fade, so starting one here during
  // another would overwrite its settings.
  if (Game.Fading()) {
    error = "a screen fade is running; let it end with 'ticks' first";
    return false;
  }
  // Comes before the player's level and save data are filled in, so that these are set with a
  // profile present.
  if (!Game.CurrentProfile) CreateProfile(kDriverPlayer);
  // A live table holds still under its fade-out: its tick would otherwise run its own deal by
  // the new round's settings (a level deal managing a free-play menu it never loaded).
  const int liveTableMoves = OnTable() ? 0 : 1;
  TGameScreen& screen = GameScreen;
  screen.miniGameMode = variant;
  // GameStart runs before the level, round and mode are written, so the script's choices are the
  // ones that stand when the fade begins.
  screen.GameStart();
  screen.Player.Level = level;
  // Raises the unlocked level but never lowers it: starting level 5 turns 3 into 5 and leaves 9 as
  // it is.
  if (screen.Player.Unlocked < level) screen.Player.Unlocked = level;
  screen.Player.SaveData.round = round;
  screen.Player.SaveData.gameMode = mode;
  screen.loadMusic = 1;
  Game.DestinationTScreen = GameScreenPtr;
  Game.GameFade.Init(Game.FadeTime, 1, Game.MusicChannel(), liveTableMoves, 0, nullptr);
  return true;
}

bool ClickCard(const std::vector<std::string>& args, std::string& error) {
  if (args.size() < 2) {
    error = "'click-card' needs PILE INDEX";
    return false;
  }
  if (!OnTable()) {
    error = "'click-card' needs the table on the screen";
    return false;
  }
  const std::shared_ptr<THolder> pile = PileNamed(*GameScreen.level, args[0]);
  if (!pile) {
    error = "unknown pile '" + args[0] + "' (deck, table, discard or moving)";
    return false;
  }
  // Caught ahead of the index check, which would otherwise report a range of 0 to -1.
  if (pile->cards.Count() == 0) {
    error = "the " + args[0] + " pile is empty";
    return false;
  }
  int index = 0;
  if (!ParseInt(args[1], 0, pile->cards.Count() - 1, "INDEX", index, error)) return false;
  const CardPtr card = pile->cards.ValueAtIndex(index);
  // The click is aimed at a point on the screen, not at the card object, so an index alone does
  // not make a covered card receive it.
  return RunScriptLine("click " + FloatToText(card->x) + " " + FloatToText(card->y), error);
}

// Why the table takes no click now; empty when it does.
std::string WhyNoClick() {
  // Has to come first, as the later tests read the screen and its level. The order also decides
  // which reason is given when several hold.
  if (!OnTable()) return "the table is not on the screen";
  const TGameScreen& s = GameScreen;
  if (s.playGame != 1) return "play has not begun";
  if (s.isTutOrObjShowing()) return "a tutorial shows";
  if (s.CheckMiniGamesActive()) return "a mini-game shows";
  if (!s.Player.canClick) return "clicks are held";
  if (TLevel::CardsMoving(*s.level) || s.level->movingPile->AnyMoving()) return "a card moves";
  return "";
}

bool WaitTable(const std::vector<std::string>& args, std::string& error) {
  int limit = 0;
  // ParseInt fills in error for a bad number, so only the absent argument needs its own text.
  if (args.empty() || !ParseInt(args[0], 1, 1000000, "MAX", limit, error)) {
    if (args.empty()) error = "'wait-table' needs MAX";
    return false;
  }
  for (int tick = 0; tick < limit; ++tick) {
    // The direct tests are needed because WhyNoClick gives only its first reason: a tutorial shown
    // before play begins is reported as "play has not begun", yet it must end the wait. The state
    // is looked at before ticking, so a table that is already ready costs no tick.
    if (WhyNoClick().empty() || (OnTable() && (GameScreen.isTutOrObjShowing() || GameScreen.CheckMiniGamesActive())))
      return true;
    // WhyNoClick has no reason for a story scene, so it is tested here; otherwise the wait would
    // run on behind a scene that needs skipping.
    if (OnTable() && GameScreen.storyDialog && GameScreen.storyDialog->SceneActive()) return true;
    // Advances the game by one tick per turn, so the state can change between two looks. A failed
    // tick ends the wait with the runner's own error.
    if (!RunScriptLine("ticks 1", error)) return false;
  }
  error = "the table took no click within " + std::to_string(limit) + " ticks: " + WhyNoClick();
  return false;
}

}  // namespace

void RegisterTableScript() {
  ScriptDriver::AddDumpField("table", TableDump);
  ScriptDriver::AddCommand("start-round", StartRound);
  ScriptDriver::AddCommand("click-card", ClickCard);
  ScriptDriver::AddCommand("wait-table", WaitTable);
}
