// The find-the-pudding game's loading, its timeline and the judging of the pick.
#include "minigames/mini_find_pudding.h"

#include <algorithm>

#include "core/debug_log.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/maths.h"
#include "platform/sound_bank.h"

namespace {
constexpr float kPhaseSpeed = 0.01f;  // the growth, the pause and the turn: 100 ticks for 1
// WAIT counts on the same timer but stops at 0.5, so the cards lie face up for 50 ticks when Delta
// is 1.
constexpr float kFaceUpPause = 0.5f;
constexpr int kPoints = 50;
constexpr float kPointsAbove = 50;
}  // namespace

void TMiniFindPudding::Load() {
  TMiniGameScreen::Load();
  HeaderLoad("text/HeaderMiniGameFindPudding", 512, 90);
  ImageBank.Precache();
  cardFlipSnd = SoundBank.Find("card");
  incorrectMatchSnd = SoundBank.Find("wrongmatch");
  slideSnd = SoundBank.Find("slide");
  matchSnd = SoundBank.Find("correctMatch");
  showKey = 69;  // E
  tutorialNumber = 23;
}

int TMiniFindPudding::MiniGameInit() {
  // CreateCards also sets timerSpeed back to 0.01 and no_of_moves to 0, so the speed gained in an
  // earlier show does not carry over.
  CreateCards();
  state = START;
  timer = 0;
  timerSpeedIncrease = 0.00065f;
  moveCount = 0;
  return 0;
}

int TMiniFindPudding::MiniGameLogic() {
  // NO_CARDS and FINISH have no case here: in those states only list->Manage() runs, and nothing
  // in this switch leaves them.
  switch (state) {
    case START:
      timer += kPhaseSpeed * Delta;
      for (const PuddingCardPtr& card : list->cards) card->SetScaleXY(SmoothLerp(0, 1, timer), SmoothLerp(0, 1, timer));
      if (timer >= 1) {
        timer = 0;
        state = WAIT;
      }
      break;
    case WAIT:
      timer += kPhaseSpeed * Delta;
      if (timer >= kFaceUpPause) {
        list->FlipCards(0);
        state = WAIT_2;
        timer = 0;
      }
      break;
    case WAIT_2:
      timer += kPhaseSpeed * Delta;
      if (timer >= 1) {
        state = MOVE_CARDS;
        Play(slideSnd);
        timer = 0;
      }
      break;
    case MOVE_CARDS:
      MoveCards();
      break;
    case ONE_CARD: {
      bool turning = false;
      // A card counts as turning while its showFace is set, so the pick is judged only once no
      // card has it set.
      for (const PuddingCardPtr& card : list->cards) turning = turning || card->showFace;
      if (!turning) state = CHECK;
      break;
    }
    case CHECK:
      CheckPick();
      break;
    case FINISH_FAIL:
      timer += kPhaseSpeed * Delta;
      if (timer >= 1) {
        DebugLog("FINISH_FAIL FIN");
        state = FINISH;
        EndMiniGame(0);
      }
      break;
    default:
      break;
  }
  list->Manage();
  return 0;
}

void TMiniFindPudding::MoveCards() {
  timer += timerSpeed * Delta;
  // The ease is taken at most to its end, so a move that overruns its last tick still ends
  // on its slot and the cards come to rest where the pick expects them.
  const float t = std::min(timer, 1.0f);
  for (const PuddingCardPtr& card : list->cards) {
    // With maxCount 5, moves 0 to 4 lead from xx[0] to xx[5] and move 5 leads back to xx[0], six
    // moves a cycle.
    const float to = moveCount > maxCount - 1 ? card->xx[0] : card->xx[moveCount + 1];
    card->x = SmoothLerpIn(card->xx[moveCount], to, t);
  }
  if (timer < 1) return;
  timer = 0;
  timerSpeed += timerSpeedIncrease;
  // This test comes before the counting, so one more move follows the two full cycles: 6 + 6 + 1 =
  // 13. The cards therefore rest on xx[1], which PlanMoves has made different for each card.
  if (no_of_moves > 1) {
    state = NO_CARDS;
    return;
  }
  Play(slideSnd);
  if (++moveCount > maxCount) {
    moveCount = 0;
    ++no_of_moves;
  }
}

void TMiniFindPudding::CheckPick() {
  PuddingCardPtr chosen, pudding;
  for (const PuddingCardPtr& card : list->cards) {
    if (!card->isFaceDown) chosen = card;
    if (card->pudding) pudding = card;
  }
  // With no card face up there is nothing to judge, and the game goes back to waiting for a pick.
  if (!chosen) {
    state = NO_CARDS;
    return;
  }
  if (chosen->pudding) {
    Play(completedSound);
    AddScoreParticle(chosen->x, chosen->y - kPointsAbove, kPoints);
    EndMiniGame(1);
    state = FINISH;
  } else {
    Play(incorrectMatchSnd);
    // FINISH_FAIL counts from zero because MoveCards left the timer at 0 and the states in between
    // do not advance it.
    pudding->showFace = 1;
    state = FINISH_FAIL;
  }
}

int TMiniFindPudding::MiniGameDraw() {
  list->Draw();
  return 0;
}
