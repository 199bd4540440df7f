#pragma once
// The three hooks the framework calls: a close request, a pause or focus loss, and a resume.
int TerminateFunction();
int PausedFunction();
int ResumeFunction();
void InstallGameHooks();
