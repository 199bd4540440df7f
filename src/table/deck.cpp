/*
 * Builds the draw pile and lays it out. Create makes the cards transparent and without a place;
 * SetPosition must follow to set their positions and home.
 */
#include "table/deck.h"

#include "core/debug_log.h"
#include "core/program_globals.h"
#include "platform/strings.h"

namespace {
constexpr int kFannedCards = 7;
constexpr int kValues = 13;
}  // namespace

std::shared_ptr<TDeck> TDeck::Create(const ImagePtr& face, const ImagePtr& back) {
  auto deck = std::make_shared<TDeck>();
  deck->image = face;
  deck->backImg = back;
  deck->name = "Deck";
  int order = 0;
  for (const std::string& suit : SuitNames) {
    for (int value = 1; value <= kValues; ++value) {
      // order runs on across the suits, so the second suit's Ace gets 13.
      CardPtr card = TCard::CreateCard(suit, value, order++, face, back);
      card->Alpha = 0;
      deck->PutCard(card);
    }
  }
  return deck;
}

void TDeck::SetPosition(float px, float py) {
  DebugLog("setting deck pos " + FloatToText(px) + "," + FloatToText(py));
  x = px;
  y = py;
  int i = 0;
  for (const CardPtr& card : cards) {
    // Card 0 lies at px - 45, card 6 at px - 9, and card 7 onwards at px.
    const float cardX = i < kFannedCards ? px + 6 * i - 45 : px;
    card->SetPos(cardX, py);
    card->oldHolder = weak_from_this();
    card->firstPosX = cardX;
    card->firstPosY = py;
    card->oldr = 0;
    ++i;
  }
}

void TDeck::Manage() {
  THolder::Manage();
  ManageCards(0);
}
