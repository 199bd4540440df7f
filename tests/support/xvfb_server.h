#pragma once
// Xvfb on a display number the caller picks, for the tests and benchmarks that need an X display
// of their own (two servers searching for a free number at once were seen to report numbers a
// client could not reach, or another's server).
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Starts Xvfb on `:number` with one screen of `geometry` ("1280x800x24") and the server options
// in `extra`: true once it takes connections (it writes the number to a pipe then), false when it
// cannot (it exits when the number is taken). `pid` is the server's process either way, for the
// caller to end.
inline bool StartXvfb(int number, const std::string& geometry, pid_t& pid, const std::vector<std::string>& extra = {}) {
  int ready[2];
  if (pipe(ready) != 0) return false;
  const std::string display = ":" + std::to_string(number), fd = std::to_string(ready[1]);
  std::vector<std::string> words = {"Xvfb", display, "-displayfd", fd, "-screen", "0", geometry, "-nolisten", "tcp"};
  words.insert(words.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid = fork();
  if (pid == 0) {
    close(ready[0]);
    freopen("/dev/null", "w", stderr);
    execvp("Xvfb", argv.data());
    _exit(127);
  }
  close(ready[1]);
  char written[16] = {};
  const ssize_t n = read(ready[0], written, sizeof written - 1);
  close(ready[0]);
  return n > 0 && std::atoi(written) == number;
}
