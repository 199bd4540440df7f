#pragma once
// The framework's loading screen: a picture and a bar that fills one step at a time while the
// game loads, drawn and flipped at once at a step at most ten times a second (a flip waits for
// the display, which would cost more than the loading itself) and always at the last step. Once it becomes the current
// screen it fades out to its destination in its first tick.
#include <chrono>
#include <string>

#include "platform/game_image.h"
#include "platform/screen.h"

class TLoadingScreen : public TScreen {
 public:
  TLoadingScreen() : TScreen("loading") {}
  // Positions are centres. Bar mode 1: the empty bar whole, then the done share of the bar
  // drawn over it, then the final bar once every step is done. The empty and final bars are
  // the bar's file name with "empty" or "final" before the extension, used when they exist.
  void SpecialLoad(const std::string& background, const std::string& bar, const std::string& picture, float pictureX,
                   float pictureY, float barY, int barMode, const std::string& music);
  // Queues the pictures SpecialLoad would load for the same names for decoding ahead.
  static void Prefetch(const std::string& background, const std::string& bar, const std::string& picture);
  void SetSteps(int n);
  void Step();
  void Draw() override;  // the picture and the bar in its current state
  void DrawNow();        // clear, draw, flip at once
  void Logic() override;
  int Steps() const { return steps_; }
  int StepsDone() const { return done_; }
  // Real milliseconds from SpecialLoad to the last step, and since the process started when the
  // last step was done (0 until then).
  double WorkMs() const { return workMs_; }
  double ReadyMs() const { return readyMs_; }

 private:
  ImagePtr background_, bar_, barEmpty_, barFinal_, picture_;
  float pictureX_ = 512, pictureY_ = 618, barY_ = 668;
  int steps_ = 1, done_ = 0;
  std::chrono::steady_clock::time_point started_, drawn_;
  double workMs_ = 0, readyMs_ = 0;
};
