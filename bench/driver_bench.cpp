// The whole game through the test driver: frames presented and skipped over 2000 ticks on the
// title and on a table at rest, the loading screen's work, the time from launch until the
// loading is done and until the title's first frame, and the private memory on the title. The
// driver runs on the virtual clock, so the splash and fade times cost nothing here: what is timed
// is work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kDriver = std::filesystem::path(GLIMMER_TEST_DATA_DIR).parent_path().string() + "/glimmerdeck-driver";

// The dump lines the driver prints for the script.
std::vector<std::string> RunDriver(const std::string& script) {
  std::string pattern = (std::filesystem::temp_directory_path() / "glimmer-bench-XXXXXX").string();
  std::string dir = mkdtemp(pattern.data());
  std::ofstream(dir + "/script.txt") << script;
  std::string command = kDriver + " " + dir + "/script.txt --seed 7 --data-home " + dir + " 2>/dev/null";
  std::vector<std::string> lines;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::string line;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      lines.push_back(line);
      line.clear();
    }
    pclose(pipe);
  }
  std::filesystem::remove_all(dir);
  return lines;
}

double Field(const std::string& dump, const std::string& name) {
  size_t at = dump.find("\"" + name + "\":");
  return at == std::string::npos ? -1 : std::strtod(dump.c_str() + at + name.size() + 3, nullptr);
}

// Runs a script, then 2000 ticks between two cost lines, and reports the frames between them.
void FramesOver2000Ticks(benchmark::State& state, const std::string& script) {
  std::vector<std::string> dumps;
  for (auto _ : state) dumps = RunDriver(script + "cost\nticks 2000\ncost\n");
  if (dumps.size() < 2) {
    state.SkipWithError("the driver did not reach the screen");
    return;
  }
  const std::string& before = dumps[dumps.size() - 2];
  const std::string& after = dumps.back();
  state.counters["presented"] = Field(after, "presented") - Field(before, "presented");
  state.counters["skipped"] = Field(after, "skipped") - Field(before, "skipped");
  state.counters["loadingMs"] = Field(after, "loadingMs");
  state.counters["readyMs"] = Field(after, "readyMs");
  if (double title = Field(after, "titleMs"); title > 0) state.counters["titleMs"] = title;
  state.counters["privateMB"] = Field(after, "privateKb") / 1024.0;
}

void BM_DriverTitleAtRest(benchmark::State& state) {
  FramesOver2000Ticks(state,
                      "ticks 130\nkey Space\nticks 200\nexpect-screen title\ntype Holly\nkey Return\nticks 400\n");
}

void BM_DriverTableAtRest(benchmark::State& state) {
  FramesOver2000Ticks(state,
                      "ticks 300\nstart-round 1 2 1\nticks 480\nkey Escape\nticks 80\nwait-table 3000\nticks 400\n");
}

BENCHMARK(BM_DriverTitleAtRest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DriverTableAtRest)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
