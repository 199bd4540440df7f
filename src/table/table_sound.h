#pragma once
// The table's sound effects: a sound the data left out is simply not heard.
#include "platform/sound.h"

ChannelPtr Play(const SoundPtr& sound, float volume = 1.0f);
