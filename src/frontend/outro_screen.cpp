/*
 * Plays the ending as a slide show whose file names go to the base class in the constructor. The
 * base class does the loading, starting and clearing, while SlideEvent adds snow and a greeting at
 * set slides. Start has to create the greeting picture before slide 4 uses it.
 */
#include "frontend/outro_screen.h"

#include "platform/game.h"
#include "platform/particle.h"
#include "platform/screen_registry.h"

namespace {
constexpr float kGreetingInMs = 3000, kGreetingHoldMs = 10000, kGreetingOutMs = 3000;
}  // namespace

TOutroScreen::TOutroScreen()
    : TSlideShowScreen({"outro", "outro.xml", "story/outro.ogg", "outroText.xml", "outro", "Not an outro file!"}) {}

void TOutroScreen::Load() {
  name = "outro";
  Game.DrawLoading(1);
  TSlideShowScreen::Load();
}

void TOutroScreen::Start() {
  TSlideShowScreen::Start();
  happy = TGameImage::Create(Game.DataPrefix + "data/graphics/text/happy_holidays.png", -1, 1);
}

void TOutroScreen::Kill() {
  TSlideShowScreen::Kill();
  happy.reset();
}

// Even when the outro was reached some other way than from the table.
TScreen& TOutroScreen::LeaveTo() { return FindScreen("title"); }

void TOutroScreen::SlideEvent(int slide) {
  if (slide == 1) snowList->snowOn = 1;
  // The clearing comes before slide 4 adds its greeting, so it does not sweep the new one away.
  if (slide >= 3 && slide <= 5) ClearParticles();
  if (slide == 4) {
    ParticlePtr greeting = TParticle::CreateSpecial(kGreetingX, kGreetingY, happy, 0, 0, 0, 0, 0, 0, 0, 1, 0);
    // The three times add up to 3000 + 10000 + 3000 = 16000 ms.
    greeting->SetFade(kGreetingInMs, kGreetingHoldMs, kGreetingOutMs);
    IntroParticles.Add(greeting);
  }
  if (slide == 5) snowList->snowOn = 0;
}
