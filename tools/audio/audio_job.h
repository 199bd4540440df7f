#pragma once
// One file to write: where, how, and the renderer that makes its channels.
#include <functional>
#include <string>
#include <vector>

#include "clip.h"
#include "effects.h"

struct AudioJob {
  std::string path;  // inside the data folder
  std::string title;
  float quality;
  std::function<std::vector<Clip>()> render;
};

std::vector<AudioJob> effectJobs(const std::vector<Effect>& effects);
std::vector<AudioJob> musicJobs();
