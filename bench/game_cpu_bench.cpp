// The real game in its window, on the office screen: the process's CPU time
// over wall time while it sits idle (timers and field running) and while
// cards are played, with sleeping waits against the old spinning ones.
// Needs a display (Xvfb); MOF_BENCH_SECONDS sets the length (20 s).
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/BenchWindow.h"

namespace mof::bench {
namespace {

constexpr uint32_t kGapMs = 100;

struct Share {
  double cpuShare = 0;
  int keys = 0;
};

// Brings a new game to its office screen, then lets it run for `seconds`.
Share runGame(BenchPlatform& pf, bool playing, double seconds) {
  pf.dropKey();
  // The same cards for both kinds of wait.
  ReadyGame game(pf, sharedText(), {.seed = 1, .pinned = std::nullopt}, &sharedPictures());
  EventLoop& loop = game.loop;
  std::function<void()> press;
  if (playing) press = [&] { pf.press(carefulKey(game.g.st), kGapMs); };
  Autoplay player(game.app, press);
  game.app.Form_Load();
  loop.run(player, [&player] { return player.started(); });

  const double wall0 = wallMs(), cpu0 = cpuMs();
  loop.run(player, [&] { return wallMs() - wall0 >= seconds * 1e3; });
  return {(cpuMs() - cpu0) / (wallMs() - wall0), player.inputs};
}

void BM_GameCpu(benchmark::State& state, bool playing, bool spinning) {
  BenchPlatform* pf = window();
  if (!pf) return state.SkipWithError("no display");
  pf->spin = spinning;
  Share share;
  for (auto _ : state) share = runGame(*pf, playing, benchSeconds());
  if (pf->endRequested()) return state.SkipWithError("the game ended during the measurement");
  state.counters["cpu_pct"] = share.cpuShare * 100;
  state.counters["keys"] = share.keys;
}

BENCHMARK_CAPTURE(BM_GameCpu, idle_sleeping, false, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_GameCpu, idle_spinning, false, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_GameCpu, playing_sleeping, true, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_GameCpu, playing_spinning, true, true)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mof::bench
