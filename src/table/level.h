#pragma once
// One round's table: the five piles, a shuffled deck, and the layout file's card slots dealt
// from it, each card flying from the deck to its slot. Afterwards it drives the piles, dims
// the background at the start of the round and re-decides the overlaps once the deal has
// landed. The game screen owns one and loads a layout into it for every round.
#include <memory>
#include <string>

#include "platform/game_image.h"
#include "table/deck.h"
#include "table/discard_pile.h"
#include "table/game_card_pile.h"
#include "table/moving_card_pile.h"

class TxmlNode;
struct TLevelSlot;

class TLevel {
 public:
  // 1 while a card of the deck, the discard pile or the table is moving.
  static int CardsMoving(const TLevel& level);
  // Fresh piles and a fresh shuffled deck.
  void SetUpLevel();
  // Sets up and deals "data/levels/" + name + ".xml", or the "5peaks" layout when that file
  // cannot be read. A fallback that cannot be read either, a layout needing more deck cards
  // than the deck holds, and a wrong root while the game screen is current are run-time
  // errors; elsewhere a wrong root is only logged and leaves the table empty.
  void LoadLevel(const std::string& name);
  // Empties every pile; the piles stay.
  void ClearLevel();
  void Manage();
  int isGamePileMoving() const;
  // Clears the screen and draws the dimmed background.
  void Draw();

  std::string filename;
  std::string levelName;
  float checkOverlapTimer = 0;
  int enableCheckOverlapTimer = 0;  // armed by the game screen once the deal is under way
  std::shared_ptr<TDeck> deck;
  std::shared_ptr<TDiscardPile> discardPile;
  std::shared_ptr<TGameCardPile> gameCardPile;
  std::shared_ptr<TGameCardPile> copyGameCardPile;  // a twin of every dealt card, at its slot
  std::shared_ptr<TMovingCardPile> movingPile;
  ImagePtr backgroundImg;
  std::string backgroundFileName;
  float dimTimer = 0;
  float dimTimerSpeed = 0.01f;
  float startColor = 255;
  float endColor = 160;
  float dimColor = 0;

 private:
  void PlacePiles();
  void Deal(const TxmlNode& root, const std::string& path);
  void DealSlot(const TLevelSlot& slot);
};
