#pragma once
// The spoken lines of the story files: every step that names a voice file.
#include <string>
#include <vector>

struct StoryLine {
  std::string soundFile;  // without folder or extension
  std::string speaker;    // the step's first actor
  std::string text;       // trimmed
  std::string where;      // file and step, for messages
};

// Every "story*.xml" in the folder, in name order. Throws std::runtime_error when a file does
// not parse, or a voiced step has no actor or no text.
std::vector<StoryLine> ReadStoryLines(const std::string& folder);
