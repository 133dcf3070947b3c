// Whole games on virtual time: games per second on one core over many
// different games, with every drawing operation performed (a run with
// --shot), with surfaces that keep no pixels (a run without), and with no
// pixels and no text either (the rules alone, the ceiling of a run without
// --shot); and the time of one and the same game in runs of 1, 10, 100 and
// 1000 (it must not grow with the run).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/BenchGame.h"

namespace mof::bench {
namespace {

constexpr uint32_t kGapMs = 100;  // the headless runner's default

struct Played {
  bool ended = false, reachedEnding = false;
  int inputs = 0;
  uint32_t virtualMs = 0;
};

// Text written nowhere: with no pixels either, what is left of a game is its
// rules and their calls into drawing that does nothing.
struct NoText : TextRenderer {
  void draw(Surface&, int, int, std::string_view, const TextStyle&) override {}
};

// Plays one game from load to the end of the program.
Played playWholeGame(uint64_t seed, Pixels pixels, TextRenderer& text) {
  HeadlessGame<HeadlessPlatform> t(pixels, text);
  t.g.rng.seed(seed);
  Autoplay player = t.player(kGapMs);
  t.app.Form_Load();
  t.loop.run(player);
  return {t.pf.endRequested(), t.g.st.Mode == ModeEnding, player.inputs, t.pf.ticks()};
}

// The program makes its surfaces once; a run of many games makes them anew
// for each game. Keep freed surfaces in the heap, so that every game does
// not pay the kernel for fresh zeroed pages.
void keepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

// Plays range(0) games; game n has seed varied ? n : 1.
void playGames(benchmark::State& state, bool varied, Pixels pixels = Pixels::Kept,
               TextRenderer& text = sharedText()) {
  const int games = int(state.range(0));
  keepFreedMemory();
  sharedPictures();
  // The first game of the program fills the glyph cache: untimed, so that a
  // run of one game measures a game and not the cache.
  playWholeGame(1, pixels, text);
  double wall = 0, cpu = 0, inputs = 0, virtualMs = 0, endings = 0;
  for (auto _ : state) {
    double start = wallMs(), startCpu = cpuMs();
    for (int n = 1; n <= games; ++n) {
      Played p = playWholeGame(varied ? uint64_t(n) : 1, pixels, text);
      if (!p.ended) return state.SkipWithError("a game did not end");
      inputs += p.inputs;
      endings += p.reachedEnding;
      virtualMs += p.virtualMs;
    }
    wall += wallMs() - start;
    cpu += cpuMs() - startCpu;
  }
  double played = double(state.iterations() * games);
  state.counters["per_game_ms"] = wall / played;
  state.counters["per_game_cpu_ms"] = cpu / played;
  state.counters["games_per_s"] = 1e3 * played / wall;
  // The same on the processor time it had: what a loaded machine cannot hide.
  state.counters["games_per_cpu_s"] = 1e3 * played / cpu;
  state.counters["keys_per_game"] = inputs / played;
  state.counters["ending_share"] = endings / played;
  state.counters["virtual_min_per_game"] = virtualMs / played / 60e3;
}

void BM_SameGame(benchmark::State& state) { playGames(state, false); }
void BM_VariedGames(benchmark::State& state) { playGames(state, true); }
void BM_VariedGamesNoPixels(benchmark::State& state) { playGames(state, true, Pixels::None); }
void BM_RulesAlone(benchmark::State& state) {
  NoText nowhere;
  playGames(state, true, Pixels::None, nowhere);
}

BENCHMARK(BM_SameGame)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariedGames)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariedGamesNoPixels)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RulesAlone)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mof::bench
