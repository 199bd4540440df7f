#pragma once
// The notice that slides in from the left when an achievement is unlocked, stays a moment
// and slides out again. Pop-ups stack upwards and leave together.
#include <memory>
#include <string>

#include "platform/sprite.h"
#include "platform/tlist.h"

class TAchievementPopup : public TSprite {
 public:
  void Draw() override;
  // Removes this one from the list.
  void Kill();

  static std::shared_ptr<TAchievementPopup> CreateAchievementPopup(float x, float y);
  void Update();
  static void UpdateAll();
  static void DrawAll();
  static void KillAll();

  int state = 0;  // 0 sliding in, 1 shown, 2 sliding out, 3 done
  float timer = 0;
  std::string text;

  // Every pop-up on screen; null when none was made yet.
  static std::shared_ptr<TList<TAchievementPopup>> list;
};
