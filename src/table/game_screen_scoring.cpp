// Points for a play, runs and combos, the round's multiplier, and the star bar with its three
// stars: the meter's motion, the stars lighting and going out with it, and its drawing.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/fonts.h"
#include "core/game_text.h"
#include "core/layout.h"
#include "core/program_globals.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/label.h"
#include "platform/random.h"
#include "table/game_screen.h"
#include "table/level.h"
#include "table/table_sound.h"

namespace {
// Turns plays into points and the bar's fill into stars. ScorePlay adds the card's points, and
// CountRun follows the run and calls CalcBonus from comboAmount on. The bar has a target,
// barMovement, and a shown value, barMeter: UpdateStarBar steps the second towards the first,
// MiniStarsUpdate lights or clears stars by it, and DrawBar paints the result. DrawBar also sets
// barFilled, which UpdateStarBar reads, so the glow starts only after a full bar has been drawn.
constexpr int kNormal = 2;
constexpr int kPraises = 4;
constexpr float kComboStep = 0.1f;
constexpr int kComboPoints = 2;

// The same-suit multiplier: Hard pays as Casual does, never less than Normal.
float SuitMultiplier(int gameMode) { return gameMode == kNormal ? 1.5f : 2.0f; }

// A lit star grows and turns; an unlit one settles back to rest.
void AnimateStar(int lit, float& scale, float& rotation) {
  if (lit) {
    // The test comes before the step, so the scale may end slightly above 1.2.
    if (scale < 1.2f) scale += 0.01f * Delta;
    rotation += 0.3f * Delta;
    if (rotation > 360.0f) rotation = 0;
    return;
  }
  // Both values run back at twice the speed they grew, and the clamps stop them exactly at rest.
  scale = std::max(1.0f, scale - 0.02f * Delta);
  rotation = std::max(0.0f, rotation - 0.6f * Delta);
}
}  // namespace

// A play onto no card, or with a special card, earns the plain points.
void TGameScreen::ScorePlay(const CardPtr& card, const CardPtr& top) {
  float multiplier = 1.0f;
  if (top && card->GetSuit() == top->GetSuit() && card->specialCard == 0) {
    multiplier = SuitMultiplier(Player.SaveData.gameMode);
    ParticlePtr p = Particles.AddNew(card->x, card->y, suitBonusImg, 0, -2, 0.024f, 600, 0, 0, 0, 1, 0);
    p->SetFade(100, 550, 300);
  }
  // The sum is made in floats and truncated: a score of 100 plus 25 points at 1.5 is 137.5, stored
  // as 137.
  Player.roundScore =
      static_cast<int>(static_cast<float>(Player.roundScore) + static_cast<float>(cardPoints) * multiplier);
  // The 0 keeps CreateCardScoreParticles from adding the points a second time.
  CreateCardScoreParticles(card->x, card->y + static_cast<float>(card->h) / 2, cardPoints, 0);
}

// Player.runTotal must already include the current card. With comboAmount at 5, the combo opens at
// a run of 5, every count from 5 up calls CalcBonus, and the praises come at 5, 10, 15 and 20.
void TGameScreen::CountRun() {
  const int run = Player.runTotal;
  if (showCombo == 1) comboRunTotal = run;
  highestRunThisHand = std::max(highestRunThisHand, run);
  oldRunTotal = std::max(oldRunTotal, run);
  if (run == comboAmount) {
    // Needed here as well, because showCombo may still have been 0 at the check above.
    comboRunTotal = run;
    if (showCombo == 0) showCombo = 1;
    if (!isTutOrObjShowing()) ShowTutorial(2, std::to_string(comboAmount), "");
  }
  if (run >= comboAmount) {
    const CardPtr deckTop = level->deck->cards.Last();
    // With no card left in the deck, the text rises from the deck's own position.
    const float deckTopEdge = level->deck->y - (deckTop ? static_cast<float>(deckTop->h2) : 0.0f);
    ParticlePtr p = Particles.AddNew(ScreenWidth / 2, deckTopEdge, ImageBank.Find("emptyimage"), 0, -0.4f, 0, 1000, 0,
                                     0, 0, 1, 0, 0, 0, 0, Text.Find("COMBO") + " " + std::to_string(comboRunTotal));
    p->TextColor = TColor(255, 255, 0);
    p->Font = XLargeButtonFont.get();
    CalcBonus();
  }
  const ImagePtr praises[kPraises] = {praise1Image, praise2Image, praise3Image, praise4Image};
  for (int n = 1; n <= kPraises; ++n) {
    if (run != n * comboAmount) continue;
    Play(comboSnd);
    ParticlePtr p =
        Particles.AddNew(ScreenWidth / 2, ScreenHeight / 2, praises[n - 1], 0, -0.1f, 0, 0, 0, 0, 0, 0.25f, 0.003f);
    p->AddPhase(1100, 0, -0.1f, 0, 0.004f, 100, 800, 2500);
    p->AddPhase(1100, 0, -0.1f, 0, 0.004f, 0, 0, 500);
    p->StartPhases();
  }
}

int TGameScreen::CalcBonus() {
  if (miniGameMode != 0) return 0;
  // The step is cut at the cap: with a cap of 2, a bonus of 1.95 becomes 2, not 2.05.
  Player.bonus = std::min(Player.bonus + kComboStep, static_cast<float>(Player.SaveData.multiplerCap));
  comboPitch += 0.01f;
  Player.roundScore += kComboPoints;
  if (comboBonusSoundSnd) {
    comboBonusSoundSnd->pitch = comboPitch;
    Play(comboBonusSoundSnd);
  }
  return 0;
}

int TGameScreen::PlayCardMovementSound() {
  Play(whipSound[static_cast<size_t>(RandomInt(0, 3))], 0.75f);
  return 0;
}

int TGameScreen::CheckBarAmount(float meter, float starX) const {
  // The meter counts from the bar's left edge, so the star's screen position is converted first.
  // With barX 400 and a width of 200 the edge is at 300, and a star at 450 is reached at 150.
  return meter >= starX - (barX - static_cast<float>(fullBar->w) / 2) ? 1 : 0;
}

int TGameScreen::StarLocationEffect() {
  if (!layout) return 0;
  if (const LabelPtr label = layout->labels.Find("STAR_LOCATION")) CreateStarBarParticle(label->X, label->Y);
  return 0;
}

int TGameScreen::MiniStarsUpdate() {
  if (miniGameMode != 0 || !fullBar) return 0;
  // Taken before the recount below, so every star lit in this call is judged by what was missing
  // beforehand.
  const int missingBefore = noOfStarsNeededToComplete;
  struct Star {
    float x;
    const SoundPtr& sound;
    // A reference, so setting the frame in the loop changes the table's own field.
    int& frame;
  };
  const Star stars[] = {{star1X, star1Snd, starFrame1}, {star2X, star2Snd, starFrame2}, {star3X, star3Snd, starFrame3}};
  for (const Star& star : stars) {
    if (!CheckBarAmount(barMeter, star.x)) {
      // Stars also go out when the meter falls back, and reaching them again repeats the sound and
      // particle.
      star.frame = 0;
      continue;
    }
    if (star.frame == 1) continue;
    CreateStarBarParticle(star.x, barY);
    Play(star.sound);
    star.frame = 1;
    if (missingBefore > 0) StarLocationEffect();
  }
  noOfStars = starFrame1 + starFrame2 + starFrame3;
  noOfStarsNeededToComplete = std::max(0, noOfStarsNeeded - noOfStars);
  return 0;
}

void TGameScreen::UpdateStarBar() {
  if (!fullBar) return;
  const float full = static_cast<float>(fullBar->w);
  const float step = baramountmovement * Delta;
  // Within one step the meter settles on its target, so a star at the target's edge neither
  // flickers nor stays dark.
  if (std::fabs(barMovement - barMeter) <= step)
    barMeter = barMovement;
  else if (barMeter < barMovement)
    barMeter += step;
  else if (barMeter >= 0)
    barMeter -= step;
  // The target is cut along with the meter; left beyond the end, it would push the meter over
  // again on the next step.
  if (barMeter > full) barMeter = barMovement = full;
  if (barMeter < 0) barMeter = barMovement = 0;
  // barGlow is only ever switched on here, but DrawBar shows the glow only while the bar is full.
  if (barFilled) barGlow = 1;
  if (barGlow) {
    barGlowCounter.Manage();
    barbright = 0.65f * std::fabs(barGlowCounter.ratio);
  }
  AnimateStar(starFrame1, starScale1, starRot1);
  AnimateStar(starFrame2, starScale2, starRot2);
  AnimateStar(starFrame3, starScale3, starRot3);
}

int TGameScreen::DrawBar() {
  if (miniGameMode != 0 || !fullBar) return 0;
  const float full = static_cast<float>(fullBar->w);
  SetAlpha(menuFadeAmount);
  DrawImage(*emptyBar, barX, barY);
  // The last two pixels count as full, and the whole image is drawn instead of a cropped part.
  if (barMeter >= full - 2) {
    DrawImage(*fullBar, barX, barY);
    barFilled = 1;
    if (barGlow) {
      // The full bar is drawn a second time with light blending, its grey level setting the
      // strength of the pulse.
      SetBlend(BLEND_LIGHT);
      const int grey = static_cast<int>(255 * barbright);
      SetColor(grey, grey, grey);
      DrawImage(*fullBar, barX, barY);
      SetBlend(BLEND_ALPHA);
      SetColor(255, 255, 255);
    }
  } else {
    DrawImagePart(*fullBar, barX - fullBar->handleX, barY - fullBar->handleY, 0, 0, barMeter,
                  static_cast<float>(fullBar->h));
    barFilled = 0;
  }
  const float xs[] = {star1X, star2X, star3X};
  const int frames[] = {starFrame1, starFrame2, starFrame3};
  const float scales[] = {starScale1, starScale2, starScale3};
  const float rotations[] = {starRot1, starRot2, starRot3};
  // The first pass draws all three stars in black as shadows, the second draws them in colour two
  // pixels higher. Separate passes keep a shadow from falling over a neighbouring star.
  for (int pass = 0; pass < 2; ++pass) {
    const int shade = pass == 0 ? 0 : 255;
    SetColor(shade, shade, shade);
    for (int i = 0; i < 3; ++i) {
      SetScale(scales[i], scales[i]);
      SetRotation(rotations[i]);
      DrawImage(*starImage, xs[i], pass == 0 ? barY : barY - 2, frames[i]);
    }
  }
  // The draw settings outlast this call, so they are put back for whatever is drawn next.
  SetColor(255, 255, 255);
  SetScale(1, 1);
  SetRotation(0);
  SetAlpha(1);
  return 0;
}

int TGameScreen::CreateStarBarParticle(float x, float y) {
  Particles.AddNew(x, y, ImageBank.Find("cross_particle"), 0, 0, 0, 600, 1, 1, 1, 1, 0.1f);
  return 0;
}

int TGameScreen::CreateCardScoreParticles(float x, float y, int points, int addToScore) {
  // In mini-game mode the points are not added either, even when addToScore is set.
  if (miniGameMode != 0) return 0;
  ParticlePtr p =
      Particles.AddNew(x, y, ImageBank.Find("particle" + std::to_string(points)), 0, -0.75f, 0, 700, 0, 0, 0, 1, 0);
  p->TextColor = TColor(255, 0, 0);
  p->Font = XXLargeButtonFont.get();
  p->SetFade(50, 350, 250);
  if (addToScore != 0) {
    Player.roundScore += points;
    // Draws of 0 to 3 play the sound, so only some of the awards are heard.
    if (RandomInt(0, 10) < 4) Play(coinCollectedSnd);
  }
  return 0;
}
