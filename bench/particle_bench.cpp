// One update of a particle list alone, so the figure is the list's own cost per particle
// without the table's logic around it.
#include <benchmark/benchmark.h>

#include "platform/particle_list.h"
#include "platform/random.h"

namespace {

// kind 0: the table bench's sparks, which only spin and are kept off the window too. kind 1:
// sparks that drift, fade, age and may leave the window, as the game's own mostly are (made to
// outlast the bench, so the list stays as it is).
void BM_ParticleListManage(benchmark::State& state) {
  SeedEngineRandom(5);
  TParticleList list;
  const bool fading = state.range(1) == 1;
  for (int64_t i = 0; i < state.range(0); ++i) {
    const float x = static_cast<float>(RandomInt(100, 900)), y = static_cast<float>(RandomInt(100, 700));
    const float spin = static_cast<float>(RandomDouble(-1, 1));
    ParticlePtr p = fading ? list.AddNew(x, y, nullptr, 1e-6f, -1e-6f, 0, 1e9f, 1, 1, spin, 0.6f, 0, 1e9f)
                           : list.AddNew(x, y, nullptr, 0, 0, 0, 0, 1, 1, spin, 0.6f, 0);
    if (!fading) p->NoOutOfBounds = 1;
  }
  for (auto _ : state) {
    list.Manage();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ParticleListManage)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
