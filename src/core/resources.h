#pragma once
// The shared images and sounds named in the two resource manifests, loaded once at start-up
// behind the loading screen, plus the lists of table music and backgrounds.
#include <array>
#include <string>

#include "platform/game_image.h"

class TImageBank;

constexpr int kMaxListedFiles = 30;
extern std::array<std::string, kMaxListedFiles> MusicTracks;
extern std::array<std::string, kMaxListedFiles> Backgrounds;
// The index of the last track, never below 0; with no tracks MusicTrackCount is 0 and no
// music plays.
extern int MusicTrackMaxIndex;
extern int MusicTrackCount;
// The game track chosen last (the one playing on the table), an index into MusicTracks.
extern int MusicTrackIndex;
extern ImagePtr MousePointImage;

// Queues the loading screen's pictures and the files the loading decodes on the workers (the
// manifests' sounds and plain pictures, the intro's slides and voice), so their decoding
// overlaps the splash; LoadGameResources queues them itself when nothing did.
void PrefetchLoadingFiles();
int LoadGameResources();
int SetupLoadingScreen();
int CountLoadingSteps();
int LoadSoundsXML(int moveBar);
int LoadImagesXML(int moveBar);
// Sub-images of a Sparrow atlas under their own names; with makeAnim also a whole-picture
// entry whose frames are the sub-images in file order.
int LoadSparrowAtlas(TImageBank& bank, const std::string& fileName, int midHandle, int makeAnim,
                     const std::string& entryName);
// The names of the files in `folder` with exactly the extension `ext`, without it, in name
// order; at most kMaxListedFiles, the rest logged.
int ListFilesInto(const std::string& folder, const std::string& ext, std::array<std::string, kMaxListedFiles>& list);
