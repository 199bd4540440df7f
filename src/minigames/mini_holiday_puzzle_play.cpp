// The holiday puzzle's tick: the whole picture, the scrambling spin, the player's turns and
// the end by solving or by the clock.
#include "core/session.h"
#include "minigames/mini_holiday_puzzle.h"
#include "platform/game.h"
#include "platform/maths.h"
#include "platform/random.h"

namespace {
constexpr float kPhaseSpeed = 0.01f;  // START and RANDOMROTATION: half a second each
// A draw of 0 spins a turn and a quarter, so half the pieces come to rest at 90.
constexpr float kScrambleAngles[] = {450, 90, 180, 270};
constexpr float kScoreX = 512, kScoreY = 284;
constexpr int kPoints = 50;
constexpr int kCasual = 1;
}  // namespace

void TMiniHolidayPuzzle::ScramblePieces() {
  for (const PuzzlePiecePtr& piece : puzzlePieces) {
    piece->newRotation = kScrambleAngles[RandomInt(0, 3)];
    piece->oldRotation = 0;
  }
}

void TMiniHolidayPuzzle::SettlePieces() {
  for (const PuzzlePiecePtr& piece : puzzlePieces) {
    piece->Rotation = TPuzzlePiece::Normalised(piece->newRotation);
    if (piece->Rotation == 0.0f) piece->ok = 1;
  }
}

void TMiniHolidayPuzzle::PlayTurns() {
  const bool hit = Game.Mouse.GetMh(0) != 0;
  const float mx = Game.Mouse.GetX(), my = Game.Mouse.GetY();
  // Casual spares the player from turning a piece away again once it stands upright.
  const bool anyPiece = Session.Player.SaveData.gameMode > kCasual;
  bool all = true;
  for (const PuzzlePiecePtr& piece : puzzlePieces) {
    if (hit && !piece->rotate && (anyPiece || !piece->ok) && piece->UnderPointer(mx, my)) {
      piece->StartTurn();
      Play(slideSnd);
    }
    piece->ManageTurn();
    if (piece->Rotation != 0.0f || piece->rotate) all = false;
  }
  // The base refuses an end while its intro runs; the solved board is then tried again next tick.
  if (all && EndMiniGame(1)) {
    Play(completedSound);
    AddScoreParticle(kScoreX, kScoreY, kPoints);
    state = FINISH;
  }
}

int TMiniHolidayPuzzle::MiniGameLogic() {
  if (TimeIsUp(state, FINISH)) return 0;
  if (state != FINISH) clock->Manage();
  switch (state) {
    case START:
      timer += kPhaseSpeed * Delta;
      if (timer > 1) {
        state = RANDOMROTATION;
        timer = 0;
      }
      ScramblePieces();
      break;
    case RANDOMROTATION:
      timer += kPhaseSpeed * Delta;
      for (const PuzzlePiecePtr& piece : puzzlePieces)
        piece->Rotation = SmoothLerp(piece->oldRotation, piece->newRotation, timer);
      if (timer > 1) {
        state = PLAY;
        SettlePieces();
      }
      break;
    case PLAY:
      PlayTurns();
      break;
    default:
      break;
  }
  return 0;
}
