/*
 * Carries the sprite of a blocker through its life on a card: it comes in with effects chosen by
 * its kind, rests, and fades away once taken off. CreateSpecial sets the start and end values, and
 * repeated Update calls bring it from ADD to ONCARD; REMOVE has to be set from outside. One timer,
 * tweenTimer, drives both the entry and the removal fade, so the resting state resets it in
 * between. The entry waits for the table's intro, and bursts of particles mark a landing or a
 * removal by the player.
 */
#include "table/card_blocker.h"

#include <algorithm>
#include <string>

#include "core/debug_log.h"
#include "core/particle_image.h"
#include "core/program_globals.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/maths.h"
#include "platform/particle_list.h"
#include "platform/random.h"
#include "table/game_screen.h"
#include "table/table_sound.h"

namespace {
// Both speeds are steps of tweenTimer per unit of Delta. At Delta 1 an entry passes 1 on the 154th
// step, and a removal from rest reaches it on the 67th.
constexpr float kEntrySpeed = 0.0065f;
constexpr float kRestingSpeed = 0.015f;
// Counts only the faint copies; with the leading sprite the spinning item is 16 sprites.
constexpr int kGhosts = 15;
constexpr int kLandingPieces = 31;

// A sound of the table; none when there is no table (a pile on its own).
SoundPtr TableSound(SoundPtr TGameScreen::*sound) { return GameScreenPtr ? GameScreenPtr->*sound : nullptr; }

// Blockers wait for the table's intro to pass its first phase before they come in.
bool IntroLetsGo() {
  if (!GameScreenPtr) return true;
  const AnimationPtr& intro = GameScreen.IntroAnim;
  return !intro || intro->CurrentPhase > 0 || intro->Finished || !intro->Active;
}
}  // namespace

// The start position is above the screen, at -h, and the dropping kinds keep it; kinds that grow
// or fade in place are put on their target at once. The entry effects sit in separate slots, so
// one blocker can run several of them together.
std::shared_ptr<TCardBlocker> TCardBlocker::CreateSpecial(const ImagePtr& image, float x, float y, int kind,
                                                          float rotation) {
  auto blocker = std::make_shared<TCardBlocker>();
  blocker->Init(image, x, y, 0);
  blocker->playBlockerSound = 1;
  blocker->y = blocker->oy = -static_cast<float>(blocker->h);
  blocker->ex = x;
  blocker->ey = y;
  blocker->newRotation = rotation;
  blocker->kind = kind;
  blocker->state = ADD;
  blocker->go = 0;
  blocker->playerRemoved = 0;
  blocker->moving = 1;
  blocker->Rotation = rotation;
  switch (kind) {
    case BLOCKER1:
    case BLOCKER5:
      blocker->addEffect1 = SCALE;
      blocker->x = x;
      blocker->y = y;
      blocker->oldScale = 0;
      blocker->newScale = 1;
      blocker->SetScaleXY(0);
      // Blocker 1 grows up from its base.
      if (kind == BLOCKER1 && image) image->SetHandle(image->handleX, static_cast<float>(image->h));
      break;
    case BLOCKER2:
      blocker->addEffect3 = FADEIN;
      blocker->x = x;
      blocker->y = y;
      blocker->oldAlpha = blocker->Alpha = 0;
      blocker->newAlpha = 1;
      break;
    case BLOCKER3:
      blocker->addEffect1 = DROP;
      blocker->addEffect2 = ROTATE;
      blocker->oldRotation = blocker->Rotation = 0;
      break;
    case BLOCKER4:
      blocker->addEffect1 = DROP;
      // DROP already holds the first slot, so the shrink from 3 to 1 takes the second; fall,
      // shrink and fade then share one timer.
      blocker->addEffect2 = SCALEDOWN;
      blocker->addEffect3 = FADEIN;
      blocker->oldScale = 3;
      blocker->newScale = 1;
      blocker->SetScaleXY(3);
      blocker->oldAlpha = blocker->Alpha = 0;
      blocker->newAlpha = 1;
      break;
    default:
      break;
  }
  return blocker;
}

void TCardBlocker::Update() {
  if (state == ADD) {
    UpdateEntry();
  } else if (state == ONCARD) {
    // Readies a later removal: its fade starts from 0, and moving at 0 lets the burst fire.
    tweenTimer = 0;
    tweenTimerSpeed = kRestingSpeed;
    moving = 0;
  } else if (state == REMOVE) {
    // moving becomes 1 right after, so the burst comes once. A blocker removed during its entry
    // still has moving at 1 and fades without a burst, from the point its timer had reached.
    if (moving == 0 && playerRemoved) RemovalBurst();
    moving = 1;
    // Held at the end of the fade, so the sprite ends fully clear before it is parked.
    // Taken off before its entry began, it has no speed of its own yet.
    const float speed = tweenTimerSpeed > 0 ? tweenTimerSpeed : kRestingSpeed;
    // The fade reaches 1 on one update and the next parks the sprite below the screen, so that
    // TCard::ManageBlockers can find it out of bounds and drop it.
    if (tweenTimer < 1)
      tweenTimer = std::min(1.0f, tweenTimer + speed * Delta);
    else
      y = ScreenHeight + 100;
    Alpha = SmoothLerpIn(1, 0, tweenTimer);
  }
}

void TCardBlocker::LandingBurst() {
  const float inset = 5;
  for (int i = 0; i < kLandingPieces; ++i) {
    const float px = x - static_cast<float>(w2) + inset + RandomFloat(0, w - 2 * inset);
    const float py = y - static_cast<float>(h2) + inset + RandomFloat(0, h - 2 * inset);
    Particles.AddNew(px, py, ImageBank.Find("blocker4_particle"), RandomFloat(-1.5, 1.5), RandomFloat(-3, -1), 0.04f,
                     1500, 0, 1, RandomFloat(-1, 1), RandomFloat(0.25, 1), 0);
  }
}

void TCardBlocker::RemovalBurst() {
  // The snowdrift's handle sits at its base, so its middle is half its height higher.
  const float cx = x, cy = kind == BLOCKER1 ? y - static_cast<float>(h) / 2 : y;
  // Both 0 and 360 are included, which makes 37 pieces, the last on the same heading as the first.
  for (int angle = 0; angle <= 360; angle += 10) {
    ParticlePtr p = Particles.AddNew(cx, cy, RandomParticleImage(), static_cast<float>(CosDeg(angle)),
                                     static_cast<float>(SinDeg(angle)), 0, 750, 1, 1, 1, 1, 0.007f);
    p->Color = TColor(RandomInt(100, 255), RandomInt(100, 255), RandomInt(100, 255));
  }
  // The item that took the blocker off: a spin and a fade, or a single falling piece.
  const char* spun = kind == BLOCKER1   ? "mouseUnblocker1"
                     : kind == BLOCKER2 ? "mouseUnblocker2"
                     : kind == BLOCKER4 ? "mouseUnblocker4"
                                        : nullptr;
  // BLOCKER3 and BLOCKER5 have no spinning picture and end here with the single piece.
  if (!spun) {
    Particles.AddNew(cx, cy, ImageBank.Find(kind == BLOCKER3 ? "mouseUnblocker3" : "unblocker5_particle"),
                     RandomFloat(-1, 1), RandomFloat(-2, -1), 0.02f, 3500, 0, 1, 1, 1, 0);
    return;
  }
  const float spin = kind == BLOCKER4 ? -3.0f : 3.0f;
  // Copy 0 is the item itself. Copies 1 to 15 get alpha 0.15 and delays of 6, 12 and so on up to
  // 90, so they trail it through the same two phases.
  for (int copy = 0; copy <= kGhosts; ++copy) {
    const bool ghost = copy > 0;
    ParticlePtr p =
        Particles.AddNew(cx, cy, ImageBank.Find(spun), 0, 0, 0, 0, ghost ? 1 : 0, 1, spin, 1, 0, 0, ghost ? 1 : 0);
    if (ghost) {
      p->maxAlpha = p->Alpha = 0.15f;
      p->SetDelay(6.0f * static_cast<float>(copy));
    }
    p->AddPhase(250, 0, 0, spin, 0, 0, 250, 0);
    p->AddPhase(1000, 0, 0, spin, 0, 0, 0, 1000);
    p->StartPhases();
  }
}

void TCardBlocker::UpdateEntry() {
  // go latches: once the intro has let go it is not asked again, so a later change in it cannot
  // halt an entry under way.
  if (!go && IntroLetsGo()) go = 1;
  if (!go) return;
  tweenTimerSpeed = kEntrySpeed;
  // The last step may pass 1; the blends stop at their end values.
  const float t = std::min(tweenTimer, 1.0f);
  if (addEffect2 == ROTATE) Rotation = oldRotation + (newRotation - oldRotation) * t;
  if (addEffect2 == SCALEDOWN) SetScaleXY(t >= 1 ? newScale : SmoothLerpIn(oldScale, newScale, t));
  if (addEffect3 == FADEIN) {
    // A fade with no main effect sounds as it begins. BLOCKER4 fades in too, but its DROP keeps
    // the sound for the landing.
    if (playBlockerSound && addEffect1 == 0) {
      Play(TableSound(&TGameScreen::blocker2Sound));
      playBlockerSound = 0;
    }
    Alpha = SmoothLerp(oldAlpha, newAlpha, t);
    if (t >= 1) {
      DebugLog("TCardBlokcer - Update FADEIN " + std::to_string(kind));
      Alpha = newAlpha;
    }
  }
  if (addEffect1 == DROP) {
    y = SmoothLerpIn(oy, ey, t);
    // Clearing playBlockerSound makes the landing happen once, although t can be 1 on two updates:
    // a timer of exactly 1 takes one more step before the entry ends.
    if (t >= 1 && playBlockerSound) {
      Play(TableSound(kind == BLOCKER3 ? &TGameScreen::blocker3Sound : &TGameScreen::blocker4Sound));
      if (kind == BLOCKER4) {
        LandingBurst();
        ImageFrame = 1;
      }
      Play(TableSound(&TGameScreen::thudSnd));
      playBlockerSound = 0;
      y = ey;
    }
  } else if (addEffect1 == SCALE) {
    SetScaleXY(t >= 1 ? newScale : SmoothLerpIn(oldScale, newScale, t));
    if (t >= 1) DebugLog("TCardBlokcer - Update SCALE " + std::to_string(kind));
  }
  // Tests the unclamped timer. At Delta 1 it steps from 0.9945 to 1.001 and returns; the next
  // update first applies the end values with t at 1 and only then goes on to ONCARD.
  if (tweenTimer <= 1) {
    tweenTimer += tweenTimerSpeed * Delta;
    return;
  }
  DebugLog("TCardBlokcer - ONCARD");
  tweenTimer = 1;
  state = ONCARD;
  x = ex;
  y = ey;
}
