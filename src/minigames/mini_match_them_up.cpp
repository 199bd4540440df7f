/*
 * Plays the pairs game as a state machine stepped once per logic tick. The cards grow in, stay
 * face up for a while, turn down, and are then compared two at a time until the table is empty or
 * the time is up. The switch sets the phase and the card holder then does its own tick, so both
 * work on the same list and state. One timer serves several phases, so its value has to suit the
 * phase being entered.
 */
#include "minigames/mini_match_them_up.h"

#include <vector>

#include "core/debug_log.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/maths.h"
#include "platform/sound_bank.h"

namespace {
constexpr int kCards = 12, kPictures = 6, kColumns = 4, kRows = 3;
constexpr int kCardW = 90, kCardH = 140, kGap = 10;
constexpr int kPoints = 10;
constexpr float kPhaseSpeed = 0.01f;  // START and WAIT: half a second each
constexpr float kResetTime = 10, kResetSpeed = 0.2f;
}  // namespace

void TMiniMatchThemUp::Load() {
  TMiniGameScreen::Load();
  HeaderLoad("text/HeaderMiniGameMatch2Cards", 512, 90);
  ImageBank.Precache();
  cardFlipSnd = SoundBank.Find("card");
  matchSnd = SoundBank.Find("correctMatch");
  incorrectMatchSnd = SoundBank.Find("wrongmatch");
  showKey = 87;  // W
  tutorialNumber = 21;
}

int TMiniMatchThemUp::MiniGameInit() {
  CreateCards();
  time = TimeLimit(20);
  CreateStandardClock(static_cast<float>(clockPosX));
  state = START;
  timer = 0;
  return 0;
}

// Cards are made in one holder, shuffled there and dealt into a second one. Dealing goes down each
// column in turn, so list positions 0 to 2 are the leftmost column.
void TMiniMatchThemUp::CreateCards() {
  initHolder = std::make_shared<TMatchEmHolder>();
  for (int i = 0; i < kCards; ++i) {
    // Cards 0 and 6 both get id 1, cards 5 and 11 both get id 6, so each picture comes twice.
    // kCards must stay twice kPictures for that, and equal to kColumns * kRows for the deal.
    const int id = i % kPictures + 1;
    MatchCardPtr card = TMatchCard::CreateMatchCard("match" + std::to_string(id), 0, 0, id, i);
    card->backImage = ImageBank.Find("matchBack");
    initHolder->PutCard(card);
  }
  initHolder->Shuffle();
  list = std::make_shared<TMatchEmHolder>();
  // The grid starts at x = 512 - 100 * 4 / 2 = 312 and y = 384 - 150 * 3 / 2 + 30 = 189. Card
  // positions are centres, so the first card lies at (357, 259).
  const int ox = 1024 / 2 - (kCardW + kGap) * kColumns / 2;
  const int oy = 768 / 2 - (kCardH + kGap) * kRows / 2 + 30;
  DebugLog("ox = " + std::to_string(ox));
  DebugLog("oy = " + std::to_string(oy));
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      MatchCardPtr card = initHolder->PullCard(initHolder->cards.Count());
      card->x = static_cast<float>(ox + (kCardW + kGap) * c + kCardW / 2);
      card->y = static_cast<float>(oy + (kCardH + kGap) * r + kCardH / 2);
      list->PutCard(card);
    }
  }
}

int TMiniMatchThemUp::MiniGameLogic() {
  if (TimeIsUp(state, FINISH)) return 0;
  if (state != FINISH) clock->Manage();
  switch (state) {
    case START:
      timer += kPhaseSpeed * Delta;
      for (const MatchCardPtr& card : list->cards) card->SetScaleXY(SmoothLerp(0, 1, timer), SmoothLerp(0, 1, timer));
      if (timer >= 1) {
        // WAIT counts up on the same timer, so it has to start again from 0.
        timer = 0;
        state = WAIT;
      }
      break;
    case WAIT:
      timer += kPhaseSpeed * Delta;
      if (timer >= 1) {
        list->FlipCards(0);
        state = NO_CARDS;
      }
      break;
    case NO_CARDS:
      if (list->cards.Count() == 0) {
        Play(completedSound);
        EndMiniGame(1);
        state = FINISH;
      }
      break;
    // The comparison waits until no card has showFace set, so that a card still turning is not
    // judged.
    case TWO_CARDS: {
      bool turning = false;
      for (const MatchCardPtr& card : list->cards) turning = turning || card->showFace;
      if (!turning) state = CHECK;
      break;
    }
    case CHECK:
      CheckPair();
      break;
    case RESET:
      if (timer >= 0) {
        timer -= kResetSpeed * Delta;
      } else {
        list->FlipCards(1);
        state = NO_CARDS;
      }
      break;
    default:
      break;
  }
  list->Manage();
  return 0;
}

// Exactly two face-up cards with equal ids make a pair; other outcomes count as a miss. Both
// results go through RESET, so the last pair also waits there before NO_CARDS can see an empty
// table.
void TMiniMatchThemUp::CheckPair() {
  std::vector<MatchCardPtr> faceUp;
  for (const MatchCardPtr& card : list->cards)
    if (!card->isFaceDown && !card->remove) faceUp.push_back(card);
  if (faceUp.size() == 2 && faceUp[0]->id == faceUp[1]->id) {
    for (const MatchCardPtr& card : faceUp) {
      AddScoreParticle(card->x, card->y, kPoints);
      // A marked card is left out of later comparisons even while it is still in the list. The
      // timer cleared next is the card's own, not the game's.
      card->remove = 1;
      card->timer = 0;
    }
    Play(matchSnd);
  } else {
    Play(incorrectMatchSnd);
  }
  state = RESET;
  // RESET counts this down by 0.2 * Delta, about 50 ticks at a Delta of 1.
  timer = kResetTime;
}

int TMiniMatchThemUp::MiniGameDraw() {
  list->Draw();
  return 0;
}
