#pragma once
// How the front end's screens leave and enter: a fade of Game.FadeTime over which the
// screen keeps running.
class TScreen;

// Sets the destination and starts the fade-out; with the music, the music channel fades out
// with the screen and stops.
void FadeOutTo(TScreen& destination, bool withMusic);
// The fade-in of an entered screen, the music left alone.
void FadeIn();
