#include "frontend/outro_screen.h"

#include "platform/screen_fade.h"
#include "frontend/title_screen.h"
#include "platform/game.h"

void TOutroScreen::Logic() {
  if (!Game.Fading()) FadeOutTo(TitleScreen, false);
}
