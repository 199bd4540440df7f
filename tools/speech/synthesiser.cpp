/*
 * Runs text2wave or espeak-ng as a child process and waits for it to finish. Arguments go to the
 * program as separate strings without a shell, so the parentheses around the festival voice need
 * no quoting.
 */
#include "synthesiser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace {
bool Run(std::vector<std::string> args) {
  std::vector<char*> argv;
  // The pointers refer to the strings in args, which must stay unchanged until the spawn call
  // returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The synthesisers chatter on standard output; the build log needs none of it.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  // A child killed by a signal counts as failed, as does a nonzero exit status.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

const char* EngineName(Engine engine) { return engine == Engine::Festival ? "festival" : "espeak-ng"; }

bool Synthesise(Engine engine, const SpeechVoice& voice, const std::string& textFile, const std::string& wavFile) {
  if (engine == Engine::Festival)
    return Run({"text2wave", "-eval", "(" + voice.festivalVoice + ")", "-o", wavFile, textFile});
  return Run({"espeak-ng", "-v", voice.espeakVoice, "-p", std::to_string(voice.espeakPitch), "-s",
              std::to_string(voice.espeakWordsPerMinute), "-w", wavFile, "-f", textFile});
}
