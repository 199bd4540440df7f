#pragma once
// The test driver's dump gains "slideshow" on the intro and the outro: the picture playing
// (from 0), its phase ("in", "hold", "out" or "done") and the subtitle with its alpha; null on
// any other screen.
void RegisterSlideShowScript();
