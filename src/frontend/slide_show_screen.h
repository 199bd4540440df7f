#pragma once
// What the intro and the outro share: a slide show with a voice-over started as the screen
// loads, timed subtitle lines fading in and out, falling snow switched by the slides, a skip
// on Enter, Space, Esc or a click, and a fade to the next screen when the show ends. Each
// screen gives its files, where it leads and what its slides do.
#include <memory>
#include <string>

#include "core/snow_list.h"
#include "core/snowy_screen.h"
#include "core/voice_over_screen.h"
#include "platform/particle_list.h"
#include "platform/screen.h"
#include "platform/slide_show.h"
#include "platform/sound.h"
#include "platform/tmap.h"

class TSlideShowScreen : public TScreen, public TVoiceOverScreen, public TSnowyScreen {
 public:
  // The files and texts that tell the two screens apart.
  struct Files {
    std::string screenName;
    std::string slides;     // under "data/xml/slides/"
    std::string voice;      // under the sound folder
    std::string subtitles;  // under "data/text/"
    std::string root;       // the subtitle file's root element
    std::string wrongRoot;  // the error for any other root
  };
  static constexpr int kNoLinesRead = 100;
  static constexpr float kTextFadeStep = 0.005f;
  static constexpr float kPointerMs = 500;
  static constexpr int kLetterbox = 768 - 150;

  explicit TSlideShowScreen(Files files);

  void Load() override;
  // The slides and the voice, decoded ahead for the next Load.
  void Prefetch() override;
  void Start() override;
  void Logic() override;
  void Draw() override;
  void Kill() override;
  ChannelPtr VoiceOverChannel() const override { return channel; }
  int SnowFlakesShown() const override { return snowList ? snowList->VisibleFlakes() : 0; }

  // Reads the subtitle file into storyMap, storyDelay and maxindex.
  void LoadStoryText(const std::string& file);
  // Drawn within every slide: the global particles, the screen's own and the snow.
  void DrawParticles(TSlide& slide);

  ChannelPtr channel;
  std::shared_ptr<TSlideShow> SlideShow;
  SoundPtr introSound;
  TParticleList IntroParticles;
  TMap<int, std::string> storyMap;
  TMap<int, float> storyDelay;  // ticks
  int introIndex = 0;
  int maxindex = kNoLinesRead;
  float textalpha = 0;
  int fade = 1;  // 0 steady, 1 fading in, 2 fading out
  float counter = 0;
  float mouseTimerOff = 0;
  std::shared_ptr<TSnowList> snowList;

 protected:
  // Where a skip or the end of the show leads.
  virtual TScreen& LeaveTo() = 0;
  // What the slide that has just begun (from 0) does.
  virtual void SlideEvent(int slide) = 0;
  // Empties the screen's own and the global particle list.
  void ClearParticles();

 private:
  void ManagePointer();
  void Leave(int fadeMs);
  void ManageSubtitles();
  Files files_;
  bool leaving_ = false;
};
