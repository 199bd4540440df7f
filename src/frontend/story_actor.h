#pragma once
// One character on the stage of a story step: it slides and fades in or out by its location
// keyword, or stands, and blinks now and then.
#include <memory>
#include <string>

#include "platform/game_image.h"
#include "platform/sprite.h"

struct TActorPlacement {
  float startX = 0, endX = 0, startAlpha = 1;
};
// FADEINLEFT, FADEINRIGHT, MIDDLE, LEFTMIDDLE, RIGHTMIDDLE, FADEOUTLEFT, FADEOUTRIGHT; any
// other keyword stands at x 0.
TActorPlacement ActorPlacement(const std::string& location);

class StoryActor {
 public:
  std::shared_ptr<TSprite> character;  // its name is the character's name
  std::string location;
  int fade = 0;         // 1 once a fade-out has begun: the scene's own fade leaves this actor alone
  ImagePtr blinkImage;  // null for the narrator
  int doneBlinkScale = 0;
  float blinkOffsetX = 0, blinkOffsetY = 0;
  int doBlink = 0;
  float blinkTimer = 0, notBlinkTimer = 0;
  int noOfNotBlinks = 0;

  // 1 once the entrance or exit is complete (standing actors too wait the time of a move).
  int Update();
  void Draw();
  int InPlace() const { return character->tweenTimer >= 1 ? 1 : 0; }

 private:
  void Blink();
  void Move();
};
