/*
 * Carries the pairs game's cards through creation, flipping, drawing and removal. Each tick Manage
 * turns a click on a face-down card into showFace and moves the game's state on by one card, then
 * ShowFrontOfCard runs the flip by moving ScaleX between -1 and 1, which Draw reads to pick face
 * or back. A card marked remove leaves that path, spins while it shrinks and drops out of the
 * list. Flip and removal share the card's timer, which counts from 0 to 1.
 */
#include "minigames/match_card.h"

#include "minigames/mini_match_them_up.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/maths.h"
#include "platform/random.h"

namespace {
constexpr float kFlipSpeed = 0.015f;
constexpr float kRemoveSpeed = 0.01f;
}  // namespace

MatchCardPtr TMatchCard::CreateMatchCard(const std::string& image, float x, float y, int id, int shuffleorder) {
  auto card = std::make_shared<TMatchCard>();
  card->Init(ImageBank.Find(image), x, y, 0);
  card->id = id;
  card->shuffleorder = shuffleorder;
  // The card has no size until its scale is set, and backImage must be set too before Draw meets
  // an x scale of zero or less.
  card->SetScaleXY(0, 0);
  return card;
}

int TMatchCard::Compare(const TMatchCard& other) const {
  if (&other == this) return 0;
  if (shuffleorder == other.shuffleorder) return 1;
  return shuffleorder < other.shuffleorder ? -1 : 1;
}

void TMatchCard::Draw() {
  if (ScaleX > 0) {
    DoDraw();
  } else {
    // The back is swapped in with a positive width, -0.4 becoming 0.4, so it is not mirrored; both
    // fields are then put back for the flip to go on from.
    const ImagePtr face = image;
    const float faceScale = ScaleX;
    image = backImage;
    ScaleX = -faceScale;
    DoDraw();
    image = face;
    ScaleX = faceScale;
  }
  SetScale(1, 1);
}

void TMatchCard::ShowFrontOfCard() {
  // A click can only turn a card face up, while FlipCards sets flipCard itself and turns a card
  // either way.
  if (showFace) flipCard = isFaceDown ? 1 : 0;
  if (!flipCard) {
    timer = 0;
    return;
  }
  flipSpeed = kFlipSpeed;
  timer += flipSpeed * Delta;
  ScaleX = isFaceDown ? SmoothLerp(-1, 1, timer) : SmoothLerp(1, -1, timer);
  if (timer < 1) return;
  // The timer can overstep 1, so the end scale is set exactly; isFaceDown changes only after that,
  // which keeps the direction steady through the flip.
  ScaleX = isFaceDown ? 1.0f : -1.0f;
  ScaleY = 1;
  isFaceDown = !isFaceDown;
  timer = 0;
  showFace = 0;
  flipCard = 0;
}

MatchCardPtr TMatchEmHolder::GetCard(int i) const { return cards.ValueAtIndex(i - 1); }

MatchCardPtr TMatchEmHolder::PullCard(int i) {
  MatchCardPtr card = GetCard(i);
  if (card) cards.Remove(card);
  return card;
}

void TMatchEmHolder::PutCard(const MatchCardPtr& card) { cards.AddLast(card); }

void TMatchEmHolder::Draw() {
  for (const MatchCardPtr& card : cards) {
    card->Alpha = MiniMatchThemUp.GetMiniGameAlpha(1);
    card->Draw();
  }
}

void TMatchEmHolder::Shuffle() {
  const int n = cards.Count();
  for (const MatchCardPtr& card : cards) card->shuffleorder = RandomInt(1, 2 * n);
  cards.Sort(true, [](const TMatchCard& a, const TMatchCard& b) { return a.Compare(b); });
}

void TMatchEmHolder::SetFaceDown(int v) {
  for (const MatchCardPtr& card : cards) {
    card->isFaceDown = v;
    card->ScaleX = -1;
  }
}

void TMatchEmHolder::FlipCards(int onlyFaceUp) {
  bool started = false;
  for (const MatchCardPtr& card : cards) {
    if (card->remove || (onlyFaceUp && card->isFaceDown)) continue;
    card->flipCard = 1;
    started = true;
  }
  if (started) PlayFlipSound();
}

void TMatchEmHolder::PlayFlipSound() {
  TMiniMatchThemUp& game = MiniMatchThemUp;
  game.cardFlipSnd->pitch = RandomFloat(0.75, 1.25);
  TMiniGameScreen::Play(game.cardFlipSnd);
}

void TMatchEmHolder::Manage() {
  TMiniMatchThemUp& game = MiniMatchThemUp;
  const int hit = Game.Mouse.GetMh(0);
  const float mx = Game.Mouse.GetX(), my = Game.Mouse.GetY();
  for (const MatchCardPtr& card : cards) {
    // isFaceDown stays set until the flip ends, so showFace is what stops a second click on a
    // turning card from counting as the second card.
    if (hit && card->isFaceDown && !card->showFace &&
        RectsOverlap(mx, my, 2, 2, card->x - card->w2, card->y - card->h2, card->w, card->h)) {
      if (game.state == TMiniMatchThemUp::NO_CARDS || game.state == TMiniMatchThemUp::ONE_CARD) {
        card->showFace = 1;
        game.state =
            game.state == TMiniMatchThemUp::NO_CARDS ? TMiniMatchThemUp::ONE_CARD : TMiniMatchThemUp::TWO_CARDS;
        PlayFlipSound();
      }
    }
    if (card->remove) {
      card->timer += kRemoveSpeed * Delta;
      card->SetScaleXY(SmoothLerp(1, 0, card->timer), SmoothLerp(1, 0, card->timer));
      card->Rotation = SmoothLerp(0, 360, card->timer);
      if (card->timer >= 1) cards.Remove(card);
    } else {
      card->ShowFrontOfCard();
    }
  }
}
