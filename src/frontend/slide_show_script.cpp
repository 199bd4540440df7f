#include "frontend/slide_show_script.h"

#include <sstream>

#include "frontend/slide_show_screen.h"
#include "platform/game.h"
#include "platform/script_driver.h"

namespace {
const char* PhaseName(int phase) {
  switch (phase) {
    case TSlide::kIn: return "in";
    case TSlide::kHold: return "hold";
    case TSlide::kOut: return "out";
    default: return "done";
  }
}

std::string SlideShowJson() {
  const auto* screen = dynamic_cast<const TSlideShowScreen*>(Game.CurrentTScreen);
  if (!screen || !screen->SlideShow) return "null";
  const TSlideShow& show = *screen->SlideShow;
  const int slide = show.CurrentSlide;
  const bool playing = slide >= 0 && slide < static_cast<int>(show.Slides.size());
  std::ostringstream json;
  json << "{\"picture\":" << slide << ",\"phase\":\""
       << (playing ? PhaseName(show.Slides[static_cast<size_t>(slide)]->CurrentPhase) : "in")
       << "\",\"subtitle\":" << JsonString(screen->storyMap.Find(screen->introIndex))
       << ",\"subtitleAlpha\":" << screen->textalpha << "}";
  return json.str();
}
}  // namespace

void RegisterSlideShowScript() { ScriptDriver::AddDumpField("slideshow", SlideShowJson); }
