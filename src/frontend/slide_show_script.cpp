/*
 * Reports the running slide show to the script driver: RegisterSlideShowScript registers
 * SlideShowDump, which reads the current screen without changing it.
 */
#include "frontend/slide_show_script.h"

#include "frontend/slide_show_screen.h"
#include "platform/game.h"
#include "platform/script_driver.h"

namespace {
const char* PhaseName(int phase) {
  switch (phase) {
    case TSlide::kIn:
      return "in";
    case TSlide::kHold:
      return "hold";
    case TSlide::kOut:
      return "out";
    default:
      return "done";
  }
}

TDumpValue SlideShowDump() {
  const auto* screen = dynamic_cast<const TSlideShowScreen*>(Game.CurrentTScreen);
  if (!screen || !screen->SlideShow) return {};
  const TSlideShow& show = *screen->SlideShow;
  const int slide = show.CurrentSlide;
  // CurrentSlide can lie outside the list, where indexing Slides would be undefined; the phase is
  // then reported as "in".
  const bool playing = slide >= 0 && slide < static_cast<int>(show.Slides.size());
  return TDumpValue::Object()
      .Set("picture", slide)
      .Set("phase", playing ? PhaseName(show.Slides[static_cast<size_t>(slide)]->CurrentPhase) : "in")
      .Set("subtitle", screen->storyMap.Find(screen->introIndex))
      .Set("subtitleAlpha", screen->textalpha);
}
}  // namespace

void RegisterSlideShowScript() { ScriptDriver::AddDumpField("slideshow", SlideShowDump); }
