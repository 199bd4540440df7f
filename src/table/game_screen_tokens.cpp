// The wild-card tokens on the table: laid out in their tray places from the save data, risen
// from below the screen, hovered, clicked and flown to the discard pile, where each becomes a
// card of its value, and dropped off the screen when the round ends.
#include <algorithm>
#include <array>

#include "core/debug_log.h"
#include "core/particle_image.h"
#include "core/program_globals.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/maths.h"
#include "platform/particle_list.h"
#include "platform/random.h"
#include "table/card_sparkles.h"
#include "table/game_screen.h"
#include "table/level.h"
#include "table/table_sound.h"
#include "table/wild_card.h"

namespace {
constexpr float kTrayY = 758;
constexpr float kTrayGap = 50;
constexpr float kHoverRise = 30;
// Per unit of Delta, so a flight takes 125 units.
constexpr float kFlightStep = 0.008f;
constexpr float kFadeStep = 0.01f;
constexpr float kOutroFall = 2;
constexpr int kSparkles = 51;

// A token's x and y are its centre, hence the half sizes taken off to get the corner. The mouse is
// a rectangle of one pixel, and a pointer below the screen hits nothing.
bool Hovered(const TWildCard& token) {
  const float mx = Game.Mouse.GetX(), my = Game.Mouse.GetY();
  return my <= ScreenHeight &&
         RectsOverlap(mx, my, 1, 1, token.x - static_cast<float>(token.w2), token.y - static_cast<float>(token.h2),
                      static_cast<float>(token.w), static_cast<float>(token.h));
}

}  // namespace

// Rebuilds the tray from the save data. The hover list and lastWild are dropped first, since they
// may refer to tokens that are about to be killed.
int TGameScreen::CreateWildCards() {
  DebugLog("CreateWildCards");
  WildOverlapList.Clear();
  lastWild = nullptr;
  // A token on its way to the discard pile, or fading there, still holds its place in the
  // save data until it is gone: it stays as it is and gets no twin in the tray.
  std::array<bool, TSaveData::maxNoOfWildCards> busy{};
  for (const WildCardPtr& token : TWildCard::list) {
    if (token->status != TWildCard::IN_TRAY) {
      busy[static_cast<size_t>(token->playerSaveValue)] = true;
      continue;
    }
    token->Kill();
  }
  const ImagePtr img = ImageBank.Find("wild1", 0);
  // The row starts one image width plus 50 to the right of the discard pile's x.
  const int xx = static_cast<int>(level->discardPile->x + static_cast<float>(img->w) + kTrayGap);
  // Less than a token's width, so neighbours overlap: a w2 of 60 puts them 35 apart. The offset
  // uses the save index, so an empty place leaves a gap and the others do not shift.
  const int step = img->w2 / 2 + 5;
  const TSaveData& save = Player.SaveData;
  for (int i = 0; i < TSaveData::maxNoOfWildCards; ++i) {
    if (save.wildCards[static_cast<size_t>(i)] <= 0 || busy[static_cast<size_t>(i)]) continue;
    DebugLog("xx = " + std::to_string(xx) + ", yy = " + std::to_string(static_cast<int>(kTrayY)));
    const WildCardPtr token = TWildCard::CreateSpecial(img, static_cast<float>(xx + step * i), kTrayY,
                                                       save.wildCards[static_cast<size_t>(i)], i);
    // The resting place, which the hover code lowers the token back to.
    token->ox = token->x;
    token->oy = token->y;
  }
  return 0;
}

// Kills every token first, so unlike a plain CreateWildCards no flying or fading one is kept. Each
// token starts 20 lower than the one before: for a height of 150 they begin 150, 170 and 190 below
// the screen's edge.
void TGameScreen::RaiseWildCardTokens() {
  TWildCard::KillAll();
  CreateWildCards();
  int k = 0;
  for (const WildCardPtr& token : TWildCard::list) {
    token->y = static_cast<float>(ScreenHeight + token->h + 20 * k++);
    token->moveToStart = 1;
  }
}

// Only a token lying in the tray is sent below the screen; one in flight from the same place goes
// on undisturbed.
void TGameScreen::RaiseWildCardToken(int slot) {
  for (const WildCardPtr& token : TWildCard::list) {
    if (token->playerSaveValue != slot || token->status != TWildCard::IN_TRAY) continue;
    token->y = static_cast<float>(ScreenHeight + token->h);
    token->moveToStart = 1;
  }
}

void TGameScreen::DropWildCardTokens() {
  for (const WildCardPtr& token : TWildCard::list) token->y += kOutroFall * Delta;
}

void TGameScreen::UpdateWildCardTokens() { TWildCard::UpdateAll(); }

void TGameScreen::DrawWildCardTokens() { TWildCard::DrawAll(menuFadeAmount); }

// Works in two passes: the first updates all tokens and gathers those under the mouse, the second
// acts on them once the hovered one is known. That way no more than one token is raised at a time.
int TGameScreen::ManageWildCards() {
  if (miniGameMode != 0 || TWildCard::list.Count() == 0 || level->gameCardPile->cards.Count() == 0) return 0;
  WildOverlapList.Clear();
  for (const WildCardPtr& token : TWildCard::list) {
    token->Update();
    if (token->status == TWildCard::IN_TRAY && Player.canClick && Hovered(*token)) WildOverlapList.Add(token);
  }
  lastWild = nullptr;
  // The last token in list order wins where several overlap. One still rising to its place cannot
  // be picked.
  if (const WildCardPtr top = WildOverlapList.Last(); top && top->moveToStart == 0) {
    lastWild = top;
    if (top->moving != 0) {
      top->moving = 0;
      top->tweenTimer = 0;
    }
  }
  for (const WildCardPtr& token : TWildCard::list) ManageWildCard(token);
  return 0;
}

// A token goes through IN_TRAY, FLYING, ARRIVED, CARD_MADE and FADING. The switch runs after the
// click test, so the flight takes its first step in the tick of the click; later changes take
// effect on the next tick.
void TGameScreen::ManageWildCard(const WildCardPtr& token) {
  TWildCard& t = *token;
  TDiscardPile& discard = *level->discardPile;
  // The rise shrinks as the token tilts: from an oy of 758 it reaches 728 when upright and 743 at
  // 60 degrees.
  const float raised = t.oy - kHoverRise * static_cast<float>(CosDeg(t.Rotation));
  if (token == lastWild) {
    if (t.GlowMode != 3) t.SetGlow(3, 0, 1, 0, 1);
    if (t.moving == 0 && t.y > raised) t.y = std::max(raised, t.y - Delta);
    if (Game.Mouse.GetMh(0)) {
      Game.Channels.PlayGameSound(whipSound[static_cast<size_t>(RandomInt(0, 3))], nullptr, 0.5f);
      Play(cardSound);
      // Locks out further clicks until the token has landed.
      Player.canClick = 0;
      t.status = TWildCard::FLYING;
      t.tweenTimer = 0;
      t.oldr = t.Rotation;
      // From here ox and oy hold the start of the flight and no longer the tray place.
      t.ox = t.x;
      t.oy = t.y;
      Player.SaveData.noOfWildCardsUsed += 1;
    }
  } else if (t.status == TWildCard::IN_TRAY) {
    t.GlowMode = 2;
    t.GlowSpeed = 0.03f;
    // A token that is still rising, or falling away in the outro, must not be pulled towards its
    // tray place.
    if (t.moveToStart == 0 && !OutroAnimRunning()) {
      if (t.moving != TWildCard::DOWN && t.moving != -1) {
        t.moving = TWildCard::DOWN;
        t.tweenTimer = 0;
      }
      if (t.moving == TWildCard::DOWN && t.y < t.oy) t.y = std::min(t.oy, t.y + Delta);
    }
  }
  switch (t.status) {
    // The timer is capped at 1, so the landing test is met exactly once and the token ends at the
    // pile's position.
    case TWildCard::FLYING:
      t.tweenTimer = std::min(1.0f, t.tweenTimer + kFlightStep * Delta);
      t.x = SmoothLerp(t.ox, discard.x, t.tweenTimer);
      t.y = SmoothLerp(t.oy, discard.y, t.tweenTimer);
      t.Rotation = SmoothLerp(t.oldr, -360, t.tweenTimer);
      if (t.tweenTimer >= 1) {
        t.status = TWildCard::ARRIVED;
        Player.canClick = 1;
      }
      break;
    // Leaving this state at once ensures that a token makes a single card.
    case TWildCard::ARRIVED:
      PlayWildCardToken(t);
      t.status = TWildCard::CARD_MADE;
      break;
    case TWildCard::CARD_MADE:
      t.status = TWildCard::FADING;
      break;
    case TWildCard::FADING:
      t.Alpha -= kFadeStep * Delta;
      if (t.Alpha <= 0) {
        // The place in the save data is freed only now, when the fade is over. CreateWildCards
        // relies on this and marks such a place as busy.
        Player.SaveData.wildCards[static_cast<size_t>(t.playerSaveValue)] = 0;
        t.Kill();
      }
      break;
    default:
      break;
  }
}

// The card takes over the token's value and rotation and appears right on the pile, so it seems to
// replace the token fading above it.
void TGameScreen::PlayWildCardToken(const TWildCard& token) {
  TDiscardPile& discard = *level->discardPile;
  const CardPtr card = TCard::CreateCard("clubs", token.value, token.value - 1, ImageBank.Find("cards1", 0),
                                         ImageBank.Find("backcard", 0));
  // ManageUndo refuses cards with this mark, so a wild card once played stays played.
  card->fromWildCard = 1;
  card->SetPos(discard.x, discard.y);
  // Start and end are the same point, so the card has no way to travel.
  card->ox = card->ex = discard.x;
  card->oy = card->ey = discard.y;
  card->Rotation = card->oldr = card->newr = token.Rotation;
  // The outline must be turned with the card, or it would not match what is drawn.
  if (card->poly) card->poly->SetAngle(card->Rotation);
  card->oldHolder = level->discardPile;
  discard.PutCard(card);
  SparkleOverCard(*card, kSparkles);
  Play(cardSound);
  Play(magic1Snd);
}
