#pragma once
// The real platform for the window benchmarks, with two things of their
// own: the spinning waits of the old program (the baseline), and a player's
// key handed in gap ms after the game fell idle, without going through the
// window system.
#include <time.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/sdl/SdlPlatform.h"

namespace mof::bench {

class BenchPlatform : public SdlPlatform {
 public:
  bool spin = false;
  // Milliseconds straight from the monotonic clock instead of SDL's counter,
  // whose millisecond at each whole second lasts two.
  bool steadyClock = false;

  uint32_t ticks() override {
    if (!steadyClock) return SdlPlatform::ticks();
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint32_t(uint64_t(now.tv_sec) * 1000 + uint64_t(now.tv_nsec) / 1000000);
  }

  // The key comes gapMs after the game next waits for input.
  void press(int key, uint32_t gapMs) {
    pending_ = key;
    gap_ = gapMs;
    idleSince_.reset();
  }
  // Forgets a key not yet handed in (the game it was meant for is over).
  void dropKey() { pending_.reset(); }

  void waitPast(uint32_t start, uint32_t ms) override {
    if (!spin) return SdlPlatform::waitPast(start, ms);
    present();
    while (uint32_t(ticks() - start) <= ms) {
    }
  }

  std::optional<InputEvent> nextInput(std::optional<uint32_t> deadline) override {
    if (pending_) {
      if (!idleSince_) idleSince_ = ticks();
      const uint32_t due = *idleSince_ + gap_;
      if (int32_t(ticks() - due) >= 0) {
        present();
        InputEvent ev{InputEvent::Kind::Key, *pending_};
        pending_.reset();
        return ev;
      }
      if (!deadline || int32_t(*deadline - due) > 0) deadline = due;
    }
    if (!spin) return SdlPlatform::nextInput(deadline);
    // Polls the window system without ever sleeping.
    for (;;) {
      std::optional<InputEvent> ev = SdlPlatform::nextInput(ticks());
      if (ev || (deadline && int32_t(*deadline - ticks()) <= 0)) return ev;
    }
  }

 private:
  std::optional<int> pending_;
  uint32_t gap_ = 0;
  std::optional<uint32_t> idleSince_;
};

// One window for the whole benchmark program; nullptr without a display.
inline BenchPlatform* window() {
  static std::unique_ptr<BenchPlatform> pf = []() -> std::unique_ptr<BenchPlatform> {
    try {
      return std::make_unique<BenchPlatform>();
    } catch (const std::exception&) {
      return nullptr;
    }
  }();
  return pf.get();
}

// How long each measurement runs: MOF_BENCH_SECONDS, 20 unless set.
inline double benchSeconds() {
  const char* s = std::getenv("MOF_BENCH_SECONDS");
  double v = s ? std::atof(s) : 0;
  return v > 0 ? v : 20;
}

}  // namespace mof::bench
