#include "frontend/intro_screen.h"

#include "platform/screen_fade.h"
#include "platform/game.h"

void TIntroScreen::Logic() {
  if (Destination && !Game.Fading()) FadeOutTo(*Destination, false);
}
