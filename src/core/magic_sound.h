#pragma once
// The sparkle of magic, one of three voicings at random; the table's power-ups and the
// hidden-object hint play it.
#include "platform/sound.h"

SoundPtr MagicSound();
