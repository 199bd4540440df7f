// The chocolate-box game's loading, its strips' scattering and fall, the clock and the drawing.
#include "minigames/mini_chocolate_game.h"

#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/maths.h"
#include "platform/random.h"
#include "platform/sound_bank.h"

namespace {
constexpr int kStripSize = 126;
// The centre of each strip's place in the box, strip 1 first.
constexpr int kPlaces[TMiniChocolateGame::kStrips][2] = {{397, 266}, {591, 386}, {267, 262}, {523, 264}, {749, 266},
                                                         {277, 392}, {431, 386}, {647, 254}, {739, 392}};
constexpr int kRestMinX = 125, kRestMaxX = 925, kRestMinY = 513, kRestMaxY = 613;
constexpr float kGravity = 0.06f;
constexpr float kTimerSpeed = 0.006f;
constexpr float kBoxX = 1024 / 2, kBoxY = 768 / 2 - 60;
}  // namespace

void TMiniChocolateGame::Load() {
  TMiniGameScreen::Load();
  HeaderLoad("text/HeaderMiniGameGiftBox", 512, 90);
  ImageBank.Load("minigames\\chocolate\\box", "", -1, 1);
  ImageBank.LoadAnim("minigames\\chocolate\\chocStrip", kStripSize, kStripSize, 0, kStrips, -1, 1);
  frameGI = ImageBank.Find("box");
  thudsnd = SoundBank.Find("thud");
  showKey = 89;  // Y
  tutorialNumber = 26;
}

int TMiniChocolateGame::MiniGameInit() {
  // All the strips need their resting places before SpreadStrips compares them in pairs, and START
  // makes MiniGameLogic begin with the fall.
  CreateStrips();
  SpreadStrips();
  time = TimeLimit(35);
  CreateStandardClock(static_cast<float>(clockPosX + 60));
  selectedChoc = nullptr;
  state = START;
  timer = 0;
  return 0;
}

void TMiniChocolateGame::CreateStrips() {
  chocPieces = TList<TChocolate>();
  const ImagePtr picture = ImageBank.Find("chocStrip");
  for (int n = 1; n <= kStrips; ++n) {
    const float x = static_cast<float>(RandomInt(kRestMinX, kRestMaxX));
    const float restY = static_cast<float>(RandomInt(kRestMinY, kRestMaxY));
    const float startY = static_cast<float>(RandomInt(-50, -kStripSize));
    ChocolatePtr strip = TChocolate::CreateChocolate(picture, n - 1, x, startY);
    strip->ex = x;
    strip->ey = restY;
    strip->SetLockPos(kPlaces[n - 1][0], kPlaces[n - 1][1]);
    chocPieces.AddLast(strip);
  }
}

// Only the upper-left quarters of the resting places are kept apart, so resting strips may
// still overlap in part.
void TMiniChocolateGame::SpreadStrips() {
  // For strips of one size this asks whether the centres are less than w2 apart across and h2
  // apart down: with both at 63 and equal ey, ex 300 and 350 clash, 300 and 370 do not.
  auto quartersOverlap = [](const TChocolate& a, const TChocolate& b) {
    return RectsOverlap(a.ex - a.w2, a.ey - a.h2, a.w2, a.h2, b.ex - b.w2, b.ey - b.h2, b.w2, b.h2) != 0;
  };
  // Every move starts the search again from the first pair, because a new place may clash with a
  // strip already passed; the loop ends on a full pass without a clash.
  for (bool moved = true; moved;) {
    moved = false;
    for (int i = 0; i < chocPieces.Count() && !moved; ++i)
      for (int j = i + 1; j < chocPieces.Count() && !moved; ++j) {
        const ChocolatePtr a = chocPieces.ValueAtIndex(i), b = chocPieces.ValueAtIndex(j);
        if (!quartersOverlap(*a, *b)) continue;
        for (const ChocolatePtr& s : {a, b}) {
          // x follows ex so that the moved strip still falls straight onto its place.
          s->x = s->ex = static_cast<float>(RandRange(kRestMinX, kRestMaxX));
          s->ey = static_cast<float>(RandRange(kRestMinY, kRestMaxY));
        }
        moved = true;
      }
  }
}

int TMiniChocolateGame::MiniGameLogic() {
  if (TimeIsUp(state, FINISH)) return 0;
  // The clock runs during the fall as well, so the wait for the strips costs playing time.
  if (state != FINISH) clock->Manage();
  if (state == START) {
    Fall();
  } else if (state == PLAY) {
    ManagePlay();
  }
  return 0;
}

// The fall's step is not scaled by Delta, only its speed-up.
void TMiniChocolateGame::Fall() {
  timer += kTimerSpeed * Delta;
  bool resting = true;
  for (const ChocolatePtr& strip : chocPieces) {
    strip->ygravity = kGravity;
    if (strip->y < strip->ey) {
      // The speed grows before the move: from dy 0 with Delta 1 the steps are 0.06, 0.12 and 0.18,
      // so three ticks cover 0.36.
      strip->dy += kGravity * Delta;
      strip->y += strip->dy;
    }
    // Tested after the move, so a strip that overshoots is set on its place in the same tick.
    if (strip->y >= strip->ey)
      strip->y = strip->ey;
    else
      resting = false;
  }
  // One strip still in the air keeps the game in START; the thud sounds once, as the last one
  // lands.
  if (!resting) return;
  state = PLAY;
  TMiniGameScreen::Play(thudsnd);
  timer = 0;
}

int TMiniChocolateGame::MiniGameDraw() {
  const float alpha = GetMiniGameAlpha(1.0f);
  SetAlpha(alpha);
  DrawImage(*frameGI, kBoxX, kBoxY, 0);
  // Locked strips go first and the selected one last, so a loose strip is seen over the filled
  // places and the selected one over all the others.
  for (const ChocolatePtr& strip : chocPieces) {
    if (!strip->locked) continue;
    strip->Alpha = alpha;
    strip->Color = TColor(255, 150, 150);
    strip->Draw();
  }
  SetColor(255, 255, 255);
  for (const ChocolatePtr& strip : chocPieces) {
    if (strip->locked || strip == selectedChoc) continue;
    strip->Alpha = alpha;
    strip->Color = TColor(255, 255, 255);
    strip->Draw();
  }
  if (selectedChoc) {
    selectedChoc->Alpha = alpha;
    selectedChoc->Color = TColor(255, 255, 255);
    selectedChoc->Draw();
  }
  return 0;
}
