// The pairs game's part of the test driver: its cards in the dump and "click-pair".
#include "minigames/mini_match_them_up.h"
#include "minigames/minigame_script_kit.h"
#include "platform/script_driver.h"

namespace {
// Cards are written in list order, so a card's place in this array is the INDEX that click-pair
// takes. If a card leaves the list, those behind it move down by one.
void PairsDump(TDumpValue& out) {
  TDumpValue cards = TDumpValue::Array();
  for (const MatchCardPtr& card : MiniMatchThemUp.list->cards)
    cards.Add(TDumpValue::Object()
                  .Set("id", card->id)
                  .Set("faceUp", card->isFaceDown ? 0 : 1)
                  .Set("removing", card->remove)
                  .Set("x", card->x)
                  .Set("y", card->y));
  out.Set("state", MiniMatchThemUp.state).Set("cards", cards);
}

bool ClickPair(const std::vector<std::string>& args, std::string& error) {
  int index = 0;
  // The shown game is checked before its list is touched, because the list is null until the game
  // has been initialised.
  if (args.size() != 1 || ShownMiniGame() != MiniMatchThemUpPtr ||
      !WholeNumberIn(args[0], 0, MiniMatchThemUp.list->cards.Count() - 1, index)) {
    error = "'click-pair' needs the pairs game shown and a card INDEX on its table";
    return false;
  }
  const MatchCardPtr card = MiniMatchThemUp.list->cards.ValueAtIndex(index);
  // CreateCards stores centres in x and y, so no half size is added.
  return ScriptClick(card->x, card->y, error);
}
}  // namespace

void RegisterPairsScript() {
  // The key must equal the screen name passed to the game's constructor, as the dump looks it up
  // by that name.
  AddMiniGameDump("matchthemup", PairsDump);
  ScriptDriver::AddCommand("click-pair", ClickPair);
}
