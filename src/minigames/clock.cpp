/*
 * Slides a watch into view and counts its seconds up or down, with a tick for each. Manage drives
 * it: it advances the slide and, once the timer reaches the stored deadline, adds motion to
 * seconds, sets the next deadline and calls PlayTick. Draw takes the hand's angle and colour from
 * the same seconds. Nothing here stops the count at maxtime.
 */
#include "minigames/clock.h"

#include "minigames/mini_game_screen.h"
#include "platform/date_time.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/maths.h"
#include "platform/random.h"
#include "platform/sound_bank.h"

namespace {
constexpr float kTweenEndY = 145.0f;
// Per unit of Delta, so the slide is over after 50 units.
constexpr float kTweenSpeed = 0.02f;
constexpr int kHandDropY = 75;
}  // namespace

std::shared_ptr<TClock> TClock::CreateClock(const std::string& image, float x, float y, TMiniGameScreen* screen,
                                            int seconds, int motion, int maxtime, int warnTime) {
  auto clock = std::make_shared<TClock>();
  clock->TSprite::Init(ImageBank.Find(image), x, y, 0);
  clock->ox = x;
  clock->oy = 0;
  clock->ey = kTweenEndY;
  clock->tweenTimer = 0;
  clock->tweenTimerSpeed = kTweenSpeed;
  clock->seconds = seconds;
  clock->motion = motion;
  clock->maxtime = maxtime;
  clock->warnTime = warnTime;
  clock->time = Millisecs() + 1000;
  clock->tickSound = SoundBank.Find("tick");
  clock->tickAlarmSound = SoundBank.Find("timelowtick");
  clock->timeUpSnd = SoundBank.Find("outoftime");
  clock->clockHand = ImageBank.Find("watchhands");
  clock->screen = screen;
  return clock;
}

void TClock::Init() {
  time = Millisecs() + 1000;
  seconds = 0;
}

void TClock::Manage() {
  tweenTimer += tweenTimerSpeed * Delta;
  y = SmoothLerp(oy, ey, tweenTimer);
  if (tweenTimer > 1) tweenTimer = 1;
  const uint64_t now = Millisecs();
  if (now < time) return;
  seconds += motion;
  time = now + 1000;
  PlayTick();
}

// Motion 1 is a count up to maxtime; any other value is handled as a count down towards it.
void TClock::PlayTick() {
  SoundPtr sound;
  if (motion == 1) {
    if (seconds < maxtime - warnTime) {
      sound = tickSound;
    } else {
      sound = tickAlarmSound;
      if (seconds > maxtime + warnTime / 2) sound->pitch = 2.0f;
    }
  } else if (seconds > maxtime + warnTime) {
    sound = tickSound;
    if (seconds > maxtime + 4) sound->pitch = 2.0f;
  } else {
    sound = tickAlarmSound;
    // Counting down with maxtime 0 and warnTime 10, the alarm tick plays at normal pitch from 10
    // to 6 and at 1.5 from 5 on.
    sound->pitch = seconds < maxtime + warnTime / 2 + 1 ? 1.5f : 1.0f;
  }
  TMiniGameScreen::Play(sound);
}

bool TClock::InWarning() const { return motion == 1 ? seconds >= maxtime - warnTime : seconds <= maxtime + warnTime; }

void TClock::Draw() {
  const float alpha = screen->GetMiniGameAlpha(1);
  Alpha = alpha;
  DoDraw();
  SetBlend(BLEND_ALPHA);
  screen->SetMiniGameAlpha(alpha);
  // One turn a minute: 75 seconds gives 15 * 6 = 90 degrees.
  deg = (seconds % 60) * 6;
  SetRotation(static_cast<float>(deg));
  if (InWarning())
    SetColor(RandomInt(0, 255), RandomInt(0, 255), RandomInt(0, 255));
  else
    SetColor(255, 255, 255);
  DrawImage(*clockHand, static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y) + kHandDropY));
  // Rotation and colour are shared drawing state, so they are put back for whatever is drawn next.
  SetRotation(0);
  SetColor(255, 255, 255);
}
