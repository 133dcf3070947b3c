#pragma once
// What the game benchmarks share: a player that always has a key ready, the
// pictures decoded once, one text renderer, and CPU and wall clocks.
#include <time.h>

#include <functional>
#include <memory>

#include "app/ReadyGame.h"
#include "platform/headless/HeadlessPlatform.h"

namespace mof::bench {

// How much the player wants to play job kind `job` now: selling whenever
// there are creatures to sell, feed and eggs when they run low, never horoi.
inline int worth(const GameState& st, int job) {
  switch (job) {
    case 0:
      return st.Esa > 3000 ? 1 : 5;
    case 1:
      return st.Funds < 2000 ? 1 : 3;
    case 3:
      return st.StageCount[4] > 0 ? 9 : 1;
    case 8:
      return 0;
    default:
      return 6;
  }
}

// The player's next key: towards the most wanted card left, Down on it;
// Down through the ending and after a game over.
inline int nextKey(const GameState& st) {
  if (st.Mode != ModePlaying) return KeyDown;
  int best = -1;
  for (int c = 0; c < 6; ++c)
    if (st.CardUsed[c] == 0 && (best < 0 || worth(st, st.Card[c]) > worth(st, st.Card[best]))) best = c;
  if (best < 0 || best == st.Cursor) return KeyDown;
  return best < st.Cursor ? KeyLeft : KeyRight;
}

// The game's handlers; once the office screen is complete, press(key) is
// called with the player's next key after every handled input (and once to
// begin), unless the player sits idle.
class Autoplay : public Handlers {
 public:
  Autoplay(App& app, const Game& g, std::function<void(int)> press) : app_(app), g_(g), press_(press) {}
  std::function<void()> onOfficeReady;

  void onTimer(int index) override {
    app_.onTimer(index);
    if (started_ || !app_.officeReady()) return;
    started_ = true;
    if (onOfficeReady) onOfficeReady();
    if (press_) press_(nextKey(g_.st));
  }
  void onInput(const InputEvent& ev) override {
    app_.onInput(ev);
    ++inputs;
    if (press_) press_(nextKey(g_.st));
  }
  void onQuitRequest() override { app_.onQuitRequest(); }
  bool started() const { return started_; }
  int inputs = 0;

 private:
  App& app_;
  const Game& g_;
  std::function<void(int)> press_;
  bool started_ = false;
};

// One renderer for every game of a benchmark program: finding the face is slow.
inline TextRenderer& sharedText() {
  static std::unique_ptr<TextRenderer> text = TextRenderer::open();
  return *text;
}

// A whole game on a headless platform (HeadlessPlatform or one derived from it).
template <class P>
struct HeadlessGame {
  P pf;
  ReadyGame game{pf, sharedText(), {}, &sharedPictures()};
  Game& g = game.g;
  EventLoop& loop = game.loop;
  App& app = game.app;
  // The player's keys go into the script, one ahead, gap ms apart.
  Autoplay player(uint32_t gapMs) {
    Autoplay a(app, g, [this](int key) {
      pf.addStep({InputEvent{InputEvent::Kind::Key, key}, std::nullopt});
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
