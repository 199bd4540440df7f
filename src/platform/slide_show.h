#pragma once
// Full-screen pictures played one after another (the intro and the outro). Manage runs once
// per logic tick and reports the moments the owner reacts to: 2 in the tick a slide begins
// (the first one included, with CurrentSlide 0), 1 once the last slide has finished (and in
// every later tick), else 0.
#include <memory>
#include <string>
#include <vector>

#include "platform/slide.h"

class TSlideShow {
 public:
  std::vector<std::shared_ptr<TSlide>> Slides;
  int CurrentSlide = -1;  // counts from 0; -1 until the first Manage
  // Black bars above and below a band of this height, centred vertically; 0 draws none.
  int LetterboxHeight = 0;

  // Loads Game.ImagePath + image (a picture that cannot be loaded is fatal) and appends it.
  std::shared_ptr<TSlide> AddSlide(const std::string& image, int flags, int centred, TransitionPtr inEffect,
                                   TransitionPtr holdEffect, TransitionPtr outEffect, const std::string& name);
  int Manage();
  // Pictures are textures from the moment they load, so there is nothing left to do here.
  void Precache() {}
  // The current slide with its transition, its UserDraw, then the letterbox. The drawing
  // state the caller set (its blend above all) is used for the picture and given back after.
  void Draw();
  void Kill();

 private:
  const TSlide* CrossFadePartner() const;
  void DrawLetterbox() const;
  bool finished_ = false;
};
