#pragma once
// How screens leave and enter: a fade of Game.FadeTime over which the screen keeps running.
#include <string>

class TScreen;

// Sets the destination and starts the fade-out; with the music, the music channel fades out
// with the screen and stops.
void FadeOutTo(TScreen& destination, bool withMusic);
// The same for the screen registered under that name (fatal when there is none).
void FadeOutTo(const std::string& destination, bool withMusic);
// The fade-in of an entered screen, the music left alone.
void FadeIn();
