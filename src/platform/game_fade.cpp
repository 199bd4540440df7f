// The screen fade.
#include "platform/game_fade.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/game.h"
#include "platform/sound.h"

void TGameFade::Init(int timeMs, int direction, std::shared_ptr<TChannel> channel, int allowAnim, int,
                     std::shared_ptr<TChannel>) {
  if (Active) return;
  Active = 1;
  Direction = direction;
  AllowAnim = allowAnim;
  progress_ = 0;
  elapsed_ = 0;
  ChangePending = false;
  lengthTicks_ = std::max(1.0f, timeMs / 5.0f);
  // With fades switched off a fade completes in its first tick.
  if (!Game.Fade) lengthTicks_ = 0;
  channel_ = (channel && (FadeMusic || channel != Game.MusicChannel())) ? std::move(channel) : nullptr;
  channelVolume_ = channel_ ? channel_->Volume() : 1.0f;
  if (channel_ && direction == 0) channel_->SetVolume(0);
}

int TGameFade::Manage(bool hitPending) {
  if (!Active) return 0;
  // Counting ticks rather than adding fractions keeps a 300 ms fade at exactly 60 ticks.
  elapsed_ += Delta;
  if (lengthTicks_ <= 0 || hitPending || elapsed_ >= lengthTicks_)
    progress_ = 1;
  else
    progress_ = elapsed_ / lengthTicks_;
  if (channel_) channel_->SetVolume(channelVolume_ * (Direction == 1 ? 1 - progress_ : progress_));
  if (progress_ < 1) return 0;
  Active = 0;
  if (channel_ && Direction == 1) {
    channel_->Stop();
    channel_->SetVolume(channelVolume_);
  }
  channel_.reset();
  if (Direction == 1) ChangePending = true;
  return 1;
}

float TGameFade::OverlayAlpha() const {
  if (Active) return Direction == 1 ? progress_ : 1 - progress_;
  // Between the end of a fade-out and the screen change the screen stays black.
  return ChangePending ? 1.0f : 0.0f;
}

void TGameFade::Draw() const {
  float a = OverlayAlpha();
  if (a > 0) DrawDimmedBackdrop(a);
}
