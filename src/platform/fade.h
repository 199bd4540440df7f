#pragma once
// What a splash picture's fade works with: its time, the picture and, when the sound follows
// the fade, the channel. The splash loop measures the time and works out the alpha itself.
#include "platform/game_image.h"
#include "platform/sound.h"

class TFade {
 public:
  void Init(float timeMs, ImagePtr image, ChannelPtr channel = nullptr) {
    TimeMs = timeMs;
    Image = std::move(image);
    Channel = std::move(channel);
  }
  void Reset() { Init(0, nullptr); }

  float TimeMs = 0;
  ImagePtr Image;
  ChannelPtr Channel;  // null when the sound does not follow the fade
};
