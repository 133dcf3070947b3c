// The office's partial redraws against redrawing the whole screen, measured
// side by side in the same run: median time per call and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "app/ReadyGame.h"
#include "bench/BenchGame.h"
#include "gfx/Field.h"
#include "gfx/Panels.h"
#include "gfx/Primitives.h"

namespace mof {
namespace {

// An odd count, so the median is one real sample: index 150, with 150 samples on either side.
constexpr int kSamples = 301;

// The complete office screen with twenty horoi on the lane.
struct Office {
  Office() {
    game.app.Form_Load();
    SyokiGamen(g);
    g.st.HoroiCount = 20;
    // The slots used are 1 to 20, spaced 20 apart: the first horoi stands at 280, the last at 660.
    for (int i = 1; i <= 20; ++i) g.st.HoroiX[i] = Integer(260 + 20 * i);
  }
  HeadlessPlatform pf;
  // Members are built in declaration order: game takes pf, and g refers into game, so pf must stay
  // first and g last.
  ReadyGame game{pf, bench::sharedText(), {}, &sharedPictures()};
  Game& g = game.g;
};

// Reads the clock around each single call, so one slow call moves one sample and hardly touches
// the median.
double medianMicros(const std::function<void()>& f) {
  std::vector<double> t(kSamples);
  for (double& s : t) {
    auto start = std::chrono::steady_clock::now();
    f();
    s = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }
  // Puts only the middle sample in its sorted place, which is all the median needs.
  std::nth_element(t.begin(), t.begin() + kSamples / 2, t.end());
  return t[kSamples / 2];
}

// The baseline: the whole base layer onto the buffer and the screen.
void wholeScreen(Game& g) {
  Tunagi(g, 2, 1);
  Tunagi(g, 1, 0);
}

// Both measurements use the same office, the baseline first. State that redraw changes carries
// over from one of its calls to the next, so the samples follow a running game rather than one
// frozen frame.
void compare(benchmark::State& state, const std::function<void(Office&)>& redraw) {
  Office office;
  Game& g = office.g;
  for (auto _ : state) {
    const double whole = medianMicros([&] { wholeScreen(g); });
    const double part = medianMicros([&] { redraw(office); });
    state.counters["whole_screen_median_us"] = whole;
    state.counters["redraw_median_us"] = part;
    // Below 1 the partial redraw is cheaper: 50 us against 200 us gives 0.25. The floor keeps a
    // zero baseline from dividing.
    state.counters["ratio_to_whole"] = part / std::max(whole, 1e-9);
    // Presented after both measurements, so its cost falls in neither median.
    g.pf.present();
  }
}

void HoroiTick20(benchmark::State& s) {
  compare(s, [](Office& o) { o.game.app.Timer3_Timer(); });
}
void StageSprites(benchmark::State& s) {
  compare(s, [](Office& o) { o.game.app.Timer2_Timer(); });
}
void Counters(benchmark::State& s) {
  compare(s, [](Office& o) { Doram(o.g); });
}
void StageLines(benchmark::State& s) {
  compare(s, [](Office& o) { StHyouji(o.g); });
}
void MessageWindow(benchmark::State& s) {
  compare(s, [](Office& o) { MesHyouji(o.g, 0); });
}
void CardsAndCursor(benchmark::State& s) {
  compare(s, [](Office& o) {
    CardHyouji(o.g);
    KerHyouji(o.g);
  });
}

// One iteration already makes 301 calls of each kind. The time the library reports covers them
// all, so the counters hold the result.
BENCHMARK(HoroiTick20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StageSprites)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Counters)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StageLines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MessageWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CardsAndCursor)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mof
