#pragma once
// What the voice-over needs of a story screen's files: the subtitle lines with their times
// and how long the slide show plays.
#include <string>
#include <vector>

struct SubtitleLine {
  std::string text;
  int timeMs;  // counted from the moment the previous line began to fade out
};

// The "line" elements of every "lines" element, in document order. Throws on a file that
// does not parse.
std::vector<SubtitleLine> readSubtitles(const std::string& path);

// The sum of every slide's in-, hold- and out-effect lengths, an empty hold counting 3000 ms
// as the game's slide player does.
int slideShowMs(const std::string& path);
