#include "table/level.h"

#include "core/debug_log.h"
#include "core/program_globals.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/maths.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace {
constexpr float kDeckCentreX = 522, kDeckRowY = 675;
constexpr float kCheckOverlapDelay = 4;

int AnyMoving(const std::shared_ptr<THolder>& pile) { return pile ? pile->AnyMoving() : 0; }

void Empty(const std::shared_ptr<THolder>& pile) {
  if (pile) pile->cards.Clear();
}
}  // namespace

int TLevel::CardsMoving(const TLevel& level) {
  // Asked on every tick: cards in flight are mostly the table's or the discard pile's, so the
  // deck, the longest pile, is searched last.
  return AnyMoving(level.gameCardPile) || AnyMoving(level.discardPile) || AnyMoving(level.deck) ? 1 : 0;
}

int TLevel::isGamePileMoving() const { return AnyMoving(gameCardPile); }

void TLevel::SetUpLevel() {
  DebugLog("Setting up level...");
  ClearLevel();
  deck = TDeck::Create(ImageBank.Find("cards1", 0), ImageBank.Find("backcard", 0));
  copyGameCardPile = TGameCardPile::CreateSpecial();
  copyGameCardPile->checkOverlap = 1;
  gameCardPile = TGameCardPile::Create();
  gameCardPile->checkOverlap = 1;
  discardPile = TDiscardPile::Create();
  movingPile = TMovingCardPile::Create();
  deck->Shuffle();
  // Every deck card has depth 0, so this only applies the sort's tie rule: it reverses the deck.
  deck->zSort();
  PlacePiles();
  dimTimer = 0;
  dimColor = startColor;
}

void TLevel::PlacePiles() {
  const int gap = static_cast<int>(static_cast<float>(deck->image->w2) + 10);
  deck->SetPosition(kDeckCentreX - gap, kDeckRowY);
  deck->SetFaceDown(1);
  discardPile->SetPosition(kDeckCentreX + gap, kDeckRowY);
}

void TLevel::LoadLevel(const std::string& name) {
  DebugLog("Trying to load level " + name);
  std::string path = Game.DataPrefix + "data/levels/" + name + ".xml";
  filename = name + ".xml";
  SetUpLevel();
  TxmlDoc doc;
  if (!doc.parseFile(path)) {
    DebugLog("!!!!!!!!!!!!Can not load level " + path);
    path = Game.DataPrefix + "data/levels/5peaks.xml";
    if (!doc.parseFile(path)) throw RunTimeError("Can not load level file: " + path);
  }
  const TxmlNode root = doc.getRootElement();
  // Whichever screen is current: dealing nothing would make an empty table that wins at once.
  if (LowerCase(root.getName()) != "level") throw RunTimeError("Not a level file: " + path);
  Deal(root, path);
  DebugLog("Done loading level");
}

void TLevel::ClearLevel() {
  Empty(deck);
  Empty(copyGameCardPile);
  Empty(gameCardPile);
  Empty(discardPile);
  Empty(movingPile);
}

void TLevel::Manage() {
  if (dimTimer < 1) {
    dimTimer += dimTimerSpeed * Delta;
    dimColor = SmoothLerp(startColor, endColor, dimTimer);
  }
  if (dimTimer >= 1) dimColor = endColor;
  // The copy of the layout rests; it is never driven.
  const std::shared_ptr<THolder> piles[] = {deck, gameCardPile, discardPile, movingPile};
  for (const std::shared_ptr<THolder>& pile : piles)
    if (pile) pile->Manage();
  if (enableCheckOverlapTimer == 0 || !gameCardPile) return;
  checkOverlapTimer += Delta;
  if (checkOverlapTimer > kCheckOverlapDelay && !isGamePileMoving()) {
    checkOverlapTimer = 0;
    gameCardPile->checkOverlap = 1;
    enableCheckOverlapTimer = 0;
  }
}

void TLevel::Draw() {
  Cls();
  SetBlend(BLEND_SOLID);
  const int shade = static_cast<int>(dimColor);
  SetColor(shade, shade, shade);
  if (backgroundImg) DrawImage(*backgroundImg, ScreenWidth / 2, ScreenHeight / 2, 0);
  SetColor(255, 255, 255);
  SetBlend(BLEND_ALPHA);
}
