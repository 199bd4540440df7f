#pragma once
// The game's window under X11 can be taken from it from outside: destroyed by another client,
// or the whole display connection cut. Xlib's own answer to either is to end the process on the
// spot, with the graphics half gone under every texture still held, which crashed on the way
// out. Watched instead: a destroyed window becomes a close request, so the game quits the way
// a player's close does (saving as it goes); a lost connection writes "ErrorLog.txt" and ends
// the process with code 1 without touching the graphics again.
namespace sdl {

// Installs the watch for the window just opened; does nothing on other video drivers.
void WatchDisplay(void* sdlWindow);
// Whether the watched window has been destroyed from outside since the watch began.
bool WindowLost();

}  // namespace sdl
