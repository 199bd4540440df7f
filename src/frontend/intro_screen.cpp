/*
 * Runs the intro as a slide show, with snow and wind set by slide number, and leaves for
 * Destination, which must be set by then.
 */
#include "frontend/intro_screen.h"

#include "platform/errors.h"
#include "platform/random.h"

TIntroScreen::TIntroScreen()
    : TSlideShowScreen({"intro", "intro.xml", "story/intro.ogg", "introText.xml", "intro", "Not an intro file!"}) {}

TScreen& TIntroScreen::LeaveTo() {
  if (!Destination) ccRunTimeError("Destination screen is not set", 1);
  return *Destination;
}

void TIntroScreen::SlideEvent(int slide) {
  if (slide == 1) snowList->snowOn = 1;
  // Slides 2 to 4 each draw a new wind between -1 and 1.
  if (slide >= 2 && slide <= 4) snowList->windSpeed = SceneryRandomFloat(-1, 1);
  if (slide == 3 || slide == 4) ClearParticles();
  if (slide == 4) snowList->snowOn = 0;
}
