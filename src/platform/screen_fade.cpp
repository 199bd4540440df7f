/*
 * Starts the fades between screens; the overload taking a name looks the screen up and hands it to
 * the one taking a reference.
 */
#include "platform/screen_fade.h"

#include "platform/game.h"
#include "platform/screen_registry.h"

void FadeOutTo(TScreen& destination, bool withMusic) {
  Game.DestinationTScreen = &destination;
  Game.GameFade.Init(Game.FadeTime, 1, withMusic ? Game.MusicChannel() : nullptr, 1, 0, nullptr);
}

void FadeOutTo(const std::string& destination, bool withMusic) { FadeOutTo(FindScreen(destination), withMusic); }

void FadeIn() { Game.GameFade.Init(Game.FadeTime, 0, nullptr, 1, 0, nullptr); }
