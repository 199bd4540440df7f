#pragma once
// A screen that speaks over itself (the intro and the outro). The focus hooks pause and resume
// its voice while the program is suspended, without knowing which screen it is.
#include "platform/sound.h"

class TVoiceOverScreen {
 public:
  virtual ~TVoiceOverScreen() = default;
  // Null until the voice has been cued.
  virtual ChannelPtr VoiceOverChannel() const = 0;
};
