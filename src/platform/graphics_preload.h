#pragma once
// The window's OpenGL libraries loaded on a worker thread while the start-up reads its files and
// renders its fonts: loading and relocating Mesa's driver is most of the time a GL renderer takes
// to open. The window waits for the load before it opens; a library that is not there is simply
// loaded later (or never) by SDL as before.
void StartGraphicsPreload();
void FinishGraphicsPreload();
