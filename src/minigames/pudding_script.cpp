// The find-the-pudding game's part of the test driver: its cards in the dump and
// "click-pudding-card".
#include <algorithm>
#include <vector>

#include "minigames/mini_find_pudding.h"
#include "minigames/minigame_script_kit.h"
#include "platform/script_driver.h"

namespace {
// The cards as they lie now, left to right.
std::vector<PuddingCardPtr> LeftToRight() {
  // The sort works on a copy, because the holder's own order decides which card is drawn on top.
  std::vector<PuddingCardPtr> cards;
  for (const PuddingCardPtr& card : MiniFindPudding.list->cards) cards.push_back(card);
  // Cards passing each other can share the same x; a stable sort then keeps them in list order, so
  // the result does not vary.
  std::stable_sort(cards.begin(), cards.end(),
                   [](const PuddingCardPtr& a, const PuddingCardPtr& b) { return a->x < b->x; });
  return cards;
}

// The slot comes from the present positions, not from the list. With list x values 600, 400 and
// 500 and the pudding on the first card, puddingSlot is 2. It stays -1 when no card is marked.
void PuddingDump(TDumpValue& out) {
  TDumpValue cards = TDumpValue::Array();
  int puddingSlot = -1;
  const std::vector<PuddingCardPtr> row = LeftToRight();
  for (size_t slot = 0; slot < row.size(); ++slot) {
    cards.Add(TDumpValue::Object()
                  .Set("x", row[slot]->x)
                  .Set("faceDown", row[slot]->isFaceDown)
                  .Set("pudding", row[slot]->pudding));
    if (row[slot]->pudding) puddingSlot = static_cast<int>(slot);
  }
  out.Set("state", MiniFindPudding.state).Set("cards", cards).Set("puddingSlot", puddingSlot);
}

bool ClickPuddingCard(const std::vector<std::string>& args, std::string& error) {
  int slot = 0;
  if (args.size() != 1 || ShownMiniGame() != MiniFindPuddingPtr ||
      !WholeNumberIn(args[0], 0, TMiniFindPudding::kSlots - 1, slot)) {
    error = "'click-pudding-card' needs the pudding game shown and a SLOT from 0 to 2";
    return false;
  }
  // The slot is turned into a card at the moment of the click, so the same SLOT can mean a
  // different card after a shuffle move.
  const PuddingCardPtr card = LeftToRight()[slot];
  return ScriptClick(card->x, card->y, error);
}
}  // namespace

void RegisterPuddingScript() {
  // The dump looks this function up by the game's screen name, so the two must match.
  AddMiniGameDump("findpudding", PuddingDump);
  ScriptDriver::AddCommand("click-pudding-card", ClickPuddingCard);
}
