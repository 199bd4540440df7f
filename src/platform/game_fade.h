#pragma once
// The screen fade: a black overlay, linear in time, that a key or mouse hit finishes at once
// (the hit is left for the screen). A second Init while a fade runs is ignored.
#include <memory>

class TChannel;

class TGameFade {
 public:
  // direction 1 fades out (a screen change follows), 0 fades in. The channel's volume follows
  // the fade; at the end of a fade-out it is stopped and its volume restored.
  void Init(int timeMs, int direction, std::shared_ptr<TChannel> channel, int allowAnim, int x = 0,
            std::shared_ptr<TChannel> channel2 = nullptr);
  // One tick. Returns 1 in the tick the fade completes.
  int Manage(bool hitPending);
  float OverlayAlpha() const;
  void Draw() const;

  int Active = 0;
  int AllowAnim = 0;
  int Direction = 0;
  int FadeMusic = 1;
  bool ChangePending = false;  // a fade-out ended and the screen change has not run yet

 private:
  float progress_ = 0;  // 0..1
  float elapsed_ = 0;   // ticks
  float lengthTicks_ = 1;
  std::shared_ptr<TChannel> channel_;
  float channelVolume_ = 1;
};
