#pragma once
// The mini-games' count-down clock: a hanging pocket watch whose single hand turns 6 degrees a
// second. It counts whole seconds by the wall-clock millisecond timer, at most one per Manage,
// so a stretch without Manage (a tutorial, a pause) costs the player one second, not all of it.
#include <cstdint>
#include <memory>

#include "platform/game_image.h"
#include "platform/sound.h"
#include "platform/sprite.h"

class TMiniGameScreen;

class TClock : public TSprite {
 public:
  static std::shared_ptr<TClock> CreateClock(const std::string& image, float x, float y, TMiniGameScreen* screen,
                                             int seconds, int motion, int maxtime, int warnTime);
  // The next second is counted one second from now, starting from 0.
  void Init();
  // The slide in from the top edge, then the second's count and its tick.
  void Manage();
  void Draw() override;

  int radius = 76;
  uint64_t time = 0;
  int seconds = 0;
  SoundPtr tickSound, tickAlarmSound, timeUpSnd;
  ImagePtr clockHand;
  int maxtime = 30;
  int deg = 0;
  int motion = 0;
  int warnTime = 0;
  TMiniGameScreen* screen = nullptr;

 private:
  void PlayTick();
  bool InWarning() const;
};
