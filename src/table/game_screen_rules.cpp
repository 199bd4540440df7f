// The rules of play: which tableau card may go onto the discard pile, the King/Ace wrap, the
// glow of a playable card under the pointer, and the suits of the mini-game cards.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/tester_names.h"
#include "table/game_screen.h"

namespace {
using namespace std::string_view_literals;
constexpr int kAce = 1, kKing = 13, kHard = 3;
// Views: the card under the pointer is judged on every tick, and most suits differ by length.
constexpr std::string_view kMiniGameSuits[] = {"MG_SNOWMAN",     "MG_MATCH3", "MG_MATCHEM",
                                               "MG_FINDPUDDING", "MG_PUZZLE", "MG_CHOC"};
}  // namespace

int TGameScreen::ValidCard(const CardPtr& card, const CardPtr& top) {
  if (!top || !card) return 0;
  if (card->Covered()) return 0;
  const std::string_view suit = top->suit;
  if (suit == "money"sv) return 0;
  if (suit == "pick"sv) return 1;
  if (suit == "wild"sv) return 0;
  // A mini-game card waits on the pile to be taken off, like a money or wild card: a card
  // played onto it meanwhile would be taken off in its place.
  if (IsMiniGameCard(top->suit)) return 0;
  if (top->specialCard == 1) return 0;
  if (mouseItem > 0) return 0;
  if (IsTesterName(Player.Name, TesterRole::Cheats)) return 1;
  if (std::abs(top->value - card->value) == 1) return 1;
  if (CheckKingAce(card, top)) return 1;
  if (card->specialCard == 1) return 1;
  return 0;
}

int TGameScreen::CheckKingAce(const CardPtr& card, const CardPtr& top) {
  const bool allowed = miniGameMode != 0 || Player.SaveData.gameMode < kHard;
  if (!allowed) return 0;
  return (card->value == kKing && top->value == kAce) || (card->value == kAce && top->value == kKing) ? 1 : 0;
}

int TGameScreen::SetGlow(TCard& card) {
  card.GlowMode = 3;
  card.GlowCounter.Speed = 0.75f;
  // The sprite's pulse runs at GlowSpeed, and a fresh sprite's range is empty: the pulse
  // swings between no glow and full glow.
  card.GlowSpeed = 0.75f;
  card.GlowMin = 0;
  card.GlowRange = 1;
  return 0;
}

int TGameScreen::ResetGlow(TCard& card) {
  card.GlowMode = 2;
  card.GlowSpeed = 0.01f;
  // Every card away from the pointer is reset on every tick, mostly with its pulse already at
  // the start: a counter and ratio of +0 are what setting it to 0 gives (the sine of 0 is +0).
  const TSineCounter& pulse = card.GlowCounter;
  if (std::bit_cast<uint32_t>(pulse.counter) != 0 || std::bit_cast<uint32_t>(pulse.ratio) != 0)
    card.GlowCounter.SetCounter(0);
  return 0;
}

int TGameScreen::IsMiniGameCard(const std::string& suit) {
  for (std::string_view code : kMiniGameSuits)
    if (suit == code) return 1;
  return 0;
}
