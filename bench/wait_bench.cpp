// The real wait against a spinning one, measured in the same run: how late
// Ueito(20) returns after its tick, and the CPU a 2-second Ueito and the
// 20 ms waits of an animation cost.
// Needs a display: xvfb-run -s "-screen 0 1024x768x24" <build>/bench/wait_bench
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "game/Game.h"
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

// The baseline: the old program's wait, spinning on the counter.
void spinWait(Platform& pf, int ms) {
  uint32_t start = pf.ticks();
  while (uint32_t(pf.ticks() - start) <= uint32_t(ms)) {
  }
}

// What the machine allows a sleeper at best: naps of 0.1 ms on the counter,
// without the window system.
void napWait(Platform& pf, int ms) {
  uint32_t start = pf.ticks();
  while (uint32_t(pf.ticks() - start) <= uint32_t(ms)) {
    timespec ts{0, 100'000};
    nanosleep(&ts, nullptr);
  }
}

// Notes, from a thread of its own, when each tick of the counter began. SDL's
// counter does not tick evenly (one tick a second lasts 2 ms), so the moment
// a wait may end is read off the counter itself.
class TickWatch {
 public:
  explicit TickWatch(Platform& pf) : pf_(pf), thread_([this] { watch(); }) {}
  ~TickWatch() {
    stop_ = true;
    thread_.join();
  }
  // When the counter first read t (t must come within the next second).
  double began(uint32_t t) {
    while (int32_t(latest_.load() - t) < 0) {
    }
    return beganAt_[t % kSlots].load();
  }

 private:
  static constexpr uint32_t kSlots = 4096;
  void watch() {
    uint32_t last = pf_.ticks();
    while (!stop_) {
      uint32_t now = pf_.ticks();
      if (now == last) continue;
      double at = nowMs();
      for (uint32_t t = last + 1; t != now + 1; ++t) beganAt_[t % kSlots] = at;
      latest_ = last = now;
    }
  }
  Platform& pf_;
  std::array<std::atomic<double>, kSlots> beganAt_{};
  std::atomic<uint32_t> latest_{pf_.ticks()};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// How long after the counter first allowed it the wait returned. Starts
// right after a tick, so the wait's own reading of the start is the same.
template <class Wait>
double lateness(Platform& pf, TickWatch& watch, int ms, Wait wait) {
  uint32_t t = pf.ticks();
  while (pf.ticks() == t) {
  }
  uint32_t start = pf.ticks();
  wait(ms);
  double returned = nowMs();
  return returned - watch.began(start + uint32_t(ms) + 1);
}

struct Spread {
  double median, p99;
};

template <class Wait>
Spread latenessOver(Platform& pf, Wait wait) {
  TickWatch watch(pf);
  std::vector<double> late(kWaits);
  for (double& l : late) l = lateness(pf, watch, kWaitMs, wait);
  std::sort(late.begin(), late.end());
  return {late[late.size() / 2], late[late.size() * 99 / 100]};
}

// The share of one core the process used during count waits of ms each.
template <class Wait>
double cpuShare(Wait wait, int ms, int count) {
  double wall0 = nowMs(), cpu0 = cpuMs();
  for (int i = 0; i < count; ++i) wait(ms);
  return (cpuMs() - cpu0) / (nowMs() - wall0);
}

void UeitoLateness(benchmark::State& state) {
  Setup* s = setup();
  if (!s) return state.SkipWithError("no display");
  for (auto _ : state) {
    Spread spin = latenessOver(s->pf, [s](int ms) { spinWait(s->pf, ms); });
    Spread naps = latenessOver(s->pf, [s](int ms) { napWait(s->pf, ms); });
    Spread ueito = latenessOver(s->pf, [s](int ms) { Ueito(s->g, ms); });
    state.counters["spin_median_ms"] = spin.median;
    state.counters["spin_p99_ms"] = spin.p99;
    state.counters["naps_median_ms"] = naps.median;
    state.counters["naps_p99_ms"] = naps.p99;
    state.counters["ueito_median_ms"] = ueito.median;
    state.counters["ueito_p99_ms"] = ueito.p99;
  }
}

void UeitoCpu(benchmark::State& state) {
  Setup* s = setup();
  if (!s) return state.SkipWithError("no display");
  auto spin = [s](int ms) { spinWait(s->pf, ms); };
  auto ueito = [s](int ms) { Ueito(s->g, ms); };
  for (auto _ : state) {
    double spinLong = cpuShare(spin, kLongWaitMs, 1), ueitoLong = cpuShare(ueito, kLongWaitMs, 1);
    state.counters["spin_2s_cpu_pct"] = spinLong * 100;
    state.counters["ueito_2s_cpu_pct"] = ueitoLong * 100;
    state.counters["cpu_2s_ratio"] = ueitoLong / spinLong;
    // The waits of an animation.
    double spinShort = cpuShare(spin, kWaitMs, 100), ueitoShort = cpuShare(ueito, kWaitMs, 100);
    state.counters["spin_20ms_cpu_pct"] = spinShort * 100;
    state.counters["ueito_20ms_cpu_pct"] = ueitoShort * 100;
  }
}

BENCHMARK(UeitoLateness)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UeitoCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
