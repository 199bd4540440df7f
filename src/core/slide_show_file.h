#pragma once
// The slide-show files of "data/xml/slides/": root "slides", one "slide" per picture with up
// to three "transitioneffect" children (in, hold, out).
#include <memory>
#include <string>

#include "platform/slide_show.h"

// Reads Game.DataPrefix + "data/xml/slides/" + fileName into a new slide show, loading each
// picture from Game.ImagePath. A file that does not parse, a wrong root and a picture outside
// the graphics folder are run-time errors.
std::shared_ptr<TSlideShow> LoadSlideShow(const std::string& fileName);

// Queues the pictures of a slide-show file for the decoding workers, with the flags
// LoadSlideShow loads them with; a file that does not parse queues nothing (its load says why).
void PrefetchSlideShow(const std::string& fileName);

// A slide's "flags": the four image-flag words in any case, an integer as written, else -1.
int SlideImageFlags(const std::string& word);
