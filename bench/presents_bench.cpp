// What the presents upload once the office screen is up: bytes per second
// while the field animates on its own, and while jobs play, against
// uploading the whole screen at every present that shows a change. The
// window uploads each changed rectangle cut down to the pixels that differ
// from what it shows; both are counted here.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/BenchGame.h"

namespace mof::bench {
namespace {

constexpr uint32_t kIdleMs = 20000;
constexpr int kJobs = 6;              // one whole day of cards
constexpr double kBytesPerPixel = 4;  // the window's frame is 32-bit

// A headless platform that adds up what each present would upload, and
// what it would upload if each rectangle were cut down to the pixels that
// differ from what is already shown (their bounding box).
class CountingPlatform : public HeadlessPlatform {
 public:
  void attachScreen(Surface& screen) override {
    screen_ = &screen;
    shown_.resize(screen.width(), screen.height());
    HeadlessPlatform::attachScreen(screen);
  }
  void present() override {
    if (!screen_) return;
    bool any = false;
    screen_->changes().take([&](Rect r) {
      r = clipTo(*screen_, r);
      if (r.empty()) return;
      any = true;
      pixels += uint64_t(r.w) * r.h;
      largest = std::max(largest, uint64_t(r.w) * r.h);
      differing += differingBox(r);
      copyRect(shown_, r.x, r.y, r.w, r.h, *screen_, r.x, r.y);
    });
    frames += any;
  }
  void reset() { pixels = frames = largest = differing = 0; }
  uint64_t pixels = 0, frames = 0, largest = 0, differing = 0;

 private:
  uint64_t differingBox(Rect r) const {
    int x1 = r.x + r.w, y1 = r.y + r.h, x2 = r.x - 1, y2 = r.y - 1;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x)
        if (screen_->pixel(x, y) != shown_.pixel(x, y)) {
          x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
        }
    return x2 < x1 ? 0 : uint64_t(x2 - x1 + 1) * (y2 - y1 + 1);
  }
  Surface* screen_ = nullptr;
  Surface shown_;
};

struct Upload {
  uint64_t pixels = 0, frames = 0, largest = 0, differing = 0;
  uint32_t ms = 0;
};

void report(benchmark::State& state, const Upload& u) {
  const double seconds = u.ms / 1e3;
  const double ours = double(u.pixels) * kBytesPerPixel / seconds;
  const double whole = double(u.frames) * kScreenW * kScreenH * kBytesPerPixel / seconds;
  state.counters["bytes_per_s"] = ours;
  state.counters["whole_screen_bytes_per_s"] = whole;
  state.counters["ratio"] = whole / std::max(ours, 1.0);
  state.counters["presents_per_s"] = double(u.frames) / seconds;
  state.counters["largest_rect_px"] = double(u.largest);
  state.counters["differing_ratio"] = whole / std::max(double(u.differing) * kBytesPerPixel / seconds, 1.0);
}

// Each repetition plays another seed.
uint64_t nextSeed() {
  static uint64_t seed = 0;
  return ++seed;
}

void BM_PresentsIdle(benchmark::State& state) {
  Upload u;
  for (auto _ : state) {
    HeadlessGame<CountingPlatform> t;
    t.g.rng.seed(nextSeed());
    t.app.Form_Load();
    t.loop.run(t.app, [&t] { return t.app.officeReady(); });
    t.pf.present();
    t.pf.reset();
    const uint32_t start = t.pf.ticks();
    t.loop.run(t.app, [&t, start] { return t.pf.ticks() - start >= kIdleMs; });
    u = {t.pf.pixels, t.pf.frames, t.pf.largest, t.pf.differing, t.pf.ticks() - start};
  }
  report(state, u);
}

// Counts only while a card is being played (from Down until the next
// employee stands ready), not the idle gaps between the keys.
class JobMeter : public Handlers {
 public:
  JobMeter(Autoplay& player, CountingPlatform& pf) : player_(player), pf_(pf) {}
  void onTimer(int index) override { player_.onTimer(index); }
  void onInput(const InputEvent& ev) override {
    if (ev.key != KeyDown) return player_.onInput(ev);
    pf_.reset();
    const uint32_t start = pf_.ticks();
    player_.onInput(ev);
    pf_.present();
    total.pixels += pf_.pixels;
    total.frames += pf_.frames;
    total.largest = std::max(total.largest, pf_.largest);
    total.differing += pf_.differing;
    total.ms += pf_.ticks() - start;
    ++jobs;
  }
  void onQuitRequest() override { player_.onQuitRequest(); }
  Upload total;
  int jobs = 0;

 private:
  Autoplay& player_;
  CountingPlatform& pf_;
};

void BM_PresentsDuringJobs(benchmark::State& state) {
  Upload u;
  for (auto _ : state) {
    HeadlessGame<CountingPlatform> t;
    t.g.rng.seed(nextSeed());
    Autoplay player = t.player(100);
    JobMeter meter(player, t.pf);
    t.app.Form_Load();
    t.loop.run(meter, [&meter] { return meter.jobs >= kJobs; });
    u = meter.total;
  }
  report(state, u);
}

BENCHMARK(BM_PresentsIdle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentsDuringJobs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mof::bench
