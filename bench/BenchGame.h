#pragma once
// What the game benchmarks share: the careful player of the tests, the
// pictures decoded once, one text renderer, and CPU and wall clocks.
#include <time.h>

#include <functional>
#include <memory>

#include "app/ReadyGame.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/Autoplay.h"

namespace mof::bench {

using test::Autoplay;
using test::carefulKey;

// One renderer for every game of a benchmark program: finding the face is slow.
inline TextRenderer& sharedText() {
  static std::unique_ptr<TextRenderer> text = TextRenderer::open();
  return *text;
}

// A whole game on a headless platform (HeadlessPlatform or one derived from it).
template <class P>
struct HeadlessGame {
  HeadlessGame() = default;
  explicit HeadlessGame(Pixels pixels, TextRenderer& text = sharedText())
      : pf(0, pixels), game{pf, text, {}, &sharedPictures()} {}
  P pf;
  ReadyGame game{pf, sharedText(), {}, &sharedPictures()};
  Game& g = game.g;
  EventLoop& loop = game.loop;
  App& app = game.app;
  // The player's keys go into the script, one ahead, gap ms apart.
  Autoplay player(uint32_t gapMs) {
    Autoplay a(app, [this] {
      pf.addStep({InputEvent{InputEvent::Kind::Key, carefulKey(g.st)}, std::nullopt});
    });
    a.onOfficeReady = [this, gapMs] { pf.startScript(gapMs); };
    return a;
  }
};

inline double clockMs(clockid_t clock) {
  timespec ts;
  clock_gettime(clock, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
inline double wallMs() { return clockMs(CLOCK_MONOTONIC); }
inline double cpuMs() { return clockMs(CLOCK_PROCESS_CPUTIME_ID); }

}  // namespace mof::bench
