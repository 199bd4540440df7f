/*
 * Plays a table sound, giving null for an absent one.
 */
#include "table/table_sound.h"

#include "platform/game.h"

ChannelPtr Play(const SoundPtr& sound, float volume) {
  if (!sound) return nullptr;
  return Game.Channels.PlayGameSound(sound, nullptr, volume);
}
