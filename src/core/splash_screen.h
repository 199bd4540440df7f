#pragma once
// The splash pictures shown before loading: each fades in, holds and fades out in a blocking
// loop of its own; any key or mouse button skips the current picture.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/game_image.h"
#include "platform/sound.h"

class TSplashScreen {
 public:
  virtual ~TSplashScreen() = default;
  virtual int Init(const std::string& imagePath, const std::string& soundPath, int sound, int fadeSound);
  virtual int InitTimes(int timeIn, int timeFull, int timeOut);
  // 0 after a full run, -1 when skipped.
  virtual int DoSplash();
  virtual int CleanUp();

  ImagePtr Image;
  SoundPtr Sample;
  int Sound = 1;
  float SampleRate = 1.0f;
  int FadeSound = 0;
  ChannelPtr Channel;
  float TimeIn = 2000, TimeFull = 1000, TimeOut = 2000;
  int OriginalPolledInputState = 0;
  // Run once, right after the first frame with the picture (still nearly black) is shown.
  std::function<void()> OnFirstFrame;
  ImagePtr background;
  float BackgroundXSpeed = 0, BackgroundYSpeed = 0, BackgroundZoomSpeed = 0, BackgroundFadeTime = 0;

 private:
  // Runs one phase from `start`, then moves `start` to the phase's end; false when a hit
  // skipped it.
  bool Phase(uint64_t& start, float lengthMs, float fromAlpha, float toAlpha);
};

// The pictures ShowSplashScreens shows, in order: none with fades off.
std::vector<std::string> SplashPictures();
// Queues the splash pictures for decoding on the picture workers, so they decode while the
// window opens.
void PrefetchSplashPictures();
// `onShown` runs once: after the first splash's first frame, or at once when none is shown.
int ShowSplashScreens(const std::function<void()>& onShown = {});
int ShowPortalSplash(int index, int timeIn = 1750, int timeFull = 1750, int timeOut = 1500);
int ShowMakerSplash();
