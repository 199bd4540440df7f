#pragma once
// Runs the driver program on a script and collects what it prints on standard output (the
// dumps). Each run gets a fresh data home unless it is given one, so runs can share players.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/headless_game.h"

inline int RunDriver(const std::string& script, std::string& output, const std::string& dataHome = "") {
  std::string dir = MakeTempFolder();
  std::string path = dir + "/script.txt";
  std::ofstream(path) << script;
  std::string command = std::string(GLIMMER_BUILD_DIR) + "/glimmerdeck-driver " + path + " --seed 7" +
                        (dataHome.empty() ? "" : " --data-home " + dataHome) + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  char buf[4096];
  output.clear();
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) output.append(buf, n);
  int status = pclose(pipe);
  std::filesystem::remove_all(dir);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
