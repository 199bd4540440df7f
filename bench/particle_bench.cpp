// One update of a particle list alone, with the table bench's particles: spinning sparks that
// neither move, fade nor die and are kept off the window too, so the figure is the list's own cost
// per particle without the table's logic around it.
#include <benchmark/benchmark.h>

#include "platform/particle_list.h"
#include "platform/random.h"

namespace {

void BM_ParticleListManage(benchmark::State& state) {
  SeedEngineRandom(5);
  TParticleList list;
  for (int64_t i = 0; i < state.range(0); ++i) {
    ParticlePtr p = list.AddNew(static_cast<float>(RandomInt(0, 1024)), static_cast<float>(RandomInt(0, 768)), nullptr,
                                0, 0, 0, 0, 1, 1, static_cast<float>(RandomDouble(-1, 1)), 0.6f, 0);
    p->NoOutOfBounds = 1;
  }
  for (auto _ : state) {
    list.Manage();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ParticleListManage)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
