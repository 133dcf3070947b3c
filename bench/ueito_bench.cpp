// How late Ueito(PA) returns in the real window, for the waits the game
// uses most: the time past the earliest moment it may end (PA + 1 ticks
// after its start), median and 99th percentile, sleeping against spinning.
// Needs a display (Xvfb); MOF_BENCH_SECONDS sets the length (20 s: at least
// 200 waits and 8 s of waits for each PA and kind of wait).
// Beside them, the sleeping waits on a steady millisecond counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/BenchWindow.h"

namespace mof::bench {
namespace {

// Ueito(PA) started right after the tick counter moved, so that the earliest
// end is known: PA + 1 ticks later.
double overshootMs(Platform& pf, int PA) {
  const uint32_t t = pf.ticks();
  uint32_t start;
  while ((start = pf.ticks()) == t) {
  }
  const double tickStart = wallMs();
  pf.waitPast(start, uint32_t(PA));
  return wallMs() - (tickStart + PA + 1);
}

void BM_UeitoOvershoot(benchmark::State& state, bool spinning, bool steadyClock) {
  BenchPlatform* pf = window();
  if (!pf) return state.SkipWithError("no display");
  pf->spin = spinning;
  pf->steadyClock = steadyClock;
  const int PA = int(state.range(0));
  Game g(*pf, sharedText());
  pf->attachScreen(g.Display[0].px);
  const double seconds = benchSeconds();
  const int waits = std::max(int(seconds * 10), int(seconds * 0.4e3 / (PA + 1)));
  std::vector<double> late(size_t(waits), 0);
  for (auto _ : state)
    for (double& l : late) l = overshootMs(*pf, PA);
  std::sort(late.begin(), late.end());
  state.counters["median_ms"] = late[late.size() / 2];
  state.counters["p99_ms"] = late[late.size() * 99 / 100];
  state.counters["max_ms"] = late.back();
  state.counters["waits"] = waits;
}

#define WAITS Arg(20)->Arg(30)->Arg(50)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond)
BENCHMARK_CAPTURE(BM_UeitoOvershoot, sleeping, false, false)->WAITS;
BENCHMARK_CAPTURE(BM_UeitoOvershoot, spinning, true, false)->WAITS;
// What the same waits would do on a steady millisecond counter.
BENCHMARK_CAPTURE(BM_UeitoOvershoot, sleeping_steady_clock, false, true)->WAITS;

}  // namespace
}  // namespace mof::bench
