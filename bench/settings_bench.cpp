// Reading a settings file with many keys: each key is looked up by index, so the start-up stays
// linear in the file's size.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/settings.h"

namespace {

void BM_SettingsLoadManyKeys(benchmark::State& state) {
  const std::string folder = (std::filesystem::temp_directory_path() / "glimmer-bench-XXXXXX").string();
  std::string buffer = folder;
  if (!mkdtemp(buffer.data())) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  std::string text = "[Game]\r\n";
  for (int64_t i = 0; i < state.range(0); ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  const std::string path = buffer + "/settings.ini";
  WriteFileAtomic(path, text);
  for (auto _ : state) {
    TSettings settings;
    benchmark::DoNotOptimize(settings.Load(path));
  }
  std::filesystem::remove_all(buffer);
}

}  // namespace

BENCHMARK(BM_SettingsLoadManyKeys)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
