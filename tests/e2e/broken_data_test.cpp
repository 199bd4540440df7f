// Damaged data files run through the driver program and the real game loop: each run ends with
// exit code 1 and its message in "ErrorLog.txt", never with a signal or a game played on
// nonsense. Each case gets a data folder of its own beside a copy of the driver, the shipped
// files linked in and the one damaged file written over its place.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuild = GLIMMER_BUILD_DIR;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// `to` mirrors `from` through links, except along `damaged` (relative), whose folders are made
// for real so the damaged file can replace its link.
void Mirror(const fs::path& from, const fs::path& to, const fs::path& damaged) {
  fs::create_directories(to);
  const std::string head = damaged.begin()->string();
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (name != head) {
      fs::create_symlink(entry.path(), to / name);
    } else if (entry.is_directory()) {
      Mirror(entry.path(), to / name, damaged.lexically_relative(head));
    }
  }
}

// Runs the program without a shell, which would turn a signal into an exit code of its own.
int RunQuietly(std::vector<std::string> args, const std::string& errors) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return status;
}

struct Case {
  const char* name;
  const char* file;     // below the data folder
  std::string pattern;  // its first match in the shipped file is replaced by `to`; empty: `to` is the file
  std::string to;
  const char* script;
  const char* message;  // what "ErrorLog.txt" must hold
};

class BrokenData : public ::testing::TestWithParam<Case> {};

TEST_P(BrokenData, EndsWithExitCodeOneAndItsMessageInTheErrorLog) {
  const Case& c = GetParam();
  const fs::path root = kBuild / "broken-data" / c.name;
  fs::remove_all(root);
  fs::create_directories(root);
  // The driver finds its data beside its own file, so it needs a file of its own here.
  std::error_code linkError;
  fs::create_hard_link(kBuild / "glimmerdeck-driver", root / "glimmerdeck-driver", linkError);
  if (linkError) fs::copy_file(kBuild / "glimmerdeck-driver", root / "glimmerdeck-driver");
  Mirror(kBuild / "data", root / "data", c.file);
  const std::string shipped = ReadAll(kBuild / "data" / c.file);
  const std::string damaged = c.pattern.empty() ? c.to
                                                : std::regex_replace(shipped, std::regex(c.pattern), c.to,
                                                                     std::regex_constants::format_first_only);
  ASSERT_NE(damaged, shipped) << "the damage did not apply";
  std::ofstream(root / "data" / c.file, std::ios::binary) << damaged;
  std::ofstream(root / "script.txt") << c.script;

  const std::string home = (root / "home").string();
  const int status = RunQuietly(
      {(root / "glimmerdeck-driver").string(), (root / "script.txt").string(), "--seed", "7", "--data-home", home},
      (root / "stderr.txt").string());
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "; stderr:\n"
                                 << ReadAll(root / "stderr.txt");
  EXPECT_EQ(WEXITSTATUS(status), 1) << ReadAll(root / "stderr.txt");
  const std::string log = ReadAll(fs::path(home) / "Quillmoor/Glimmerdeck/ErrorLog.txt");
  EXPECT_NE(log.find(c.message), std::string::npos) << log;
  fs::remove_all(root);
}

// So a failing case names itself instead of its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const char kRound[] = "ticks 300\nstart-round 1 1 1\nticks 400\n";

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

// A layout that cannot be dealt is thrown as a run-time error out of the game loop.
INSTANTIATE_TEST_SUITE_P(
    Levels, BrokenData,
    ::testing::Values(Case{"wrong_root", "levels/1-1.xml", "",
                           "<layout><cards><card x='100' y='100'/></cards></layout>", kRound, "Not a level file: "},
                      Case{"no_cards", "levels/1-1.xml", "", "<level><deck x='0' y='0'/><cards/></level>", kRound,
                           "1-1.xml (it holds no cards)"},
                      Case{"nan_slot", "levels/1-1.xml", R"(<card x="[-0-9.]+")", R"(<card x="nan")", kRound,
                           "a card at nan, "}),
    CaseName);

// Fatal errors while the resources load: the process ends from inside the error report.
INSTANTIATE_TEST_SUITE_P(
    Resources, BrokenData,
    ::testing::Values(Case{"huge_total", "xml/resources/images.xml", R"(total="2")", R"(total="2000000000")",
                           "ticks 300\n", "Animation COINS asks for frames 0 to 1999999999"},
                      Case{"nan_volume", "xml/resources/sounds.xml", R"(volume="[0-9.]+")", R"(volume="nan")",
                           "ticks 300\n", "Sound XML: volume must a float and not be < 0 or > 1, it is set to: nan"}),
    CaseName);

// A font file that is no font: the fonts render on a worker while the window opens, and the
// failure still ends the start from the main thread. The last font is a case of its own.
INSTANTIATE_TEST_SUITE_P(
    Fonts, BrokenData,
    ::testing::Values(Case{"button_font", "fonts/glimmer.ttf", "", "not a font", "ticks 300\n", "Error loading font "},
                      Case{"wildcard_font", "fonts/wild.ttf", "", "not a font", "ticks 300\n", "Error loading font "}),
    CaseName);

}  // namespace
