/*
 * Both calls start the one Game.GameFade, towards 1 to leave and towards 0 to enter.
 */
#include "frontend/screen_fade.h"

#include "platform/game.h"

void FadeOutTo(TScreen& destination, bool withMusic) {
  Game.DestinationTScreen = &destination;
  Game.GameFade.Init(Game.FadeTime, 1, withMusic ? Game.MusicChannel() : nullptr, 1, 0, nullptr);
}

void FadeIn() { Game.GameFade.Init(Game.FadeTime, 0, nullptr, 1, 0, nullptr); }
