// The real wait against a spinning one, measured in the same run: how late
// Ueito(20) returns after its tick, and the CPU a 2-second Ueito costs.
// Needs a display: xvfb-run -s "-screen 0 1024x768x24" <build>/bench/wait_bench
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "gfx/Game.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

using namespace mof;

constexpr int kWaits = 500, kWaitMs = 20, kLongWaitMs = 2000;

struct Setup {
  SdlPlatform pf;
  std::unique_ptr<TextRenderer> text = TextRenderer::open();
  Game g{pf, *text};
  Setup() { pf.attachScreen(g.Display[0].px); }
};

// Opened once for every benchmark; nullptr without a display.
Setup* setup() {
  static std::unique_ptr<Setup> s = []() -> std::unique_ptr<Setup> {
    try {
      return std::make_unique<Setup>();
    } catch (const std::exception&) {
      return nullptr;
    }
  }();
  return s.get();
}

double nowMs() { return double(SDL_GetPerformanceCounter()) * 1e3 / double(SDL_GetPerformanceFrequency()); }

double cpuMs() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

void spinWait(Platform& pf, int ms) {
  uint32_t start = pf.ticks();
  while (uint32_t(pf.ticks() - start) <= uint32_t(ms)) {
  }
}

// Starts right after the tick counter moves, so the moment the wait may end
// is known: (ms + 1) ticks later.
template <class Wait>
double lateness(Platform& pf, int ms, Wait wait) {
  uint32_t t = pf.ticks();
  while (pf.ticks() == t) {
  }
  double tickStart = nowMs();
  wait(ms);
  return nowMs() - (tickStart + ms + 1);
}

struct Spread {
  double median, p99;
};

template <class Wait>
Spread latenessOver(Platform& pf, Wait wait) {
  std::vector<double> late(kWaits);
  for (double& l : late) l = lateness(pf, kWaitMs, wait);
  std::sort(late.begin(), late.end());
  return {late[late.size() / 2], late[late.size() * 99 / 100]};
}

template <class Wait>
double cpuShare(Wait wait) {
  double wall0 = nowMs(), cpu0 = cpuMs();
  wait(kLongWaitMs);
  return (cpuMs() - cpu0) / (nowMs() - wall0);
}

void UeitoLateness(benchmark::State& state) {
  Setup* s = setup();
  if (!s) return state.SkipWithError("no display");
  for (auto _ : state) {
    Spread spin = latenessOver(s->pf, [s](int ms) { spinWait(s->pf, ms); });
    Spread ueito = latenessOver(s->pf, [s](int ms) { Ueito(s->g, ms); });
    state.counters["spin_median_ms"] = spin.median;
    state.counters["spin_p99_ms"] = spin.p99;
    state.counters["ueito_median_ms"] = ueito.median;
    state.counters["ueito_p99_ms"] = ueito.p99;
    state.counters["median_ratio"] = ueito.median / std::max(spin.median, 1e-6);
  }
}

void UeitoCpu(benchmark::State& state) {
  Setup* s = setup();
  if (!s) return state.SkipWithError("no display");
  for (auto _ : state) {
    double spin = cpuShare([s](int ms) { spinWait(s->pf, ms); });
    double ueito = cpuShare([s](int ms) { Ueito(s->g, ms); });
    state.counters["spin_cpu_pct"] = spin * 100;
    state.counters["ueito_cpu_pct"] = ueito * 100;
    state.counters["cpu_ratio"] = ueito / spin;
  }
}

BENCHMARK(UeitoLateness)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UeitoCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
