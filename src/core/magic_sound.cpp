/*
 * Picks "magic1", "magic2" or "magic3" from the sound bank.
 */
#include "core/magic_sound.h"

#include <string>

#include "platform/random.h"
#include "platform/sound_bank.h"

SoundPtr MagicSound() { return SoundBank.Find("magic" + std::to_string(RandomInt(1, 3))); }
