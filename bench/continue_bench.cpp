// Continuing a game: the record of a whole game of the careful player
// (recorded through the real platform's recording layer over virtual time,
// keys 300 ms apart) played through until the game would go live, against
// the baseline of the same game played from its key script on the headless
// platform. Both draw everything.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "record/RecordingPlatform.h"

namespace mof::bench {
namespace {

struct WholeGame {
  uint64_t seed = 0;
  std::vector<RecordEntry> entries;
  int day = 0;
};

// The careful player's game of seed, recorded.
WholeGame recordGame(uint64_t seed) {
  HeadlessPlatform inner;
  WholeGame w{seed, {}, 0};
  RecordingPlatform pf(inner, [&w](const RecordEntry& e) { w.entries.push_back(e); });
  ReadyGame game(pf, sharedText(), {seed, {}}, &sharedPictures());
  Autoplay player(game.app, [&] {
    inner.addStep({InputEvent{InputEvent::Kind::Key, carefulKey(game.g.st)}, std::nullopt});
  });
  player.onOfficeReady = [&inner] { inner.startScript(300); };
  game.app.Form_Load();
  game.loop.run(player);
  w.day = game.g.st.Day;
  return w;
}

// The longest of the first seeds' games: one that reaches day 45 if any does.
const WholeGame& longGame() {
  static const WholeGame best = [] {
    WholeGame b;
    for (uint64_t seed = 1; seed <= 300 && b.day < 45; ++seed) {
      WholeGame w = recordGame(seed);
      if (w.day > b.day) b = w;
    }
    return b;
  }();
  return best;
}

void Continue(benchmark::State& state) {
  const WholeGame& w = longGame();
  for (auto _ : state) {
    HeadlessPlatform inner;
    RecordingPlatform pf(inner, nullptr);
    pf.playFirst(w.entries);
    pf.onLive = [&pf] { pf.requestEnd(); };
    ReadyGame game(pf, sharedText(), {w.seed, {}}, &sharedPictures());
    game.run();
    benchmark::DoNotOptimize(game.g.st.Funds);
  }
  state.counters["day"] = w.day;
  state.counters["entries"] = double(w.entries.size());
}

void ScriptBaseline(benchmark::State& state) {
  const WholeGame& w = longGame();
  for (auto _ : state) {
    HeadlessGame<HeadlessPlatform> t;
    t.g.rng.seed(w.seed);
    for (const RecordEntry& e : w.entries)
      if (e.kind == RecordEntry::Kind::Input) t.pf.addStep({e.input, std::nullopt});
    Autoplay idle(t.app, nullptr);
    idle.onOfficeReady = [&t] { t.pf.startScript(300); };
    t.app.Form_Load();
    t.loop.run(idle);
    benchmark::DoNotOptimize(t.g.st.Funds);
  }
}

BENCHMARK(ScriptBaseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(Continue)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace mof::bench
